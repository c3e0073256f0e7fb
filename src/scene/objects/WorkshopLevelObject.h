// The template of a user-made object. Its model and its parameters come from the files of a workshop item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/import/ModelImporter.h"
#include "scene/templates/Templates.h"
#include "scene/vendors/IWorkshopObject.h"
#include "scene/vendors/WorkshopTag.h"

namespace Branwick::inline Client {

class WorkshopLevelObject final : public LevelObjectTemplate {
public:
    static constexpr const char* Tag = WorkshopTag::LevelObject;
    /// Appended to the model file's name, it names the file of the parameters.
    static constexpr const char* ParametersSuffix = ".data";
    /// The most of its footprint by which an object may stand off its cells.
    static constexpr float LargestTolerance = 0.75f;

    static std::string TemplateIdOf(std::uint64_t itemId);
    /// None for the id of any other template.
    static std::optional<std::uint64_t> ItemIdOf(const std::string& templateId);
    /// Among the registered templates.
    static WorkshopLevelObject* Find(std::string_view templateId);

    WorkshopLevelObject(std::uint64_t publishedFieldId, std::string title);

    std::uint64_t PublishedFieldId() const { return _publishedFieldId; }
    /// Listed by the service, but not on the device yet.
    bool Pending() const;
    /// Does nothing until the item's files are there. When they are broken it logs why and sets Failed.
    void Load();

    std::string Title;
    std::shared_ptr<IWorkshopAuthor> AuthorId;
    bool Loaded = false;
    bool Failed = false;

private:
    void Show(ImportedModel model);

    std::uint64_t _publishedFieldId;
};

}
