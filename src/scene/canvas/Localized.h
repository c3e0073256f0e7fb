// Turns keys into text, and as a component keeps the label on its object showing one.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/TextFormat.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

class Localized final : public CachedComponentsBehaviour {
public:
    /// Only the keys that have an accessor on Locale take arguments.
    static std::string Localize(const std::string& key, const TextArguments& arguments = {});
    /// An unknown key is its own text.
    static std::string GetKey(const std::string& key);

    static inline Event<> LocaleChanged;
    static void FireLocaleChanged() { LocaleChanged.Raise(); }

    /// Without a key, the label's own text becomes it.
    explicit Localized(std::string key = {}, TextArguments arguments = {})
        : _key(std::move(key)), _objParams(std::move(arguments)) {}

    void SetKey(std::string key, TextArguments arguments = {});
    void SetParameters(TextArguments arguments);

protected:
    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }

private:
    void ProcessLocale();

    CacheComponent<Label> _label{*this};
    std::string _key;
    TextArguments _objParams;
    Subscription _localeChanged;
};

}
