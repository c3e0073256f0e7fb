/*
 * Runs one collapsible group of the palette, whose tiles exist only while it is open. A click
 * opens it and starts FillPreviews, which waits for user-made objects to download and load, has
 * the missing thumbnails made and then adds the tiles. Closing or disabling the group removes them
 * again.
 */
#include "editor/objects/ObjectsGroupUI.h"

#include <algorithm>

#include "editor/objects/LevelEditorPreviewGenerator.h"
#include "editor/objects/ObjectPreviewUI.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/animation/TimedWaits.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline LevelEditor {
namespace {

/// After that the group opens without the objects that are still downloading.
constexpr float LongestWaitForDownloads = 10;

}

void ObjectsGroupUI::SetLevelObjects(std::vector<Entry> levelObjects) {
    _levelObjects = std::move(levelObjects);
    // Sorted by the raw name, before AddTile turns underscores into blanks.
    std::ranges::stable_sort(_levelObjects, {}, &Entry::Name);
}

void ObjectsGroupUI::SetAuthorId(std::shared_ptr<IWorkshopAuthor> author) {
    _authorId = std::move(author);
    if (!_authorId)
        return;
    Ui.Caption->SetText("?");
    // The name may arrive after the group has been given another author, so it is used only if the
    // author asked is still the current one.
    _authorId->GetName(WhileAlive([this, asked = _authorId.get()](const std::string& name) {
        if (_authorId.get() == asked)
            Ui.Caption->SetText(name);
    }));
}

void ObjectsGroupUI::SetSelectedLevelObjectPrototypeId(const std::string& id) {
    for (ObjectPreviewUI* tile : Ui.Content->FindAllInChildren<ObjectPreviewUI>())
        tile->SetSelected(tile->Id == id);
}

void ObjectsGroupUI::OnClick() {
    // Clicks are ignored while a fill is pending, since a second one would add the tiles twice.
    if (IsPending())
        return;
    Ui.Content->SetActive(!Ui.Content->IsActiveSelf());
    TransformExtensions::RemoveAllChildren(*Ui.Content);
    if (Ui.Content->IsActiveSelf())
        StartRoutine(FillPreviews());
}

// Leaves the group closed and empty, so the next click opens it and fills it anew.
void ObjectsGroupUI::OnDisable() {
    TransformExtensions::RemoveAllChildren(*Ui.Content);
    Ui.Content->SetActive(false);
    Ui.PendingIndicator->SetActive(false);
}

Routine ObjectsGroupUI::FillPreviews() {
    Ui.PendingIndicator->SetActive(true);
    co_await WaitUntilWithTimeout([&] { return LoadWorkshopObjects(); }, LongestWaitForDownloads);
    // Their models' reader gives each a time of its own, which slow ones before it must not use up.
    co_await Until([&] {
        return std::ranges::none_of(_levelObjects, [](const Entry& entry) {
            const WorkshopLevelObject* made = WorkshopLevelObject::Find(entry.Id);
            return made && made->Loading();
        });
    });

    std::vector<Entry> usable = _levelObjects;
    // Drops entries whose template is not there and user-made ones that did not load. The game's
    // own templates have no WorkshopLevelObject and need only the first test.
    std::erase_if(usable, [](const Entry& entry) {
        const WorkshopLevelObject* made = WorkshopLevelObject::Find(entry.Id);
        return !Game::Prefabs().FindLevelObject(entry.Id) || (made && !made->Loaded);
    });
    std::vector<std::string> ids;
    ids.reserve(usable.size());
    for (const Entry& entry : usable)
        ids.push_back(entry.Id);
    co_await LevelEditorPreviewGenerator::GeneratePreviews(ids);

    for (const Entry& entry : usable)
        AddTile(entry);
    Ui.PendingIndicator->SetActive(false);
}

// Whether none is still on its way.
bool ObjectsGroupUI::LoadWorkshopObjects() {
    // Polled by FillPreviews. Each pass starts the load of whatever is neither pending, loaded nor
    // failed, and a failed object does not hold up the group.
    bool areAllThere = true;
    for (const Entry& entry : _levelObjects) {
        WorkshopLevelObject* made = WorkshopLevelObject::Find(entry.Id);
        if (made && made->Pending())
            areAllThere = false;
        else if (made && !made->Loaded && !made->Failed)
            made->Load();
    }
    return areAllThere;
}

void ObjectsGroupUI::AddTile(const Entry& entry) {
    const LevelObjectTemplate* source = Game::Prefabs().FindLevelObject(entry.Id);
    // Internal templates get no tile, although their thumbnail has been made.
    if (!source || source->Parameters.Internal)
        return;
    std::string caption = entry.Name;
    std::ranges::replace(caption, '_', ' ');

    auto& tile = Pool::Instantiate<ObjectPreviewUI>(*Game::Prefabs().LevelEditor.ObjectPreviewUI);
    tile.Object().SetName(entry.Id);
    tile.Object().SetParent(Ui.Content.Get());
    tile.Ui.Picture->Picture = LevelEditorPreviewGenerator::Previews[entry.Id];
    tile.Ui.Caption->SetText(std::move(caption));
    tile.Id = entry.Id;
}

}
