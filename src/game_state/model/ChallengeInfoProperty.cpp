/*
 * Copies a challenge value by value, so the target's own property objects stay in place.
 */
#include "game_state/model/ChallengeInfoProperty.h"

namespace Branwick::inline Shared {

ChallengeInfoProperty::ChallengeInfoProperty() = default;

void ChallengeInfoProperty::Set(const ChallengeInfoProperty& other) {
    Type.Set(other.Type);
    Argument.Set(other.Argument);
    Progress.Set(other.Progress);
    Achieved.Set(other.Achieved);
}

}
