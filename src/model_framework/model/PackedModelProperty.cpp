/*
 * Implements the packed text leaf, which renews the number in its record's block whenever a write
 * or a read replaces the text.
 */
#include "model_framework/model/PackedModelProperty.h"

namespace Branwick::inline Mirrorcast {

int PackedModelProperty<std::string>::EmptyNumber() {
    // Looked up on the first call only and reused after that.
    static const int number = NameNumbers::Of("");
    return number;
}

void PackedModelProperty<std::string>::SetV(std::optional<std::string> value) {
    _isAbsent = !value;
    _value = std::move(value).value_or("");
    *_number = NameNumbers::Of(_value);
    // Comes last, so that text, flag and slot already agree when the change is reported.
    MarkChanged();
}

std::string PackedModelProperty<std::string>::ToString() const {
    return _isAbsent ? "null" : _value;
}

void PackedModelProperty<std::string>::SetFromText(std::string_view text) {
    SetV(std::string(text));
}

void PackedModelProperty<std::string>::Serialize(BinaryWriter& writer) const {
    BaseModelProperty::Serialize(writer);
    // The number stays out of the stream; Deserialize looks it up again from the text.
    writer.Write(!_isAbsent);
    if (!_isAbsent)
        writer.WriteString(_value);
}

void PackedModelProperty<std::string>::Deserialize(BinaryReader& reader) {
    BaseModelProperty::Deserialize(reader);
    _isAbsent = !reader.Read<bool>();
    _value = _isAbsent ? std::string_view("") : reader.ReadString();
    *_number = NameNumbers::Of(_value);
}

}  // namespace Branwick::inline Mirrorcast
