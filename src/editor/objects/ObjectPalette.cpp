/*
 * Builds the palette's list of collapsible groups, either from the game's grouped templates or
 * from user-made objects gathered by author. Both ways start with StartList, which empties the
 * list and switches the buttons, and end in AddGroup, which takes a group from the pool and hands
 * it its entries. The tiles themselves are made by the groups. SetPlacingLevelObject passes the
 * template in hand on to the groups in the list.
 */
#include "editor/objects/ObjectPalette.h"

#include <algorithm>

#include "editor/publishing/WorkshopObjectsFetcher.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/Vendors.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline LevelEditor {
namespace {

using Entries = std::vector<ObjectsGroupUI::Entry>;

/// A group that the list of groups does not name comes first.
std::ptrdiff_t RankOf(const LevelObjectGroup* group) {
    const auto place = std::ranges::find(LevelObject::Groups, group->Name);
    return place == LevelObject::Groups.end() ? -1 : place - LevelObject::Groups.begin();
}

}

void ObjectPalette::StartList(bool workshop) {
    ShowChosen(*Ui.OriginalButton, !workshop);
    ShowChosen(*Ui.WorkshopButton, workshop);
    Ui.WorkshopPanel->SetActive(workshop);
    TransformExtensions::RemoveAllChildren(*Ui.ObjectsList);
}

void ObjectPalette::ShowOriginalModels() {
    StartList(false);
    std::vector<const LevelObjectGroup*> groups;
    for (const LevelObjectGroup& group : Game::Prefabs().GrouppedLevelObjects)
        if (group.Name != "Ungroupped" && group.Name != "Bridges" && group.Name != "Legacy")
            groups.push_back(&group);
    // The sort is stable, so groups of equal rank, such as those that LevelObject::Groups does not
    // name, keep their given order.
    std::ranges::stable_sort(groups, {}, RankOf);

    for (const LevelObjectGroup* group : groups) {
        Entries entries;
        for (const LevelObjectTemplate* source : group->LevelObjects)
            entries.push_back({source->PrefabId, source->PrefabId});
        AddGroup(group->Name, std::move(entries)).SetAuthorId(nullptr);
    }
}

void ObjectPalette::ShowWorkshopModels() {
    // When the workshop is unavailable, the list on show stays untouched.
    if (Vendors::Workshop().Available())
        ReloadWorkshopObjects();
}

void ObjectPalette::ReloadWorkshopObjects() {
    StartList(true);
    const Subscription fetched =
        WorkshopObjectsFetcher::FetchResult.Subscribe([this](const WorkshopError& error) { OnObjectsFetched(error); });
    WorkshopObjectsFetcher::Fetch();
}

void ObjectPalette::OnObjectsFetched(const WorkshopError& error) {
    // After a failed fetch the list stays as StartList left it, without groups.
    if (error)
        return;
    // A vector searched in sequence keeps the authors in the order in which their first object
    // turns up.
    std::vector<std::pair<std::shared_ptr<IWorkshopAuthor>, Entries>> byAuthor;
    for (const auto& [id, source] : GamePrefabs::WorkshopLevelObjects()) {
        const WorkshopLevelObject* made = WorkshopLevelObject::Find(id);
        // An object without a known author has no group to go into and is left out.
        if (!made || !made->AuthorId)
            continue;
        // Compares the authors themselves, not the pointers, as two objects by one author may hold
        // separate instances.
        auto group = std::ranges::find_if(byAuthor, [&](const auto& known) { return *known.first == *made->AuthorId; });
        // insert returns the new element's position, so the entry below goes into the right group
        // in either case.
        if (group == byAuthor.end())
            group = byAuthor.insert(group, {made->AuthorId, {}});
        group->second.push_back({made->Title, id});
    }
    // "Author" serves as the group's object name; SetAuthorId then replaces the caption.
    for (auto& [author, entries] : byAuthor)
        AddGroup("Author", std::move(entries)).SetAuthorId(author);
}

ObjectsGroupUI& ObjectPalette::AddGroup(const std::string& name, Entries entries) {
    auto& group = Pool::Instantiate<ObjectsGroupUI>(*Game::Prefabs().LevelEditor.ObjectsGroupUI);
    group.Object().SetName(name);
    group.Object().SetParent(Ui.ObjectsList.Get());
    std::string caption = name;
    // Only the caption loses its underscores; the object's name keeps them.
    std::ranges::replace(caption, '_', ' ');
    group.Ui.Caption->SetText(std::move(caption));
    group.SetLevelObjects(std::move(entries));
    return group;
}

void ObjectPalette::OnSubscribeWorkshopClick() {
    Vendors::Workshop().ShowObjectsListInBrowserByTags({WorkshopLevelObject::Tag});
}

void ObjectPalette::SetPlacingLevelObject(const std::optional<std::string>& id) {
    for (ObjectsGroupUI* group : Ui.ObjectsList->FindAllInChildren<ObjectsGroupUI>())
        group->SetSelectedLevelObjectPrototypeId(id.value_or(""));
}

}
