/*
 * Publishes the open level through a chain of answers from the workshop service. Publish finds or
 * creates the item, UpdateItem saves a copy of the level to the cache and uploads it, and once
 * that is accepted the item's children are matched to the user-made objects in the level. Each
 * request's answer leads to the next step, and the callbacks are bound to the running level, so
 * the chain stops when that level is left. Both success and failure end in PublishResult.
 */
#include "editor/publishing/LevelPublisher.h"

#include <algorithm>
#include <set>

#include "game_state/rules/ProductionModelUtils.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "scene/level/Game.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/WorkshopTag.h"
#include "simulation/BWController.h"

namespace Branwick::inline LevelEditor::LevelPublisher {
namespace {

// Both bounds belong to the medium size: a width of 69 is small, 70 and 80 are medium, 81 is
// large.
constexpr int SmallestMediumLevel = 70, LargestMediumLevel = 80;

GeneralModel& General() {
    return Game::Model().GeneralModel;
}

/// The service may answer after the level is gone.
template <class Callback>
auto ForThisLevel(Callback callback) {
    return Game::Instance()->WhileAlive(std::move(callback));
}

// The id 0 is what tells listeners that publishing failed.
void Fail(const WorkshopError& reason) {
    PublishResult.Raise(0, reason.value_or("The workshop gave no reason"));
}

bool HasColourStation() {
    return std::ranges::any_of(Game::Model().LevelObjectsModel.Productions.Keys(), [](const std::string& id) {
        // A production may have no parameters, in which case it counts as no colour station.
        const auto* parameters = ProductionModelUtils::FindParameters(Game::Model(), Game::Controller(), id);
        return parameters && parameters->SpecialMechanics == ProductionObjectSpecialMechanics::ColorStation;
    });
}

// Keeps the author's own tags and renews ours. An item tagged Small, "Forest" and Level whose
// level is now 75 wide, without a colour station, gets "Forest", Medium and Level. A null item, as
// for a new one, starts from no tags.
std::vector<std::string> TagsFor(const WorkshopObjectRef& item) {
    std::vector<std::string> tags = item ? item->Tags() : std::vector<std::string>();
    // One copy of each of ours goes, to be put back below; a second copy belongs to the author.
    for (const char* ours :
         {WorkshopTag::Small, WorkshopTag::Large, WorkshopTag::Medium, WorkshopTag::ColorTrains, WorkshopTag::Level})
        if (const auto found = std::ranges::find(tags, ours); found != tags.end())
            tags.erase(found);
    const int width = Game::Model().TerrainModel.Width.V();
    tags.emplace_back(width < SmallestMediumLevel   ? WorkshopTag::Small
                      : width <= LargestMediumLevel ? WorkshopTag::Medium
                                                    : WorkshopTag::Large);
    if (HasColourStation())
        tags.emplace_back(WorkshopTag::ColorTrains);
    tags.emplace_back(WorkshopTag::Level);
    return tags;
}

// Sends only the differences. If the level uses items 1 and 2 and the workshop lists 2 and 3, then
// 2 is struck out, 1 is added and 3 is removed. An item used by many objects counts once.
void MatchChildren(const WorkshopObjectRef& item, const std::vector<std::uint64_t>& children) {
    std::set<std::uint64_t> toAdd, toRemove;
    for (const auto& [key, object] : Game::Model().LevelObjectsModel.Objects)
        if (const auto used = WorkshopLevelObject::ItemIdOf(object.PrefabId.V()))
            toAdd.insert(*used);
    // The copy into a set drops duplicates. A child listed twice would be erased from toAdd the
    // first time and land in toRemove the second.
    for (const std::uint64_t child : std::set(children.begin(), children.end()))
        if (!toAdd.erase(child))
            toRemove.insert(child);

    // One more than there are requests, so that it also ends when there are none.
    struct Answers {
        size_t Awaited;
        WorkshopError FirstError;
    };
    const auto answers = std::make_shared<Answers>(Answers{toAdd.size() + toRemove.size() + 1});
    const auto answered = ForThisLevel([answers, id = item->Id()](const WorkshopError& error) {
        // Later errors are dropped, but the remaining answers are still awaited, so the result is
        // raised once.
        if (!answers->FirstError)
            answers->FirstError = error;
        if (--answers->Awaited == 0)
            PublishResult.Raise(answers->FirstError ? 0 : id, answers->FirstError);
    });
    for (const std::uint64_t child : toAdd)
        item->AddChild(child, answered);
    for (const std::uint64_t child : toRemove)
        item->RemoveChild(child, answered);
    // Gives the extra answer after every request is out. Until then the count cannot reach 0, even
    // if the service answers at once inside the loops.
    answered(std::nullopt);
}

void ObjectLoaded(const WorkshopObjectRef& item, const WorkshopError& error) {
    if (!item)
        return Fail(error);
    item->GetChildren(ForThisLevel([item](const std::optional<std::vector<std::uint64_t>>& children) {
        if (children)
            MatchChildren(item, *children);
        else
            Fail("Cannot load children of the level");
    }));
}

void OnSubmitItem(std::uint64_t id, const WorkshopError& error, bool notFound) {
    // The stored id leads to no item any more, so the level is published afresh under a new one.
    if (notFound)
        Publish(true);
    else if (id == 0)
        Fail(error);
    else
        Vendors::Workshop().LoadObject(id, ForThisLevel(ObjectLoaded));
}

void UpdateItem(std::uint64_t id, const WorkshopObjectRef& item) {
    const std::filesystem::path folder = Folders::Cache() / General().LevelName.V();
    try {
        // The name becomes part of the path, so it is checked before anything is written. The
        // exception is caught below and reported like a failed save.
        if (!Files::IsPlainName(General().LevelName.V()))
            throw FileError("the level's name is no plain file name");
        ModelSerializer::Save(Game::Model(), folder / WorkshopLevelFile);
    } catch (const std::exception& error) {
        return Fail(
            fmt::format("Failed to save file (fileName={}): {}", (folder / WorkshopLevelFile).string(), error.what()));
    }
    Vendors::Workshop().UpdateItem(id, folder, {WorkshopLevelFile}, General().Title.V(), General().Description.V(),
                                   TagsFor(item), ForThisLevel(OnSubmitItem), false);
}

void OnCreateItem(std::uint64_t id, const WorkshopError& error) {
    if (id == 0)
        return Fail(error);
    {
        // The id goes into the model before the upload, so a later failure does not lose it. The
        // block closes the update window before UpdateItem saves the model.
        const UpdateWindow window(Game::Model());
        General().PublishedFileId.SetV(id);
    }
    UpdateItem(id, nullptr);
}

}

std::filesystem::path PreviewFile() {
    return Folders::Cache() / "screenshot.png";
}

void Publish(bool republish) {
    const std::uint64_t user = Vendors::Workshop().CurrentUserId();
    // A level without an author is claimed by the current user, if there is one. Clearing the id
    // here is what leads to CreateItem below.
    if (republish || (General().AuthorSteamId.V() == 0 && user != 0)) {
        const UpdateWindow window(Game::Model());
        General().AuthorSteamId.SetV(user);
        General().PublishedFileId.SetV(0);
    }
    if (const std::uint64_t id = General().PublishedFileId.V())
        Vendors::Workshop().LoadObject(
            id, ForThisLevel([id](const WorkshopObjectRef& item, const WorkshopError&) { UpdateItem(id, item); }));
    else
        Vendors::Workshop().CreateItem(ForThisLevel(OnCreateItem));
}

}
