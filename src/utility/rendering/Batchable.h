#pragma once

#include "platform/render/MeshRenderer.h"
#include "utility/rendering/IVertexProcessor.h"

#include <memory>
#include <string>

namespace Branwick::inline Keel {
class CombinedMesh;

/// While enabled, has its object's mesh drawn as a part of a shared `CombinedMesh` instead of by its own renderer.
/// The renderer merges meshes anyway; this is for code that wants to edit the merged vertices.
class Batchable : public Component {
public:
    /// Parts with one tag are combined; without a tag, parts with one material are.
    explicit Batchable(std::string tag = {}) : _tag(std::move(tag)) {}

    const Branwick::Mesh* Mesh() const { return _meshRenderer ? _meshRenderer->SharedMesh().get() : nullptr; }
    /// For code that edits or replaces the part's mesh; moves are noticed without it.
    void MeshWasUpdated();
    void AddToCombinedMesh();
    void RemoveFromCombinedMesh();

    /// As last recorded; the second counts indices.
    int MeshVertexCount = 0;
    int MeshTrianglesCount = 0;
    std::shared_ptr<IVertexProcessor> VertexProcessor;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::string _tag;
    Handle<MeshRenderer> _meshRenderer;
    /// Set while the part is a member.
    Handle<CombinedMesh> _combinedMesh;
    bool _meshRendererWasEnabled = false;
    /// Of the placement that the combined mesh knows.
    std::optional<std::uint32_t> _transformRevision;
};

}  // namespace Branwick::inline Keel
