// The template of a user-made object. Its model and its parameters come from the files of a workshop item.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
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

    /// What the models of one level's user-made objects may take together: each model is bound on its own, but a level
    /// may name a thousand. As many vertices as the largest model may have, and the pixels of two of the largest
    /// textures; a model that would take them past it is refused, and the level is played without it.
    static constexpr ModelSize LevelAllowance{.Vertices = 2'000'000, .TexturePixels = 2 * 4096 * 4096};
    /// Another allowance, until the runtime shuts down.
    static void SetLevelAllowance(ModelSize allowance);
    /// What the models of the templates that live now take together.
    static ModelSize InUse();

    static std::string TemplateIdOf(std::uint64_t itemId);
    /// None for the id of any other template.
    static std::optional<std::uint64_t> ItemIdOf(const std::string& templateId);
    /// Among the registered templates.
    static WorkshopLevelObject* Find(std::string_view templateId);

    /// Raised with the template's id when its model has arrived; objects already placed show it from then on.
    static inline Event<const std::string&> ModelArrived;

    WorkshopLevelObject(std::uint64_t publishedFieldId, std::string title);
    WorkshopLevelObject(const WorkshopLevelObject&) = delete;
    WorkshopLevelObject& operator=(const WorkshopLevelObject&) = delete;
    ~WorkshopLevelObject() override;

    std::uint64_t PublishedFieldId() const { return _publishedFieldId; }
    /// Listed by the service, but not on the device yet.
    bool Pending() const;
    /// Does nothing until the item's files are there, and nothing while its model is read. It reads the parameters at
    /// once and starts reading the model, which a model's reader may take seconds over: meanwhile the template makes
    /// objects without a shape, and it sets Loaded once the model has arrived. When the files are broken it logs why
    /// and sets Failed; the objects then stay without a shape.
    void Load();
    bool Loading() const { return _reading != nullptr; }

    std::string Title;
    std::shared_ptr<IWorkshopAuthor> AuthorId;
    bool Loaded = false;
    bool Failed = false;

    /// Moves every reading on; the frame does this.
    static void PollReadings();

private:
    void Arrive();
    void Show(ImportedModel model);
    /// Takes the model's share of the allowance, or throws FileError when it would pass the allowance.
    void Claim(const ModelSize& size, const std::string& name);
    void Release();

    std::uint64_t _publishedFieldId;
    ModelSize _share;
    std::unique_ptr<ModelReading> _reading;
};

}
