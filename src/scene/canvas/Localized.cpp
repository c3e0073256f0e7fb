/*
 * Resolves a text key through the locale and applies the result to the label again whenever the
 * key, the arguments or the locale change.
 */
#include "scene/canvas/Localized.h"

#include "localisation/Locale.h"
#include "platform/core/Log.h"

namespace Branwick::inline Client {

std::string Localized::Localize(const std::string& key, const TextArguments& arguments) {
    if (key.empty())
        return key;
    return Locale::HasAccessor(key) ? FormatText(Locale::Text(key), arguments) : GetKey(key);
}

std::string Localized::GetKey(const std::string& key) {
    if (const std::string* text = Locale::Find(key))
        return *text;
    Log::Debug("<{}> is not localized TWICE.", key);
    return key;
}

void Localized::SetKey(std::string key, TextArguments arguments) {
    _key = std::move(key);
    SetParameters(std::move(arguments));
}

void Localized::SetParameters(TextArguments arguments) {
    _objParams = std::move(arguments);
    ProcessLocale();
}

void Localized::OnEnable() {
    ProcessLocale();
    _localeChanged = LocaleChanged.Subscribe([this] { ProcessLocale(); });
}

void Localized::ProcessLocale() {
    FillFields();
    if (!_label)
        return;
    // The label's text is adopted only while the key is empty, so later passes look up the
    // original key and not the text already translated.
    if (_key.empty())
        _key = _label->Text();
    if (!_key.empty())
        _label->SetText(Localize(_key, _objParams));
}

}
