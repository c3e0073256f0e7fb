/*
 * Builds copies by running the builder on an inactive object, and keeps one such copy backstage as
 * the prototype, made on first request and destroyed with the template.
 */
#include "platform/core/ObjectTemplate.h"

#include "platform/core/Scenes.h"

namespace Branwick {

ObjectTemplate::~ObjectTemplate() {
    if (_prototype)
        _prototype->Destroy();
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    SceneObject& copy = InstantiateInactive(parent);
    copy.SetActive(true);
    return copy;
}

SceneObject& ObjectTemplate::InstantiateInactive(SceneObject* parent) const {
    SceneObject& copy = parent ? parent->CreateChild(_name, false) : SceneObject::Create(_name, false);
    try {
        _builder(copy);
    } catch (...) {
        // A builder that throws must not leave a half-furnished object behind.
        copy.Destroy();
        throw;
    }
    return copy;
}

const SceneObject& ObjectTemplate::Prototype() const {
    // Also builds a new one if the old prototype has been destroyed.
    if (!_prototype) {
        _prototype = InstantiateInactive();
        _prototype->MoveToScene(Scenes::Backstage());
    }
    return *_prototype;
}

}
