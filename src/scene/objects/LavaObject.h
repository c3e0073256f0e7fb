// Keeps bubbles rising at random places of a lava pool.
#pragma once

#include <vector>

#include "platform/render/animation/ClipPlayer.h"
#include "platform/render/casts/BoxCollider.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Client {

// The number of bubbles is fixed when it wakes, and a count of 0 gives none. They are made
// children of this object, so their places are relative to it.
class LavaObject final : public Component {
public:
    LavaObject(BoxCollider& area, TemplateRef bubblePrefab, int bubblesCount)
        : _collider(area), _bubblePrefab(std::move(bubblePrefab)), _bubblesCount(bubblesCount) {}

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void PlaceBubble(ClipPlayer& bubble) const;

    // Only its size is read, to spread the bubbles.
    Handle<BoxCollider> _collider;
    TemplateRef _bubblePrefab;
    int _bubblesCount;
    // Filled on waking; each frame uses the handles without testing them, so the bubbles must live
    // as long as this does.
    std::vector<Handle<ClipPlayer>> _bubbles;
};

}
