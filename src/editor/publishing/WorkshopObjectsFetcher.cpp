/*
 * Rebuilds the registered workshop templates from the vendor's list. Fetch clears the old ones,
 * passes each suitable item to AddWorkshopObject, copies its parameters into the game's
 * configuration and then reports through FetchResult.
 */
#include "editor/publishing/WorkshopObjectsFetcher.h"

#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/Vendors.h"
#include "simulation/BWController.h"

namespace Branwick::inline LevelEditor::WorkshopObjectsFetcher {

void Fetch() {
    if (!Vendors::Workshop().Available())
        return;
    GamePrefabs::ClearWorkshopLevelObjects();
    for (const WorkshopObjectRef& item : WorkshopObjectList(Vendors::Workshop().WorkshopObjects())) {
        // The registry was cleared just above, so the second test catches an item listed twice;
        // the first one stays.
        if (!item->HasTag(WorkshopLevelObject::Tag) ||
            GamePrefabs::HasWorkshopLevelObject(WorkshopLevelObject::TemplateIdOf(item->Id())))
            continue;
        const WorkshopLevelObject& made = AddWorkshopObject(item->Id(), item->Title(), item->Author());
        Game::Controller().Configuration.LevelObjectParameters[made.PrefabId] = made.Parameters;
    }
    FetchResult.Raise(std::nullopt);
}

// Leaves the configuration alone: a caller other than Fetch has to enter the parameters itself.
// The returned reference lives on through the share given to GamePrefabs.
WorkshopLevelObject& AddWorkshopObject(std::uint64_t publishedFieldId, std::string title,
                                       std::shared_ptr<IWorkshopAuthor> authorId) {
    const auto made = std::make_shared<WorkshopLevelObject>(publishedFieldId, std::move(title));
    made->AuthorId = std::move(authorId);
    made->Load();
    GamePrefabs::AddWorkshopLevelObject(made);
    return *made;
}

}
