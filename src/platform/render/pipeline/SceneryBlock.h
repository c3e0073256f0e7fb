#pragma once

#include "platform/render/pipeline/DrawRecord.h"

#include <cstdint>
#include <vector>

namespace Branwick {

/// Still meshes of one look and layer that stand near each other, merged so that they are culled and drawn as one.
struct SceneryBlock {
    /// Members merged one after another whose middles lie in one quarter of the block, so that a camera that sees part
    /// of the block is sent little more than it may see.
    struct Part {
        Bounds Box;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    int Layer = 0;
    Batch Merged;
    Bounds Box;
    /// In the order of their indices.
    std::vector<Part> Parts;
    std::vector<DrawRecord*> Members;
    bool Changed = false;

    void Add(DrawRecord& record);
    void Remove(DrawRecord& record);
    /// Needs at least one member.
    void MergeIfChanged();
};

}  // namespace Branwick
