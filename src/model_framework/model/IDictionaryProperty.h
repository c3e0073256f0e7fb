// A dictionary of any key and value type, as the bound dictionary widget and its action see it: all in text.
#pragma once

#include "model_framework/model/IModelPropertyContainer.h"

#include <optional>
#include <string>
#include <vector>

namespace Branwick::inline Mirrorcast {

class IDictionaryProperty : public IModelPropertyContainer {
public:
    struct TextEntry {
        std::string Key;
        std::string Value;
    };

    virtual bool HasIntegerKeys() const = 0;
    virtual std::vector<TextEntry> TextEntries() const = 0;

    // Whether its key and value convert.
    virtual bool Accepts(const TextEntry& entry) const = 0;

    // Removes one key, then stores an entry. Text that does not convert throws before either happens.
    virtual void EditFromText(const std::optional<std::string>& remove, const std::optional<TextEntry>& store) = 0;

protected:
    [[noreturn]] static void RefuseMissingKey(std::string_view key);
    [[noreturn]] static void RefuseDuplicateKey(std::string_view key);
};

}  // namespace Branwick::inline Mirrorcast
