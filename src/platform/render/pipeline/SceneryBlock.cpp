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

    Merged.Restart(Merged.Look, Merged.Origin);
    Merged.Vertices.reserve(vertexCount);
    for (const DrawRecord* member : Members)
        Merged.Add(member->Place);
}

}  // namespace Branwick
