// A recipe for scene objects: a name, and a function that furnishes an empty object. Copies are assembled while
// inactive, so their components wake to a complete tree.
#pragma once

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"

namespace Branwick {

class ObjectTemplate final : public Tracked {
public:
    using Builder = std::function<void(SceneObject&)>;

    ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    ~ObjectTemplate();

    const std::string& Name() const { return _name; }

    /// A live copy, below the parent or at the scene's root.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A copy that wakes when its caller activates it.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

    /// A copy that never wakes, for reading what the template's components are set to.
    const SceneObject& Prototype() const;

private:
    std::string _name;
    Builder _builder;
    mutable Handle<SceneObject> _prototype;
};

}
