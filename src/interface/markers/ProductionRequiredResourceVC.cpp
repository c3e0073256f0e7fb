/*
 * Shows one resource on a counter, with electricity drawn as an on/off icon instead of a number,
 * and rewrites the resource name in the tooltip when the resource or the locale changes.
 */
#include "interface/markers/ProductionRequiredResourceVC.h"

#include "interface/markers/ResourceIcons.h"
#include "interface/tooltips/Tooltip.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline UI {

void ProductionRequiredResourceVC::SetResourceType(Shared::ResourceType resource) {
    if (ShowsResource(resource))
        return;
    AbstractProductionCounterVC::SetResourceType(resource);

    const bool isCounted = resource != ResourceType::Electricity;
    if (!isCounted)
        HideBubble();
    // The gauge and its track go away for power and come back when the widget is given a counted
    // resource again.
    if (Filler() && _background) {
        Filler()->Object().SetActive(isCounted);
        _background->Object().SetActive(isCounted);
    }
    UpdateTooltip();
}

void ProductionRequiredResourceVC::SetValue(int value) {
    if (ShowsResource(ResourceType::Electricity))
        ShowIcon(PowerIcon(value != 0));
    else
        AbstractProductionCounterVC::SetValue(value);
}

void ProductionRequiredResourceVC::OnEnable() {
    _localeChanged = Localized::LocaleChanged.Subscribe([this] { UpdateTooltip(); });
    UpdateTooltip();
}

void ProductionRequiredResourceVC::UpdateTooltip() {
    if (_tooltip)
        _tooltip->SetParams({ResourceName(ResourceType())});
}

}
