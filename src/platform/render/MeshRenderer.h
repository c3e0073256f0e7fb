#pragma once

#include "platform/core/Component.h"
#include "platform/render/LiveSet.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/pipeline/DrawRecord.h"

namespace Branwick {
class Camera;

/// A field of a renderer that the stage keeps a copy of, which reads as its value. Writing a new value marks the
/// renderer, so that the stage looks at it again. Only assignment writes.
template <class T>
class RendererField {
public:
    RendererField(bool& mark, T value) : _value(std::move(value)), _mark(&mark) {}
    RendererField(const RendererField&) = delete;
    RendererField& operator=(const RendererField& other) {
        if (&other != this)
            *this = other._value;
        return *this;
    }
    RendererField& operator=(T value) {
        if (!(value == _value)) {
            _value = std::move(value);
            *_mark = true;
        }
        return *this;
    }

    operator const T&() const { return _value; }
    const T& V() const { return _value; }

private:
    T _value;
    bool* _mark;
};

/// Draws a mesh at its object. Share meshes and materials freely: culling and batching take care of themselves, and
/// whatever stands still costs next to nothing. Change a mesh, a tint or a place only when it really changes.
class MeshRenderer : public Component, public LiveSet<MeshRenderer> {
    /// Raised by whatever may change what the stage keeps of this renderer: a field below, a new mesh or material, an
    /// edit of the mesh or of the material's texture, the object's place or layer. The stage lowers it when it looks.
    bool _marked = true;
    /// Lowered by the `BeforeDraw` that does nothing, so that the stage calls only those that make their own mesh.
    bool _drawsOwnMesh = true;
    /// What the stage keeps. It lies beside the mark, so that looking at the many renderers that have not changed reads
    /// as little memory as it can.
    DrawRecord _record;

public:
    explicit MeshRenderer(MeshRef mesh = nullptr, MaterialRef material = nullptr);

    const MeshRef& SharedMesh() const { return _mesh; }
    void SetMesh(MeshRef mesh) {
        _mesh = std::move(mesh);
        _marked = true;
    }
    /// The mesh, which is made empty if there is none yet.
    Mesh& EnsureMesh();
    /// Never empty.
    const MaterialRef& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialRef material) {
        _material = std::move(material);
        if (!_material)
            _material = Material::Default();
        _marked = true;
    }

    /// A point at the object when there is no mesh.
    Bounds WorldBounds() const;

    /// Multiplies the material's, for this object only.
    RendererField<Color> Tint{_marked, Color{}};
    /// Only opaque surfaces do.
    RendererField<bool> CastsShadows{_marked, true};
    /// Makes this part of the scenery from its first frame and whatever happens to it, as the ground must be to catch
    /// the shadows of movers.
    bool AlwaysScenery = false;
    /// Soon gone, like a preview: it never becomes part of the scenery, whose picture it would cost twice.
    RendererField<bool> Transient{_marked, false};

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// For renderers that make their own mesh.
    virtual void BeforeDraw(const Camera&) { _drawsOwnMesh = false; }

    /// The mesh is given in the world, not relative to the object.
    bool _inWorldSpace = false;

private:
    friend class Stage;

    Mat4 MeshToWorld() const;

    MeshRef _mesh;
    MaterialRef _material;
    /// Follow what the record was made from.
    ChangeMark _placeWatch{_marked};
    ChangeMark _meshWatch{_marked};
    ChangeMark _textureWatch{_marked};
};

}  // namespace Branwick
