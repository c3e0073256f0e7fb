// A named place in a scene's tree. It owns its children and components; everyone else holds a Handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ChangeMarks.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace Branwick {

class Scene;

/// One bit per layer, 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

class SceneObject final : public Tracked {
    struct Key {};

public:
    /// A root of the scene that is being loaded, or else of the active scene. Components added to an active object wake
    /// at once: to assemble one first, create it inactive.
    static SceneObject& Create(std::string name, bool active = true);
    /// The child is on this object's layer.
    SceneObject& CreateChild(std::string name, bool active = true);
    SceneObject(Key, std::string name, bool active);

    /// With its children, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        _layer = layer;
        _placeMarks.Raise();
    }
    void SetLayerOfTree(int layer);

    /// Switched on itself, whatever its parents are.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on with all its parents, in a loaded scene.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // Components. A search also matches bases and interfaces.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }
    template <class T>
    T& FindOrAdd() {
        T* match = Find<T>();
        return match ? *match : Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// On this object or the nearest parent.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }
    /// On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Find<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i)
            if (inactive == Inactive::Include || _children[i]->_activeSelf)
                match = _children[i]->FindInChildren<T>(inactive);
        return match;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        CollectTree(matches, inactive);
        return matches;
    }

    // The tree.

    Scene& OwnScene() const;
    SceneObject* Parent() const { return _parent; }
    /// Rises whenever an object changes its parent or a component comes or goes, anywhere: what was found up the tree
    /// stays right while it stands.
    static std::uint64_t TreeRevision();
    /// Makes this the last child, or with none a root of its scene. The local position, rotation and scale stay.
    void SetParent(SceneObject* parent);
    void SetParentKeepingWorld(SceneObject* parent);
    /// Makes this a root of that scene.
    void MoveToScene(Scene& scene);
    /// Moves this to the scene that no load replaces.
    void KeepAcrossScenes();

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy, so the tree may change during the walk.
    std::vector<SceneObject*> Children() const;
    /// By a path of names, such as "Body/Wheel".
    SceneObject* FindChild(std::string_view path) const;
    /// By name, at any depth.
    SceneObject* FindDescendant(std::string_view name) const;
    /// True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(INT32_MAX); }

    // The transform, relative to the parent and in the world. Euler angles that were set read back exactly.

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return _euler ? *_euler : ToEuler(_rotation); }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(const Vec3& degrees);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    Vec3 Euler() const { return IsParentTurned() ? ToEuler(Rotation()) : LocalEuler(); }
    /// Ignores the skew that a turned child of a stretched parent has.
    Vec3 Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees);
    void LookAt(const Vec3& target, const Vec3& up = Axis::Up) { SetRotation(Facing(target - Position(), up)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(const Vec3& worldPoint) const { return TransformPoint(glm::inverse(WorldMatrix()), worldPoint); }

    const Mat4& WorldMatrix() const {
        if (_worldIsStale)
            UpdateWorldMatrix();
        return _world;
    }
    /// Differs from its last reading whenever the world matrix may: a cheap test for caches.
    std::uint32_t TransformRevision() const {
        WorldMatrix();
        return _revision;
    }
    /// Raised when the world matrix may change, and when the layer is set: for those who would rather not test the
    /// revision in every frame. A watcher that lowers its flag must read the world matrix then, since the marks are
    /// raised again only once it has been worked out anew.
    const ChangeMarks& PlaceChanges() const { return _placeMarks; }

private:
    friend class Scene;
    friend class Scheduler;
    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }
    template <class T>
    void CollectTree(std::vector<T*>& matches, Inactive inactive) const {
        Collect(matches);
        for (const auto& child : _children)
            if (inactive == Inactive::Include || child->_activeSelf)
                child->CollectTree(matches, inactive);
    }

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RemoveNow(Component& component);

    Owned& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void AnnounceChildrenChanged() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void RefreshAll(const std::vector<Component*>& components);
    static void DestroyNow(const std::vector<Handle<SceneObject>>& objects);
    void EndLifeOfTree();

    bool IsParentTurned() const { return _parent && _parent->Rotation() != Quat(1, 0, 0, 0); }
    void InvalidateWorldMatrix();
    void UpdateWorldMatrix() const;

    bool _activeSelf;
    bool _active = false;
    bool _doomed = false;
    mutable bool _worldIsStale = true;
    mutable std::uint32_t _revision = 0;
    int _layer = 0;
    mutable Mat4 _world;
    ChangeMarks _placeMarks;

    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    std::optional<Vec3> _euler;

    std::string _name;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  ///< of a root only
    std::vector<std::unique_ptr<Component>> _components;
    Owned _children;
};

}
