#include "platform/render/pipeline/SceneryBlock.h"

#include "platform/render/Mesh.h"

namespace Branwick {

void SceneryBlock::Add(DrawRecord& record) {
    Members.push_back(&record);
    record.Block = this;
    Changed = true;
}

void SceneryBlock::Remove(DrawRecord& record) {
    std::erase(Members, &record);
    record.Block = nullptr;
    Changed = true;
}

void SceneryBlock::MergeIfChanged() {
    if (!std::exchange(Changed, false))
        return;
    std::size_t vertexCount = 0;
    Box = Members.front()->Box;
    for (const DrawRecord* member : Members) {
        vertexCount += member->Shape->Positions.size();
        Box.Include(member->Box);
    }

    // A part is a row of members, in the order they were merged, whose middles lie in one quarter of the block, so that
    // the picture is drawn in the same order as ever.
    const Vec3 middle = Box.Center();
    const auto quarter = [&](const DrawRecord* member) {
        const Vec3 at = member->Box.Center();
        return (at.x >= middle.x ? 1 : 0) + (at.z >= middle.z ? 2 : 0);
    };

    Merged.Restart(Merged.Look, Merged.Origin);
    Merged.Vertices.reserve(vertexCount);
    Parts.clear();
    int last = -1;
    for (const DrawRecord* member : Members) {
        const int at = quarter(member);
        if (at != last)
            Parts.push_back({member->Box, static_cast<std::uint32_t>(Merged.Indices.size()), 0});
        last = at;
        Merged.Add(member->Place);
        Part& part = Parts.back();
        part.Box.Include(member->Box);
        part.IndexCount = static_cast<std::uint32_t>(Merged.Indices.size()) - part.FirstIndex;
    }
}

}  // namespace Branwick
