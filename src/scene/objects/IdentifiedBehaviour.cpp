/*
 * Gives an object that has no id a random UUID without its hyphens; an id passed in is kept.
 */
#include "scene/objects/IdentifiedBehaviour.h"

#include "platform/core/Random.h"

namespace Branwick::inline Client {

void IdentifiedBehaviour::OnWake() {
    if (_id.empty()) {
        _id = Random::Uuid();
        std::erase(_id, '-');
    }
}

}
