// The root component of a wagon.
#pragma once

#include "scene/objects/IdentifiedBehaviour.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Client {

class VagonObject final : public IdentifiedBehaviour {
public:
    explicit VagonObject(const VagonTemplate& source) : IdentifiedBehaviour(source.PrefabId), _source(source) {}

    const VagonParameters& Parameters() const { return _source.Parameters; }
    const EngineTemplate* TenderForEngine() const { return _source.TenderForEngine; }

private:
    // Held by reference, not copied: the template given to the constructor must outlive the wagon,
    // because both getters read through it each time they are called.
    const VagonTemplate& _source;
};

}
