// A resource's icon with a bubble that counts it, and a gauge of how full its store is.
#pragma once

#include <optional>

#include "game_state/parameters/ResourceType.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Branwick::inline UI {

class AbstractProductionCounterVC : public Component {
public:
    struct CounterParts {
        Handle<Image> ResourceIcon;
        /// The bubble.
        Handle<Panel> Counter;
        Handle<Label> CountText;
        Color CounterNormal, CounterFilled;
        /// May be absent.
        Handle<Panel> Filler;
    };

    /// A counter shows another number.
    static inline Event<Shared::ResourceType, int> ResorcesChangeHandler;

    Shared::ResourceType ResourceType() const { return _resourceType.value_or(Shared::ResourceType{}); }
    virtual void SetResourceType(Shared::ResourceType resource);
    /// -1 until one is set.
    int Value() const { return _value; }
    virtual void SetValue(int value);
    int MaxValue() const { return _maxValue; }
    virtual void SetMaxValue(int capacity);
    bool Fullfilled() const { return _fulfilled; }
    Panel* Filler() const { return _counter.Filler.Get(); }

protected:
    explicit AbstractProductionCounterVC(CounterParts parts) : _counter(std::move(parts)) {}

    /// The bubble shows a dash in place of the number.
    virtual bool ShowOnlyStoreCapatity() const { return false; }
    /// The bubble also shows 0.
    virtual bool AlwaysShowValueLabel() const { return false; }
    virtual bool HideValueLabel() const { return false; }
    virtual void SetFullfilled(bool fulfilled);

    bool ShowsResource(Shared::ResourceType resource) const { return _resourceType == resource; }
    void ShowIcon(Sprite icon) { _counter.ResourceIcon->Picture = std::move(icon); }
    void ApplyValueAgain();
    /// Without the animation.
    void HideBubble();

private:
    void ShowFill();
    void AnimateBubble(bool show);
    static Routine ScaleBubble(Handle<SceneObject> bubble, bool show);

    CounterParts _counter;
    std::optional<Shared::ResourceType> _resourceType;
    int _value = -1;
    int _maxValue = 0;
    bool _fulfilled = false;
    RoutineHandle _animation;
};

}
