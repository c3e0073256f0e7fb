/*
 * Rebuilds one mesh from its parts, late in the frame and only after a change. Joining and leaving
 * adjust the vertex allowance and set a flag, while an update just sets the flag. OnLateUpdate
 * then clears the mesh, appends the parts that still have a mesh, and lets each part's processor
 * edit its share.
 */
#include "utility/rendering/CombinedMesh.h"

#include "platform/core/SceneObject.h"
#include "utility/rendering/Batchable.h"

namespace Branwick::inline Keel {
namespace {

/// Every list gets an entry for every vertex, so that a processor may index any of them.
void AppendPart(Mesh& combined, const Mesh& part, const Mat4& toWorld) {
    // Taken before the positions grow, because this part's share starts here in every vertex list.
    const std::size_t base = combined.Positions.size();
    const auto append = [&](auto& list, const auto& more, auto filler) {
        list.insert(list.end(), more.begin(), more.end());
        // Pads a short list and cuts a long one: with a base of 100 and a part of 40 vertices
        // without colours, Colors still ends at 140 entries.
        list.resize(base + part.Positions.size(), filler);
    };

    for (const Vec3& position : part.Positions)
        combined.Positions.push_back(TransformPoint(toWorld, position));
    append(combined.Normals, part.Normals, Axis::Up);
    // Only the new share is turned; the normals of earlier parts are in the world already.
    for (Vec3& normal : std::span(combined.Normals).subspan(base))
        normal = TransformVector(toWorld, normal);
    append(combined.Tangents, part.Tangents, Vec4(0));
    for (std::size_t set = 0; set < Mesh::UvSetCount; ++set)
        append(combined.Uvs[set], part.Uvs[set], Vec4(0));
    append(combined.Colors, part.Colors, Color32(0, 0, 0, 0));
    AppendIndices(combined.Indices, part.Indices, base, toWorld);
}

}  // namespace

void CombinedMesh::AddBatchable(Batchable& batchable) {
    _batchables.emplace_back(batchable);
    // Removal gives back the part's count as it is then, so MeshVertexCount must not change while
    // the part is a member.
    _freeVerticesCapacity -= batchable.MeshVertexCount;
    _isModified = true;
}

void CombinedMesh::RemoveBatchable(Batchable& batchable) {
    std::erase(_batchables, &batchable);
    _freeVerticesCapacity += batchable.MeshVertexCount;
    _isModified = true;
}

void CombinedMesh::OnLateUpdate() {
    // The flag is cleared before the work, so a change that a processor makes during the rebuild
    // brings another one next frame.
    if (!std::exchange(_isModified, false))
        return;
    Mesh& combined = Object().FindOrAdd<MeshRenderer>().EnsureMesh();
    combined.Clear();
    for (const Handle<Batchable>& part : _batchables) {
        if (!part || !part->Mesh())
            continue;
        const int vertexIndex = combined.VertexCount();
        const auto triangleIndex = static_cast<int>(combined.Indices.size());
        AppendPart(combined, *part->Mesh(), part->Object().WorldMatrix());
        if (part->VertexProcessor)
            part->VertexProcessor->ProcessVertices(part->Object(), combined, vertexIndex, part->MeshVertexCount,
                                                   triangleIndex, part->MeshTrianglesCount);
    }
    // A processor may have measured the mesh while it was half built.
    combined.Changed();
}

}  // namespace Branwick::inline Keel
