#pragma once

#include "platform/render/pipeline/DrawRecord.h"

#include <vector>

namespace Branwick {

/// Still meshes of one look and layer that stand near each other, merged so that they are culled and drawn as one.
struct SceneryBlock {
    int Layer = 0;
    Batch Merged;
    Bounds Box;
    std::vector<DrawRecord*> Members;
    bool Changed = false;

    void Add(DrawRecord& record);
    void Remove(DrawRecord& record);
    /// Needs at least one member.
    void MergeIfChanged();
};

}  // namespace Branwick
