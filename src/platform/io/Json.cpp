#include "platform/io/Json.h"

#include "platform/io/Files.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Branwick {
namespace {

using Node = nlohmann::ordered_json;

/// Copying and printing a document recurse, so a hostile one must not nest without bound.
constexpr int MaxDepth = 128;

/// Views carry no path, which keeps them cheap; it is searched for when an error needs it.
std::optional<std::string> PathTo(const Node& from, const Node* target) {
    if (&from == target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = PathTo(child.value(), target))
            return from.is_array() ? fmt::format("[{}]{}", child.key(), *rest)
                                   : fmt::format(".{}{}", child.key(), *rest);
    }
    return std::nullopt;
}

template <class Vector>
Vector ReadVector(const Json& json) {
    if (!json.IsArray() || json.Size() != static_cast<std::size_t>(Vector::length()))
        json.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = json[static_cast<std::size_t>(axis)].As<float>();
    return vector;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a null JSON value is made without allocating, so it cannot throw.
struct Json::Document {
    std::string Source;
    Node Root;
};

Json::Json(std::shared_ptr<const Document> document, const Node& node) : _document(std::move(document)), _node(&node) {}

Json Json::Parse(std::string_view text, std::string source) {
    const auto limitDepth = [&source](int depth, Node::parse_event_t, Node&) {
        if (depth > MaxDepth)
            throw JsonError(source + ": nested too deeply");
        return true;
    };
    try {
        const auto document = std::make_shared<Document>();
        document->Root = Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        document->Source = std::move(source);
        return {document, document->Root};
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
}

Json Json::Load(const std::filesystem::path& path) {
    return Parse(Files::ReadText(path), path.string());
}

bool Json::IsNull() const {
    return _node->is_null();
}

bool Json::IsBool() const {
    return _node->is_boolean();
}

bool Json::IsNumber() const {
    return _node->is_number();
}

bool Json::IsString() const {
    return _node->is_string();
}

bool Json::IsArray() const {
    return _node->is_array();
}

bool Json::IsObject() const {
    return _node->is_object();
}

template <>
bool Json::As<bool>() const {
    Expect(IsBool(), "true or false");
    return _node->get<bool>();
}

template <>
std::int64_t Json::As<std::int64_t>() const {
    Expect(_node->is_number_integer(), "a whole number");
    Expect(!_node->is_number_unsigned() || std::in_range<std::int64_t>(_node->get<std::uint64_t>()),
           "a smaller number");
    return _node->get<std::int64_t>();
}

template <>
std::uint64_t Json::As<std::uint64_t>() const {
    Expect(_node->is_number_unsigned(), "a whole number that is not negative");
    return _node->get<std::uint64_t>();
}

template <>
int Json::As<int>() const {
    const auto value = As<std::int64_t>();
    Expect(std::in_range<int>(value), "a smaller number");
    return static_cast<int>(value);
}

template <>
double Json::As<double>() const {
    Expect(IsNumber(), "a number");
    return _node->get<double>();
}

template <>
float Json::As<float>() const {
    const auto value = static_cast<float>(As<double>());
    Expect(std::isfinite(value), "a smaller number");
    return value;
}

template <>
std::string Json::As<std::string>() const {
    Expect(IsString(), "a text");
    return _node->get<std::string>();
}

template <>
glm::vec2 Json::As<glm::vec2>() const {
    return ReadVector<glm::vec2>(*this);
}

template <>
glm::vec3 Json::As<glm::vec3>() const {
    return ReadVector<glm::vec3>(*this);
}

template <>
glm::vec4 Json::As<glm::vec4>() const {
    return ReadVector<glm::vec4>(*this);
}

bool Json::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto member = _node->find(key);
    if (member == _node->end() || member->is_null())
        return std::nullopt;
    return Json(_document, *member);
}

Json Json::operator[](std::string_view key) const {
    std::optional<Json> member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

Json Json::operator[](std::size_t index) const {
    Expect(IsArray(), "a list");
    if (index >= _node->size())
        Fail(fmt::format("expected at least {} elements", index + 1));
    return {_document, (*_node)[index]};
}

std::string Json::Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

std::size_t Json::Size() const {
    Expect(_node->is_structured(), "a list or an object");
    return _node->size();
}

std::vector<Json> Json::Items() const {
    Expect(IsArray(), "a list");
    std::vector<Json> items;
    items.reserve(_node->size());
    for (const Node& item : *_node)
        items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    members.reserve(_node->size());
    for (const auto& member : _node->items())
        members.emplace_back(member.key(), Json(_document, member.value()));
    return members;
}

std::vector<Json> Json::Items(std::string_view key) const {
    const std::optional<Json> member = Find(key);
    return member ? member->Items() : std::vector<Json>();
}

std::vector<std::pair<std::string, Json>> Json::Members(std::string_view key) const {
    const std::optional<Json> member = Find(key);
    return member ? member->Members() : std::vector<std::pair<std::string, Json>>();
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            member.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
    }
}

void Json::Fail(std::string_view problem) const {
    std::string path = PathTo(_document->Root, _node).value_or("");
    if (path.starts_with('.'))
        path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", Source(), path, path.empty() ? "" : ": ", problem));
}

std::string Json::Text() const {
    return _node->dump();
}

const std::string& Json::Source() const {
    return _document->Source;
}

void Json::Expect(bool holds, std::string_view kind) const {
    if (!holds)
        Fail(fmt::format("expected {}", kind));
}

}  // namespace Branwick
