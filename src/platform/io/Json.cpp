#include "platform/io/Json.h"

#include "platform/io/Files.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace Branwick {
namespace {

using Node = nlohmann::ordered_json;
/// For the objects of many members, so that finding a member does not search them one by one.
using MemberIndexes = std::unordered_map<const Node*, std::unordered_map<std::string_view, const Node*>>;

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
    MemberIndexes Indexes;
    /// The values that were left out for nesting too deeply, and those that hold them.
    std::unordered_set<const Node*> Partial;
};

namespace {

/// Objects of more members than this get an index.
constexpr std::size_t IndexedSize = 16;

/// Builds the document as the parser reads it. The library's own builder searches an object's members for each key
/// it adds, which makes a file of many members take quadratic time; this one appends, and finds a repeated key (which,
/// as before, replaces the earlier value in its place) through a table that lasts while the object is read. What
/// nests too deeply is never built: the parser itself keeps no more than a bit per level.
class Builder final : public nlohmann::json_sax<Node> {
public:
    Builder(Node& root, const std::string& source, Json::TooDeep tooDeep)
        : _root(root), _source(source), _tooDeep(tooDeep) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Begin(Node::object()); }
    bool start_array(std::size_t) override { return Begin(Node::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (_skipped > 0)
            return true;
        OpenValue& object = _open.back();
        auto& members = object.Value->get_ref<Node::object_t&>();
        const auto [seen, isNew] = object.Keys.try_emplace(name, members.size());
        if (isNew) {
            members.emplace_back(std::move(name), nullptr);
            _target = &members.back().second;
        } else {
            _target = &std::next(members.begin(), static_cast<std::ptrdiff_t>(seen->second))->second;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", _source, message.substr(message.find(' ') + 1)));
    }

    /// Whether a value was left out, which then stands in the document as a binary value that no JSON text can give.
    bool LeftOut() const { return _leftOut; }

private:
    struct OpenValue {
        Node* Value;
        std::unordered_map<std::string, std::size_t> Keys;
    };

    /// Where the next value goes; the parent's element stays in place while its children are read.
    Node* Place() {
        if (_open.empty())
            return &_root;
        Node& parent = *_open.back().Value;
        if (parent.is_array()) {
            parent.get_ref<Node::array_t&>().emplace_back();
            return &parent.back();
        }
        return _target;
    }

    template <class Value>
    bool Add(Value&& value) {
        if (_skipped == 0)
            *Place() = std::forward<Value>(value);
        return true;
    }

    bool Begin(Node&& empty) {
        if (_skipped > 0) {
            ++_skipped;
            return true;
        }
        if (_open.size() >= static_cast<std::size_t>(Json::MaxDepth)) {
            if (_tooDeep == Json::TooDeep::Refuse)
                throw JsonError(_source + ": nested too deeply");
            *Place() = Node::binary({});
            _skipped = 1;
            _leftOut = true;
            return true;
        }
        Node* place = Place();
        *place = std::move(empty);
        _open.push_back({place, {}});
        return true;
    }

    bool Close() {
        if (_skipped > 0)
            --_skipped;
        else
            _open.pop_back();
        return true;
    }

    Node& _root;
    const std::string& _source;
    const Json::TooDeep _tooDeep;
    std::vector<OpenValue> _open;
    Node* _target = nullptr;
    /// The levels open inside a value that is being left out.
    std::size_t _skipped = 0;
    bool _leftOut = false;
};

/// Turns each value that was left out into a null, and lists it and every value that holds one.
bool MarkLeftOut(Node& node, std::unordered_set<const Node*>& partial) {
    bool leftOut = node.is_binary();
    if (leftOut) {
        node = nullptr;
    } else if (node.is_structured()) {
        for (Node& child : node)
            leftOut = MarkLeftOut(child, partial) || leftOut;
    }
    if (leftOut)
        partial.insert(&node);
    return leftOut;
}

// The document is complete and will not move, so its keys can be viewed.
void Index(const Node& node, MemberIndexes& indexes) {
    if (!node.is_structured())
        return;
    if (node.is_object() && node.size() > IndexedSize) {
        auto& index = indexes[&node];
        index.reserve(node.size());
        for (const auto& [key, value] : node.get_ref<const Node::object_t&>())
            index.emplace(key, &value);
    }
    for (const Node& child : node)
        Index(child, indexes);
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const Node& node) : _document(std::move(document)), _node(&node) {}

Json Json::Parse(std::string_view text, std::string source, TooDeep tooDeep) {
    const auto document = std::make_shared<Document>();
    Builder builder(document->Root, source, tooDeep);
    try {
        Node::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/true);
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
    if (builder.LeftOut())
        MarkLeftOut(document->Root, document->Partial);
    Index(document->Root, document->Indexes);
    document->Source = std::move(source);
    return {document, document->Root};
}

Json Json::Load(const std::filesystem::path& path, std::size_t sizeLimit) {
    return Parse(Files::ReadText(path, sizeLimit), path.string());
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
    const Node* member = nullptr;
    if (const auto index = _document->Indexes.find(_node); index != _document->Indexes.end()) {
        if (const auto found = index->second.find(key); found != index->second.end())
            member = found->second;
    } else if (const auto found = _node->find(key); found != _node->end()) {
        member = &*found;
    }
    if (!member || member->is_null())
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

bool Json::IsWhole() const {
    return !_document->Partial.contains(_node);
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
