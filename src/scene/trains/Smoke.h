// A chimney. Its puffs stay in the air where they were born, swell, drift with the wind and vanish.
#pragma once

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/animation/Curve.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Client {

/// Each pair is a range to draw from. Times are in seconds of the game.
struct SmokeSettings {
    Vec2 Interval{1, 1.2f};
    Vec2 Lifetime{2, 2.5f};
    Vec2 Height{0.25f, 0.5f};
    Vec2 Scale{2, 4};
    Curve SizeOverLife{{0, 0.25f, KeyBlend::EaseOut}, {0.5f, 1, KeyBlend::EaseIn}, {1, 0}};
};

class Smoke final : public Component {
public:
    explicit Smoke(std::vector<TemplateRef> particles, SmokeSettings settings = {})
        : _particles(std::move(particles)), _settings(std::move(settings)) {}

    /// Starts a puff now.
    void Spawn();
    int PuffCount() const { return static_cast<int>(_instances.size()); }

    /// No new puffs; those in the air finish their life.
    bool Paused = false;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Puff {
        Handle<SceneObject> Object;
        Vec3 Start;
        Vec3 End;
        float Life;
        float Size;
        float Progress = 0;
    };

    void Show(const Puff& puff) const;

    std::vector<TemplateRef> _particles;
    SmokeSettings _settings;
    float _nextInterval = 0;
    float _delta = 0;
    std::vector<Puff> _instances;
};

}
