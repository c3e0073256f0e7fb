// The counter of one input of a production, one output of a decompositor, or the cargo on a depot card.
#pragma once

#include "interface/markers/AbstractProductionCounterVC.h"

namespace Branwick {
class Layout;
}

namespace Branwick::inline UI {

class Tooltip;

class ProductionRequiredResourceVC final : public AbstractProductionCounterVC {
public:
    /// Makes the widget a round counter of that diameter.
    static ProductionRequiredResourceVC& Build(const Layout& widget, float size);

    /// The background is the track of the gauge.
    ProductionRequiredResourceVC(CounterParts parts, Handle<Panel> background, Handle<Tooltip> tooltip)
        : AbstractProductionCounterVC(std::move(parts)), _background(background), _tooltip(tooltip) {}

    void SetResourceType(Shared::ResourceType resource) override;
    /// Electricity is not counted: it is on, or at 0 off.
    void SetValue(int value) override;

private:
    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }
    void UpdateTooltip();

    Handle<Panel> _background;
    Handle<Tooltip> _tooltip;
    Subscription _localeChanged;
};

}
