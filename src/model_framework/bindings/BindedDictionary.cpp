/*
 * Shows a dictionary as rows of text fields and turns edits of the rows into actions.
 * PropertyChanged sorts the entries and refills the rows; each row remembers its key and reports
 * clicks and finished edits back with it. Additions, renames and new values pass through Store,
 * which sends only what the dictionary accepts and otherwise redraws the rows.
 */
#include "model_framework/bindings/BindedDictionary.h"

#include <algorithm>

#include "model_framework/bindings/BindedWidgets.h"
#include "model_framework/controller/BindedValueActions.h"
#include "model_framework/model/IDictionaryProperty.h"
#include "platform/core/Numbers.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Mirrorcast {
namespace {

using TextEntry = IDictionaryProperty::TextEntry;

std::string NewKey(const IDictionaryProperty& dictionary) {
    const auto entries = dictionary.TextEntries();
    if (!dictionary.HasIntegerKeys())
        return entries.empty() ? "New" : entries.back().Key + " copy";
    // One above the highest key, and never below 0: keys 2 and 7 give 8, while an empty dictionary
    // or a lone -5 gives 0.
    std::int64_t next = 0;
    for (const TextEntry& entry : entries)
        next = std::max(next, ParseInt64(entry.Key).value_or(0) + 1);
    return std::to_string(next);
}

}

void BindedDictionaryItem::OnWake() {
    RemoveButton->Clicked.Subscribe(*this, [this] { BindedDictionary->OnRemoveKey(Key); });
    KeyField->EditEnded.Subscribe(*this, [this](const std::string& text) { BindedDictionary->OnKeyChange(Key, text); });
    ValueField->EditEnded.Subscribe(*this,
                                    [this](const std::string& text) { BindedDictionary->OnValueChange(Key, text); });
}

void BindedDictionary::PropertyChanged(IModelProperty& property, IModel&) {
    const auto& dictionary = dynamic_cast<IDictionaryProperty&>(property);
    auto entries = dictionary.TextEntries();
    std::ranges::sort(entries, {}, [&](const TextEntry& entry) {
        // Integer keys compare as numbers, so 2 comes before 10, where text order would put "10"
        // first. Other keys all have nullopt in front and fall back on text order.
        return std::pair(dictionary.HasIntegerKeys() ? ParseInt64(entry.Key) : std::nullopt, entry.Key);
    });

    // Rows are reused: only the difference in number is taken from the pool or given back, so row
    // i may show another entry than before.
    while (_items.size() < entries.size())
        _items.emplace_back(Pool::Instantiate<BindedDictionaryItem>(_itemTemplate))->Object().SetParent(&Object());
    for (; _items.size() > entries.size(); _items.pop_back())
        Pool::Release(_items.back());

    for (size_t i = 0; i < entries.size(); ++i) {
        BindedDictionaryItem& item = *_items[i];
        BindedField::SetInputFieldValue(*item.KeyField, entries[i].Key);
        BindedField::SetInputFieldValue(*item.ValueField, entries[i].Value);
        item.BindedDictionary = this;
        // The stored key, not the field's text, names the entry in later edits, since the field
        // may already hold a new name.
        item.Key = entries[i].Key;
    }
}

IDictionaryProperty& BindedDictionary::Dictionary() const {
    auto* dictionary = dynamic_cast<IDictionaryProperty*>(Property());
    if (!dictionary)
        throw std::logic_error(PropertyName() + " is no dictionary");
    return *dictionary;
}

void BindedDictionary::OnAddClick() {
    const std::string key = NewKey(Dictionary());
    const auto entries = Dictionary().TextEntries();
    // A proposed key can be taken already, as "Stop copy" may be; then nothing is sent, lest the
    // existing entry be overwritten.
    if (std::ranges::find(entries, key, &TextEntry::Key) == entries.end())
        Store(std::nullopt, key, Dictionary().Accepts({key, ""}) ? "" : "0");
}

// The key is taken by value because callers pass the row's own Key, which a redraw assigns anew.
// Removal and storing travel in one action, so the value moves to the new key in a single edit.
void BindedDictionary::OnKeyChange(std::string key, const std::string& newKey) {
    const auto entries = Dictionary().TextEntries();
    if (const auto entry = std::ranges::find(entries, key, &TextEntry::Key); entry != entries.end())
        Store(key, newKey, entry->Value);
}

void BindedDictionary::OnValueChange(std::string key, const std::string& value) {
    Store(std::nullopt, key, value);
}

void BindedDictionary::OnRemoveKey(std::string key) {
    ActionSender->SendAction(
        UpdateBindedDictionaryValueAction{.PropertyName = PropertyName(), .Remove = std::move(key)});
}

void BindedDictionary::Store(std::optional<std::string> remove, const std::string& key, const std::string& value) {
    if (Dictionary().Accepts({key, value}))
        ActionSender->SendAction(UpdateBindedDictionaryValueAction{PropertyName(), std::move(remove), key, value});
    else
        Refresh();
}

}
