/*
 * Keeps the tree of scene objects: creation, moves between parents or scenes, activity, components
 * and destruction. Create, SetParent and MoveToScene all end in Place, which links the object into
 * its new list, marks its world matrix stale and refreshes its activity. Destroy only dooms an
 * object, while DestroyNow runs the hooks and frees the memory. Hooks may change the tree, so
 * state is brought up to date before they are called. A process-wide revision counts changes of
 * parents and components.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Scenes.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypeName.h"

namespace Branwick {

SceneObject::SceneObject(Key, std::string name, bool active) : _activeSelf(active), _name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name, bool active) {
    return Place(std::make_unique<SceneObject>(Key{}, std::move(name), active), nullptr, &Scenes::ForNewObjects());
}

SceneObject& SceneObject::CreateChild(std::string name, bool active) {
    auto child = std::make_unique<SceneObject>(Key{}, std::move(name), active);
    // Set before Place, which calls OnChildrenChanged on this object's components: they already
    // see the child on its final layer.
    child->_layer = _layer;
    return Place(std::move(child), this, nullptr);
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true))
        Scheduler::Doom(*this);
}

void SceneObject::DestroyNow(const std::vector<Handle<SceneObject>>& objects) {
    // Every hook runs before any memory goes, so a hook may still reach whatever is destroyed with it.
    std::vector<Component*> components;
    for (const auto& object : objects)
        if (object)
            object->CollectTree(components, Inactive::Include);
    for (Component* component : components) {
        component->StopRoutines();
        component->SetEnabled(false);
    }
    for (Component* component : components)
        component->Finish();

    for (const auto& object : objects) {
        // Tested again because a hook or an earlier turn of this loop may have ended the object,
        // for instance when both a parent and its child are in the list.
        if (!object)
            continue;
        // A hook may have put something new below it.
        for (Component* component : object->FindAllInChildren<Component>(Inactive::Include))
            component->Finish();
        // Detach hands over ownership as a temporary that lasts to the end of the statement, so
        // the life of the whole tree is ended while all its memory still exists.
        object->Detach()->EndLifeOfTree();
    }
}

void SceneObject::EndLifeOfTree() {
    EndLife();
    for (const auto& component : _components)
        component->EndLife();
    for (const auto& child : _children)
        child->EndLifeOfTree();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (const auto& child : _children)
        child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf)
        return;
    _activeSelf = active;
    // The parent's components are told before the activity spreads: in OnChildrenChanged,
    // IsActiveSelf of this object is already new while IsActive still has the old value.
    if (_parent)
        _parent->AnnounceChildrenChanged();
    RefreshActivity();
}

// The whole tree learns its new state before any hook runs.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    RefreshAll(affected);
}

void SceneObject::RefreshAll(const std::vector<Component*>& components) {
    for (Component* component : components)
        component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // A child follows its parent's cached state and a root follows its scene, so parents must be
    // updated before their children. If the result is unchanged, nothing below can change either:
    // switching on a child of an inactive parent gives true && false, and the walk ends there.
    const bool active = _activeSelf && (_parent ? _parent->_active : _scene->IsLoaded());
    if (active == _active)
        return;
    _active = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActivity(affected);
}

namespace {

std::uint64_t treeRevision = 1;

}

std::uint64_t SceneObject::TreeRevision() {
    return treeRevision;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    static std::uint64_t added = 0;
    ++treeRevision;
    // The reference is to the component and not to its slot in the vector, so it stays valid if a
    // hook run by Refresh adds more components. Owner and serial are set before Refresh for the
    // sake of those hooks.
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached._serial = ++added;
    attached.Refresh();
    return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + ReadableTypeName(type));
}

void SceneObject::RemoveNow(Component& component) {
    component.Finish();
    component.EndLife();
    // Looked up only after Finish, whose hooks may add components and so move the vector's
    // contents. The component is then moved out, and is destroyed on return, when the list no
    // longer has it.
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const auto removed = std::move(*place);
    _components.erase(place);
    ++treeRevision;
}

Scene& SceneObject::OwnScene() const {
    return _parent ? _parent->OwnScene() : *_scene;
}

SceneObject::Owned& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owned& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    ++treeRevision;
    if (SceneObject* parent = std::exchange(_parent, nullptr))
        parent->AnnounceChildrenChanged();
    return self;
}

// Takes an object that is in no list. The scene is stored for a root only; below a parent it is
// null and OwnScene climbs to the root for it. Activity comes last, so the hooks it triggers find
// the object fully linked.
SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> owned, SceneObject* parent, Scene* scene) {
    SceneObject& object = *owned;
    object._parent = parent;
    ++treeRevision;
    object._scene = parent ? nullptr : scene;
    object.Siblings().push_back(std::move(owned));
    object.InvalidateWorldMatrix();
    if (parent)
        parent->AnnounceChildrenChanged();
    object.RefreshActivity();
    return object;
}

void SceneObject::AnnounceChildrenChanged() const {
    for (const auto& component : _components)
        if (!component->_finished)
            component->Call(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put inside itself");
    // Read before Detach, which cuts the link to the parent: a child has no scene pointer of its
    // own, and would no longer find the one it needs as a new root.
    Scene& scene = OwnScene();
    Place(Detach(), parent, &scene);
}

void SceneObject::MoveToScene(Scene& scene) {
    Place(Detach(), nullptr, &scene);
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(Scenes::Persistent());
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "Body/Wheel" the slash is at 4, so "Body" is matched here and "Wheel" is looked for
    // below it. The first child with a matching name decides: a later sibling of the same name is
    // not tried.
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children)
        if (SceneObject* match = child->_name == name ? child.get() : child->FindDescendant(name))
            return match;
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// From the back: it is mostly the newest sibling that is moved.
int SceneObject::SiblingIndex() const {
    const Owned& siblings = Siblings();
    // Needs no lower bound, since an object stays in its siblings' list until Detach erases it.
    size_t index = siblings.size() - 1;
    while (siblings[index].get() != this)
        --index;
    return static_cast<int>(index);
}

void SceneObject::SetSiblingIndex(int index) {
    Owned& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    // Among A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C. The others keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (_parent)
        _parent->AnnounceChildrenChanged();
}

}
