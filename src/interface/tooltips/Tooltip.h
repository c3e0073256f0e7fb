// What an element's tooltip says. The element does not open the panel itself.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/text/TextFormat.h"

namespace Branwick::inline UI {

class TooltipVC;

class Tooltip final : public Component {
public:
    explicit Tooltip(std::string key = {}, TextArguments arguments = {})
        : _key(std::move(key)), _objParams(std::move(arguments)) {}

    const std::string& Key() const { return _key; }
    const TextArguments& Params() const { return _objParams; }

    void SetKey(std::string key, TextArguments arguments = {}) {
        _key = std::move(key);
        SetParams(std::move(arguments));
    }
    void SetParams(TextArguments arguments) { _objParams = std::move(arguments); }
    /// Does nothing in this build, which is made for touch.
    void ShowTooltip(TooltipVC&, [[maybe_unused]] bool instant) const {}

private:
    std::string _key;
    TextArguments _objParams;
};

}
