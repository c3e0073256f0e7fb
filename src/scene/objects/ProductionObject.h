// Marks a level object as a production or station, and runs the building's animation, sound and smoke.
#pragma once

#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/templates/Templates.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

class Smoke;

class ProductionObject final : public CachedComponentsBehaviour {
public:
    /// The clips of a gate or customs.
    static constexpr int OpenClip = 0;
    static constexpr int CloseClip = 1;

    explicit ProductionObject(const ProductionTemplate& source) : _source(source) {}

    const ProductionObjectParameters& Parameters() const { return _source.Parameters; }
    const TemplateRef& ConstructionPrefab() const { return _source.ConstructionPrefab; }

    const std::vector<ClipRef>& Clips() const;
    /// Plays one of `Clips`, unless it is the one chosen last or there is none of that number.
    void SetClip(int index);

    void RewindAnimation(bool play);
    bool AnimationPlaying() const { return _animation && _animation->IsPlaying(); }

    /// Off, the machinery stands where it is, silent and without smoke.
    bool AnimationEnabled() const { return _animationEnabled; }
    void SetAnimationEnabled(bool enabled);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void RestartSoundWithLoop();

    ProductionTemplate _source;
    CacheComponent<ClipPlayer> _animation{*this};
    CacheComponent<SoundPlayer> _audio{*this};
    std::vector<Smoke*> _smoke;
    /// The building has a clip that runs by itself; a gate's clips are never frozen.
    bool _hasMachinery = false;
    bool _animationEnabled = true;
    float _lastAnimationProgress = 0;
    ClipRef _current;
};

}
