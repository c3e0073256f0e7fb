/*
 * Sends up puffs from pooled objects and moves them along paths fixed at birth. Each update first
 * ages the puffs in the air and drops the finished ones, then counts time towards the next.
 */
#include "scene/trains/Smoke.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "scene/objects/GamePace.h"
#include "scene/trains/SmokeWind.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {

namespace {

float Draw(const Vec2& range) {
    return Random::Range(range.x, range.y);
}

}

void Smoke::Spawn() {
    SceneObject& object = Pool::Instantiate(*_particles.at(Random::Range(0, static_cast<int>(_particles.size()))));
    object.SetRotation(AroundAxis(Axis::Forward, 360 * Random::Value()));

    const Vec3 start = Object().Position();
    // The wind is read once here, so a later turn of it bends new puffs only.
    const Vec3 end = start + Axis::Up * Draw(_settings.Height) + SmokeWind::Direction();
    _instances.push_back({object, start, end, Draw(_settings.Lifetime), Draw(_settings.Scale)});
    Show(_instances.back());
}

void Smoke::OnUpdate() {
    const float step = Clock::Delta() * GamePace::Speed();
    if (step <= 0)
        return;

    for (Puff& puff : _instances) {
        // Progress is the share of life used: a step of 0.1 in a life of 2 adds 0.05.
        puff.Progress += step / puff.Life;
        if (puff.Progress >= 1)
            Pool::Release(puff.Object);
        else if (puff.Object)
            Show(puff);
    }
    // Goes by the empty handle, which also drops puffs whose object has gone by other means.
    std::erase_if(_instances, [](const Puff& puff) { return !puff.Object; });

    // Returns before time is added, so a pause does not count towards the next puff.
    if (Paused)
        return;
    _delta += step;
    if (_delta > _nextInterval) {
        // At most one puff is owed: at high speed a frame can be longer than the interval.
        _delta = std::min(_delta - _nextInterval, _settings.Interval.y);
        _nextInterval = Draw(_settings.Interval);
        Spawn();
    }
}

void Smoke::OnDisable() {
    for (Puff& puff : std::exchange(_instances, {}))
        Pool::Release(puff.Object);
}

void Smoke::Show(const Puff& puff) const {
    puff.Object->SetLocalScale(puff.Size * _settings.SizeOverLife.At(puff.Progress));
    puff.Object->SetPosition(Lerp(puff.Start, puff.End, puff.Progress));
}

}
