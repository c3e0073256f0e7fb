// A user's model as its reader found it, in plain values: what crosses from the reader's copy of the process to the
// game, as bytes, before it becomes meshes and materials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace Branwick {

struct RawModel {
    struct Look {
        std::string Name;
        float Opacity = 1;
        std::optional<Bitmap> Picture;
        /// The file's own colour, for a look without a picture.
        std::optional<Vec3> Colour;
    };
    struct Piece {
        std::uint32_t Look = 0;
        std::vector<Vec3> Positions;
        std::vector<Vec3> Normals;
        std::vector<Vec2> Uvs;
        std::vector<std::uint32_t> Indices;
    };

    std::vector<Look> Looks;
    std::vector<Piece> Pieces;
    /// Relative to the model's folder.
    std::vector<std::string> UsedFiles;
    /// For the log, which the reader's copy cannot write.
    std::vector<std::string> Warnings;

    std::string ToBytes() const;
    /// Throws FileError when the bytes are cut short or contradict themselves.
    static RawModel FromBytes(std::string_view bytes);
};

}  // namespace Branwick
