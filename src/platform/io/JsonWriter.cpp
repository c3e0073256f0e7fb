/*
 * Builds JSON text by appending to one string, with no stack of open levels: the last character
 * written decides whether a comma is due.
 */
#include "platform/io/JsonWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Branwick {

JsonWriter& JsonWriter::BeginObject() {
    return Raw("{");
}

JsonWriter& JsonWriter::EndObject() {
    _text += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    return Raw("[");
}

JsonWriter& JsonWriter::EndArray() {
    _text += ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Value(key);
    _text += ':';
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
    // Invalid UTF-8 is replaced instead of making dump() throw.
    return Raw(nlohmann::json(text).dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace));
}

JsonWriter& JsonWriter::Value(float number) {
    return Raw(std::isfinite(number) ? fmt::to_string(number) : "null");
}

JsonWriter& JsonWriter::Value(double number) {
    return Raw(std::isfinite(number) ? fmt::to_string(number) : "null");
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    // After "[1" a 2 gives "[1,2", but after "[" or a key's colon no comma is added. Closing
    // brackets bypass this, as they would get a comma too.
    const bool followsSibling =
        !_text.empty() && !_text.ends_with('{') && !_text.ends_with('[') && !_text.ends_with(':');
    if (followsSibling)
        _text += ',';
    _text += json;
    return *this;
}

}  // namespace Branwick
