// The pictures of a folder workshop's items. Anybody may put a picture there as large as the limits allow, and a list
// shows dozens, so each is decoded on a thread of its own at a low priority, a few at a time and the one asked for last
// first, and kept only at the size that it is drawn at; the last few are kept, within a bound on their memory.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/render/Texture.h"

namespace Branwick::inline Client {

class FolderPreviews final : public Tracked {
public:
    /// A preview file is read only when it is no larger than this.
    static constexpr std::size_t MostFileBytes = 4U << 20;
    /// Neither side of a picture is made larger than this, whatever size is asked for.
    static constexpr int LargestSide = 1024;
    /// What the kept pictures may take in all, as RGBA.
    static constexpr std::size_t MostKeptBytes = 16U << 20;
    /// Nor are more than so many answers kept, pictures or none.
    static constexpr std::size_t MostKept = 256;
    /// Pictures decoded at the same time, at most.
    static constexpr std::size_t DecodedAtOnce = 2;

    /// Answers in a later frame with the picture at that size in pixels, or no larger than the file's; with none when
    /// there is no picture or it cannot be read. The file is reached from the workshop's folder without following
    /// links.
    void Get(const std::filesystem::path& workshop, const std::filesystem::path& relative, std::array<int, 2> size,
             std::function<void(const TextureRef&)> callback);

    /// The memory the kept pictures take.
    std::size_t KeptBytes() const;

private:
    struct Key {
        std::filesystem::path File;
        /// Of the file: a new picture under the same name is another.
        std::array<std::int64_t, 4> Stamp;
        std::array<int, 2> Size;
        bool operator==(const Key&) const = default;
    };
    struct Request {
        Key Wanted;
        std::filesystem::path Workshop, Relative;
        std::vector<std::function<void(const TextureRef&)>> Callbacks;
    };

    /// One of the decoders, which takes requests until none waits.
    Routine DecodeWaiting();
    void Keep(const Key& key, const TextureRef& picture);

    std::list<std::pair<Key, TextureRef>> _kept;
    /// The last asked for is at the back: it is the likeliest to be on the screen still.
    std::list<Request> _waiting;
    std::list<Request> _decoding;
};

}
