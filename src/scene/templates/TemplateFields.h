// The fields of one template in a file: its own, and failing that those of the section it stands in.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"
#include "utility/text/EnumNames.h"

namespace Branwick::inline Client {

class TemplateFields {
public:
    /// A file is a list of sections, each with shared fields and with "templates" by id. In the order of the file.
    static std::vector<TemplateFields> AllOf(const Json& file);

    const std::string& Id() const { return _id; }

    std::optional<Json> Find(std::string_view key) const;
    /// Fails when the field is missing.
    Json operator[](std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        const std::optional<Json> field = Find(key);
        return field ? field->As<T>() : fallback;
    }
    template <NamedEnum E>
    E GetEnum(std::string_view key) const {
        const std::optional<Json> field = Find(key);
        return field ? AsEnum<E>(*field) : E{};
    }
    template <NamedEnum E>
    static E AsEnum(const Json& value) {
        const std::optional<E> member = ParseEnum<E>(value.As<std::string>());
        if (!member)
            value.Fail(value.Text() + " is no " + std::string(EnumTypeName<E>()));
        return *member;
    }

    /// Fails on a field that nothing has asked for: it is misspelt, or means nothing for this kind of template.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const { _own.Fail(problem); }

private:
    TemplateFields(std::string id, Json own, Json section)
        : _id(std::move(id)), _own(std::move(own)), _section(std::move(section)) {}

    std::string _id;
    Json _own;
    Json _section;
    mutable std::set<std::string, std::less<>> _read{"templates"};
};

}
