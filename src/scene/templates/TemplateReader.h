// Fills a registry from the files of the templates folder, which docs/templates.md describes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client {

class TemplateFields;

class TemplateReader {
public:
    explicit TemplateReader(GamePrefabs& prefabs) : _prefabs(prefabs) {}

    void Read(const std::filesystem::path& folder);

private:
    void ReadEach(const std::filesystem::path& file, void (TemplateReader::*read)(const TemplateFields&));
    void ReadLevelObject(const TemplateFields& fields);
    void ReadEngine(const TemplateFields& fields);
    void ReadVagon(const TemplateFields& fields);
    void ReadBridge(const TemplateFields& fields);
    void ReadRoles(const Json& roles);

    void ReadModelAndSound(ModelTemplate& target, const TemplateFields& fields) const;
    ProductionTemplate ReadProduction(const TemplateFields& fields, const LevelObjectParameters& footprint);
    ActivatorTemplate ReadActivator(const TemplateFields& fields, const LevelObjectTemplate& owner) const;
    BridgeObject::Section ReadSection(const TemplateFields& fields, std::string_view key) const;
    void AddToGroup(const LevelObjectTemplate& levelObject);

    std::string ModelName(const Json& value) const;
    /// A template that is only a model. Those of one model are shared.
    TemplateRef Prop(const Json& model);
    TemplateRef Effect(const Json& model) const;

    GamePrefabs& _prefabs;
    std::map<std::string, TemplateRef> _props;
    /// Linked up at the end, since a city may name a stage that comes after it.
    std::vector<std::pair<CityTemplate*, Json>> _upgrades;
};

}
