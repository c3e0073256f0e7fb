/*
 * Applies the edits of bound widgets to the model. Both handlers find the property by path, insist
 * on the kind they need through Require, and leave the conversion from text to the property
 * itself.
 */
#include "model_framework/controller/BindedValueActions.h"

#include "model_framework/model/IDictionaryProperty.h"
#include "model_framework/model/Model.h"
#include "model_framework/model/ModelProperty.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Branwick::inline Mirrorcast {

namespace {

template <class Kind>
Kind& Require(IModel& model, const std::string& path, std::string_view kindName) {
    auto* const property = dynamic_cast<Kind*>(model.FindProperty(path));
    // A property of another kind also ends up null here, so the exception comes before any edit.
    if (!property)
        throw std::invalid_argument(fmt::format("\"{}\" is not a {} of the model.", path, kindName));
    return *property;
}

}  // namespace

void UpdateBindedFieldValueActionHandler::HandleAction(IModel& model, const UpdateBindedFieldValueAction& action) {
    Require<IValueProperty>(model, action.PropertyName, "value").SetFromText(action.Value);
}

void UpdateBindedDictionaryValueActionHandler::HandleAction(IModel& model,
                                                            const UpdateBindedDictionaryValueAction& action) {
    std::optional<IDictionaryProperty::TextEntry> entry;
    // Without a Key the entry stays empty, Value is ignored and only Remove has an effect; a Key
    // without a Value stores the empty text.
    if (action.Key)
        entry = {*action.Key, action.Value.value_or("")};
    Require<IDictionaryProperty>(model, action.PropertyName, "dictionary").EditFromText(action.Remove, entry);
}

}  // namespace Branwick::inline Mirrorcast
