#pragma once

#include "platform/core/Component.h"
#include "platform/render/LiveSet.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/pipeline/DrawRecord.h"

namespace Branwick {
class Camera;

/// Draws a mesh at its object. Share meshes and materials freely: culling and batching take care of themselves, and
/// whatever stands still costs next to nothing. Change a mesh, a tint or a place only when it really changes.
class MeshRenderer : public Component, public LiveSet<MeshRenderer> {
public:
    explicit MeshRenderer(MeshRef mesh = nullptr, MaterialRef material = nullptr);

    const MeshRef& SharedMesh() const { return _mesh; }
    void SetMesh(MeshRef mesh) { _mesh = std::move(mesh); }
    /// The mesh, which is made empty if there is none yet.
    Mesh& EnsureMesh();
    /// Never empty.
    const MaterialRef& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialRef material) {
        _material = std::move(material);
        if (!_material)
            _material = Material::Default();
    }

    /// A point at the object when there is no mesh.
    Bounds WorldBounds() const;

    /// Multiplies the material's, for this object only.
    Color Tint;
    /// Only opaque surfaces do.
    bool CastsShadows = true;
    /// Makes this part of the scenery from its first frame and whatever happens to it, as the ground must be to catch
    /// the shadows of movers.
    bool AlwaysScenery = false;
    /// Soon gone, like a preview: it never becomes part of the scenery, whose picture it would cost twice.
    bool Transient = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// For renderers that make their own mesh.
    virtual void BeforeDraw(const Camera&) {}

    /// The mesh is given in the world, not relative to the object.
    bool _inWorldSpace = false;

private:
    friend class Stage;

    Mat4 MeshToWorld() const;

    MeshRef _mesh;
    MaterialRef _material;
    DrawRecord _record;
};

}  // namespace Branwick
