// A checked, read-only view of a JSON value. Whatever is missing, of the wrong kind or out of range
// throws a JsonError that names the file and the field: `mine.json: parts[2].size: expected a number`.
#pragma once

#include <glm/fwd.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Branwick {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Cheap to copy; every view keeps its document alive. A member that is null counts as absent.
class Json {
public:
    /// Larger than any file of the game's own, which are written by hand.
    static constexpr std::size_t DefaultFileLimit = 4U << 20;

    /// Values are followed this many levels down, and never further: a document that nests without bound would
    /// exhaust the stack of whoever copies or prints it.
    static constexpr int MaxDepth = 128;

    /// What becomes of a text that nests deeper than MaxDepth.
    enum class TooDeep {
        Refuse,    ///< the whole text is refused
        LeaveOut,  ///< each value at that depth reads as null, and every value that holds one is not whole
    };

    /// `source` names the text in error messages. Comments are allowed. Takes time in proportion to the text's
    /// length, however many members an object has: bound the length of a text from outside before parsing it.
    static Json Parse(std::string_view text, std::string source = "JSON", TooDeep tooDeep = TooDeep::Refuse);
    /// Throws FileError when the file cannot be read or is larger than the limit.
    static Json Load(const std::filesystem::path& path, std::size_t sizeLimit = DefaultFileLimit);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// T is bool, int, std::int64_t, std::uint64_t, float, double, std::string, or a Vec2, Vec3 or Vec4
    /// written as an array of numbers.
    template <class T>
    T As() const;

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const Json& item : Items())
            values.push_back(item.As<T>());
        return values;
    }

    /// The value that the table gives for this string: `shape.AsOneOf<Shape>({{"box", Shape::Box}, ...})`.
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> table) const;

    bool Has(std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    /// A member or an element that has to be there.
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Json> member = Find(key);
        return member ? member->As<T>() : std::move(fallback);
    }
    std::string Get(std::string_view key, const char* fallback) const;

    /// An absent member reads as an empty list.
    template <class T>
    std::vector<T> GetList(std::string_view key) const {
        const std::optional<Json> member = Find(key);
        return member ? member->AsList<T>() : std::vector<T>();
    }

    /// The number of elements of an array or of members of an object.
    std::size_t Size() const;
    std::vector<Json> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// The elements or members of a member; none when it is absent.
    std::vector<Json> Items(std::string_view key) const;
    std::vector<std::pair<std::string, Json>> Members(std::string_view key) const;

    /// False when something in this value was left out for nesting too deeply.
    bool IsWhole() const;

    /// Fails on any other member, which catches misspellings in hand-written files.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Throws a JsonError about this value, for checks of the caller's own.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The value as compact JSON text.
    std::string Text() const;
    const std::string& Source() const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& node);
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _node;
};

// clang-format off
template <> bool Json::As<bool>() const;
template <> int Json::As<int>() const;
template <> std::int64_t Json::As<std::int64_t>() const;
template <> std::uint64_t Json::As<std::uint64_t>() const;
template <> float Json::As<float>() const;
template <> double Json::As<double>() const;
template <> std::string Json::As<std::string>() const;
template <> glm::vec2 Json::As<glm::vec2>() const;
template <> glm::vec3 Json::As<glm::vec3>() const;
template <> glm::vec4 Json::As<glm::vec4>() const;
// clang-format on

template <class T>
T Json::AsOneOf(std::initializer_list<std::pair<std::string_view, T>> table) const {
    const std::string name = As<std::string>();
    std::string known;
    for (const auto& [candidate, value] : table) {
        if (candidate == name)
            return value;
        known.append(known.empty() ? "" : ", ").append(candidate);
    }
    Fail("\"" + name + "\" is not one of " + known);
}

}  // namespace Branwick
