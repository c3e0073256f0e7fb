// Finds the vehicles that touch and breaks their trains. It also watches for trains that part after a near miss.
#pragma once

#include "platform/core/Math.h"
#include "simulation/Fwd.h"
#include "utility/grid/DirectionMask.h"
#include "utility/splines/BSpline3.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Branwick::inline Server::TrainCollisions {

inline constexpr float CollisionRadius = 0.2f;
inline constexpr float SqrCollisionDistance = 0.04f;
inline constexpr float SqrCloseCallDistance = 0.25f;

struct CollisionBox {
    int TrainId = 0;
    int Index = 0;                  // 0 for the engine, then its cars on the field from 1
    std::array<Vec3, 3> Centers{};  // middle, front and rear; not numbers for a vehicle that is off the rails
    // Of the vehicle's place: boxes on two decks touch only on the same rail.
    DirectionMask Rail;
    bool OnBridge = false;
    bool InTunnel = false;
};

// Two boxes with a pair of centres near enough for a close call, or for a collision.
struct Contact {
    int First = 0;
    int FirstCenter = 0;
    int Second = 0;  // always after First
    bool Collides = false;

    // clang-tidy 14 takes the zero of the comparison it writes for a null pointer.
    auto operator<=>(const Contact&) const = default;  // NOLINT(modernize-use-nullptr)
};

// The box of a vehicle of the given length that stands this far along the curve of its rail.
CollisionBox CreateCollisionBox(const BSpline3& curve, float cellDistance, float length, int trainId, int index);

// The car layout hands over the boxes of each train as it places its vehicles, so that the collision test need not
// read them back from the model. A pass begins by forgetting those of the last; a train laid out again in the same
// pass replaces its own. The curves they were made on are those of the given generation.
void ForgetLaidOut();
void BeginLaidOut(int trainId, std::uint64_t curves);
void AddLaidOut(const CollisionBox& box);

// In the order in which a test of every centre against every later box would find them; which train gets the crater
// depends on it. Only boxes that are near each other are actually compared.
std::vector<Contact> FindContacts(std::span<const CollisionBox> boxes);

void Detect(BWModel& model, const BWController& controller);

// A new level's trains take the ids of the last level's, which must not be remembered as having been close.
void ForgetCloseCalls();

}
