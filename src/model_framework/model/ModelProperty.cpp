/*
 * Instantiates the bool, int and float leaves here once and implements the text leaf, which keeps
 * absence as a flag beside the text.
 */
#include "model_framework/model/ModelProperty.h"

namespace Branwick::inline Mirrorcast {

template class ModelProperty<bool>;
template class ModelProperty<int>;
template class ModelProperty<float>;

std::string ModelProperty<std::string>::TypeName() {
    return TypeNames::Generic(TypeNames::Leaf, {SerializationHelper<std::string>::TypeName()});
}

void ModelProperty<std::string>::SetV(std::optional<std::string> value) {
    _isAbsent = !value;
    _value = std::move(value).value_or("");
    MarkChanged();
}

std::string ModelProperty<std::string>::ToString() const {
    return _isAbsent ? "null" : _value;
}

// Always leaves the text present: the "null" that ToString gives for an absent text comes back as
// a four-letter text.
void ModelProperty<std::string>::SetFromText(std::string_view text) {
    SetV(std::string(text));
}

void ModelProperty<std::string>::Serialize(BinaryWriter& writer) const {
    BaseModelProperty::Serialize(writer);
    writer.Write(!_isAbsent);
    if (!_isAbsent)
        writer.WriteString(_value);
}

void ModelProperty<std::string>::Deserialize(BinaryReader& reader) {
    BaseModelProperty::Deserialize(reader);
    // The flag tells whether a text follows in the stream, so it has to be read first.
    _isAbsent = !reader.Read<bool>();
    _value = _isAbsent ? std::string_view("") : reader.ReadString();
}

}  // namespace Branwick::inline Mirrorcast
