/*
 * Makes a fixed set of bubbles on waking and then reuses them: in each frame, those whose clip has
 * ended get a new place, turn, size and speed and play again.
 */
#include "scene/objects/LavaObject.h"

#include "platform/core/Random.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {

namespace {

/// For a bubble's size and its speed.
float Variation() {
    return Random::Range(0.75f, 1.25f);
}

}

void LavaObject::OnWake() {
    for (int i = 0; i < _bubblesCount; ++i) {
        auto& bubble = Pool::Instantiate<ClipPlayer>(*_bubblePrefab);
        bubble.Object().SetParent(&Object());
        PlaceBubble(bubble);
        _bubbles.emplace_back(bubble);
    }
}

void LavaObject::OnUpdate() {
    for (const Handle<ClipPlayer>& bubble : _bubbles)
        if (!bubble->IsPlaying())
            PlaceBubble(*bubble);
}

void LavaObject::PlaceBubble(ClipPlayer& bubble) const {
    const Vec3 spot{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
    // The spot runs from -1 to 1, so half the size reaches just to the edges: a width of 4 gives x
    // from -2 to 2. The height stays 0.
    bubble.Object().SetLocalPosition(spot * _collider->Size * 0.5f);
    bubble.Object().SetLocalEuler({-90, 360 * Random::Value(), 0});
    bubble.Object().SetLocalScale(Variation());
    bubble.Speed = Variation();
    // A reused bubble has already played its clip, so it is rewound before it starts again.
    bubble.Rewind();
    bubble.Play();
    bubble.Sample();
}

}
