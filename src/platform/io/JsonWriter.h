// Writes compact JSON with the members in the order given:
// `JsonWriter().BeginObject().Member("Index", 3).EndObject().Text()`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Branwick {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();

    /// Inside an object, comes before each value, array or object.
    JsonWriter& Key(std::string_view key);

    /// Bytes that are not valid UTF-8 become U+FFFD, so the result can always be read back.
    JsonWriter& Value(std::string_view text);
    /// Infinities and NaN, which JSON lacks, become null.
    JsonWriter& Value(float number);
    JsonWriter& Value(double number);
    template <std::integral T>
    JsonWriter& Value(T value) {
        if constexpr (std::same_as<T, bool>)
            return Raw(value ? "true" : "false");
        else
            return Raw(std::to_string(value));
    }
    /// A value that is JSON text already.
    JsonWriter& Raw(std::string_view json);

    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }
    template <class Range>
    JsonWriter& List(std::string_view key, const Range& values) {
        Key(key).BeginArray();
        for (const auto& value : values)
            Value(value);
        return EndArray();
    }

    /// Pure ASCII: other characters are escaped.
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Branwick
