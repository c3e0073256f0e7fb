// The two actions by which bound widgets edit the model, and their handlers. Every controller understands them.
// A path that leads nowhere, or text that does not convert, throws and changes nothing.
#pragma once

#include "model_framework/Forward.h"

#include <optional>
#include <string>

namespace Branwick::inline Mirrorcast {

struct UpdateBindedFieldValueAction {
    std::string PropertyName{};
    std::string Value{};  // for an enumeration, the member's position in the order of values
};

struct UpdateBindedDictionaryValueAction {
    std::string PropertyName{};
    std::optional<std::string> Remove{};  // a key to remove first
    std::optional<std::string> Key{};     // a key to store Value under
    std::optional<std::string> Value{};
};

struct UpdateBindedFieldValueActionHandler {
    static void HandleAction(IModel& model, const UpdateBindedFieldValueAction& action);
};

struct UpdateBindedDictionaryValueActionHandler {
    static void HandleAction(IModel& model, const UpdateBindedDictionaryValueAction& action);
};

}  // namespace Branwick::inline Mirrorcast
