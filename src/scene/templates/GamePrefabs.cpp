/*
 * Answers lookups by id over the templates read from the assets and over the workshop objects,
 * which sit in one static table outside the registry. The constructor reads all the data files
 * before it returns. Level objects are sought in both places, and a workshop object hides a
 * built-in one with the same id.
 */
#include "scene/templates/GamePrefabs.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "scene/templates/TemplateReader.h"

namespace Branwick::inline Client {
namespace {

GamePrefabs::WorkshopTable workshopObjects;
const ResetOnShutdown reset{GamePrefabs::ClearWorkshopLevelObjects};

template <class Template>
const Template* FindById(const std::deque<Template>& templates, std::string_view id) {
    const auto found = std::ranges::find(templates, id, &Template::PrefabId);
    // A deque does not move its elements when more are appended, so this pointer outlasts later
    // additions.
    return found == templates.end() ? nullptr : &*found;
}

}

// Models has to be set up before the reader runs, which checks model names against it.
GamePrefabs::GamePrefabs(const std::filesystem::path& assets) : Models(assets / "models") {
    TemplateReader(*this).Read(assets / "templates");
}

GamePrefabs::LevelObjectTable GamePrefabs::LevelObjects() const {
    LevelObjectTable table;
    for (const auto& [id, levelObject] : _levelObjects)
        table[id] = &levelObject;
    // Workshop objects go in second and overwrite, which gives the same precedence as
    // FindLevelObject.
    for (const auto& [id, levelObject] : workshopObjects)
        table[id] = levelObject.get();
    return table;
}

const LevelObjectTemplate* GamePrefabs::FindLevelObject(std::string_view id) const {
    if (const auto userMade = workshopObjects.find(id); userMade != workshopObjects.end())
        return userMade->second.get();
    const auto found = _levelObjects.find(id);
    return found == _levelObjects.end() ? nullptr : &found->second;
}

const EngineTemplate* GamePrefabs::FindEngineObject(std::string_view id) const {
    return FindById(EngineObjects, id);
}

const VagonTemplate* GamePrefabs::FindVagonObject(std::string_view id) const {
    return FindById(VagonObjects, id);
}

const BridgeObject* GamePrefabs::FindBridgeObject(std::string_view id, bool isTunnel) const {
    // A match by id is returned whatever its kind; isTunnel only steers the fallback, which is
    // null when there is no bridge of that kind.
    if (const BridgeObject* named = FindById(BridgeObjects, id))
        return named;
    const auto sameKind = std::ranges::find(BridgeObjects, isTunnel, &BridgeObject::IsTunnel);
    return sameKind == BridgeObjects.end() ? nullptr : &*sameKind;
}

void GamePrefabs::AddWorkshopLevelObject(std::shared_ptr<LevelObjectTemplate> levelObject) {
    const std::string id = levelObject->PrefabId;
    // A repeated id replaces the earlier object. Plain pointers to that one then last only as long
    // as somebody else shares it.
    workshopObjects[id] = std::move(levelObject);
}

bool GamePrefabs::HasWorkshopLevelObject(std::string_view id) {
    return workshopObjects.contains(id);
}

const GamePrefabs::WorkshopTable& GamePrefabs::WorkshopLevelObjects() {
    return workshopObjects;
}

void GamePrefabs::ClearWorkshopLevelObjects() {
    workshopObjects.clear();
}

}
