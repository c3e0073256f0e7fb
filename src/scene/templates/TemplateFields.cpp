/*
 * Looks up a template's fields, its own before those of the section, and records every key that is
 * asked for. RejectUnread relies on that record and so belongs after all the reading.
 */
#include "scene/templates/TemplateFields.h"

namespace Branwick::inline Client {

std::vector<TemplateFields> TemplateFields::AllOf(const Json& file) {
    std::vector<TemplateFields> templates;
    for (const Json& section : file.Items())
        for (const auto& [id, own] : section["templates"].Members())
            templates.push_back({id, own, section});
    return templates;
}

std::optional<Json> TemplateFields::Find(std::string_view key) const {
    // Recorded even if the field is absent or is found only in the section.
    _read.emplace(key);
    return _own.Has(key) ? _own.Find(key) : _section.Find(key);
}

Json TemplateFields::operator[](std::string_view key) const {
    const std::optional<Json> field = Find(key);
    // The missing key is looked up once more in the template's own object, so the failure is
    // raised there and not on the section.
    return field ? *field : _own[key];
}

void TemplateFields::RejectUnread() const {
    // The section is checked again for each of its templates, so a shared field must be one that
    // every template in it reads.
    for (const Json& holder : {_own, _section})
        for (const auto& [key, value] : holder.Members())
            if (!_read.contains(key))
                value.Fail("no such field for this kind of template");
}

}
