/*
 * Answers questions about single workshop items and starts the level that the player picks.
 * LoadLevel notes the time, shows the loader and looks once a frame until the file is there, is
 * found unusable or the wait runs out. ReadPlayable then turns the file into bytes, or null after
 * telling the player. A failure hides the loader again; a success passes the bytes to LevelLoader
 * once the author's name has come.
 */
#include "front_end/workshop/WorkshopLevels.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "front_end/FrontEndTexts.h"
#include "game_state/files/LevelValidation.h"
#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/store/StoreSdk.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/PersistentData.h"
#include "scene/vendors/WorkshopTag.h"

namespace Branwick::inline Menu::WorkshopLevels {
namespace {

constexpr float LongestWait = 30;

std::string PlayTimeKey(const IWorkshopObject& item) {
    return fmt::format("LevelPlayTime_{}", item.Id());
}

/// The file was found by its path; it is read by the item's own way, which a link swapped in meanwhile cannot bend.
LevelBytes ReadPlayable(const IWorkshopObject& item) {
    try {
        const auto& [root, way] = item.DataRoot();
        LevelBytes bytes = ShareLevel(Files::ReadBytesBelow(root, way / WorkshopLevelFile, LevelLimits::FileBytes));
        // The result is dropped: parsing serves as a check that throws on a broken level, and the
        // bytes themselves are passed on.
        ModelSerializer::Deserialize(*bytes);
        return bytes;
    } catch (const std::exception& error) {
        Log::Error("The workshop level cannot be played: {}", error.what());
        ToastUtils::showToast(FrontEndTexts::BrokenLevel);
        return nullptr;
    }
}

}

WorkshopObjectList LevelsAmong(WorkshopObjectList items) {
    std::erase_if(items, [](const WorkshopObjectRef& item) { return !item->HasTag(WorkshopTag::Level); });
    return items;
}

bool IsFeatured(const IWorkshopObject& item) {
    // Only the item's tag is lowered, so the constant must be in lower case to match.
    return std::ranges::any_of(item.Tags(),
                               [](const std::string& tag) { return ToLower(tag) == WorkshopTag::Featured; });
}

bool HasResult(const IWorkshopObject& item) {
    return item.UserScore()->Result().Time != HighScores::NoTime;
}

std::string LastPlayed(const IWorkshopObject& item) {
    return Preferences::GetString(PlayTimeKey(item), NeverPlayed);
}

std::optional<std::filesystem::path> LevelFile(const IWorkshopObject& item) {
    const std::filesystem::path file = item.DataPath() / WorkshopLevelFile;
    // With an empty folder path the joined path would be relative to the working directory, hence
    // the check.
    return !item.DataPath().empty() && Files::Exists(file) ? std::optional(file) : std::nullopt;
}

// Tells a level that can never load from one that has not arrived, so LoadLevel need not wait out
// its limit. An empty path counts as not arrived.
bool LevelFileIsUnusable(const IWorkshopObject& item) {
    namespace fs = std::filesystem;
    if (item.DataPath().empty())
        return false;
    std::error_code unknown;
    if (fs::exists(item.DataPath(), unknown) && !fs::is_directory(item.DataPath(), unknown))
        return true;
    const fs::path file = item.DataPath() / WorkshopLevelFile;
    // symlink_status does not follow links, so a link to nothing counts as present and therefore
    // unusable.
    return fs::symlink_status(file, unknown).type() != fs::file_type::not_found && !Files::Exists(file);
}

Routine LoadLevel(WorkshopObjectRef level, Handle<SceneObject> loader) {
    const std::time_t now = Clock::UnixTime();
    // Fixed-width fields from the year down to the second sort as text in order of time:
    // "09:59:59" comes before "10:00:00".
    PersistentData::SetString(PlayTimeKey(*level), fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(now)));
    PersistentData::Save();
    loader->SetActive(true);

    const float deadline = Clock::RealTime() + LongestWait;
    while (!LevelFile(*level) && !LevelFileIsUnusable(*level) && Clock::RealTime() <= deadline)
        co_await NextFrame();
    // Looked up again after the loop, so a file that arrives just at the deadline is still played.
    const auto file = LevelFile(*level);
    if (!file && LevelFileIsUnusable(*level)) {
        Log::Error("The workshop level cannot be played: {} is no file",
                   (level->DataPath() / WorkshopLevelFile).string());
        ToastUtils::showToast(FrontEndTexts::BrokenLevel);
    } else if (!file) {
        Log::Error("The workshop level {} did not arrive within {:.0f} s", level->Id(), LongestWait);
        ToastUtils::showToast(FrontEndTexts::LevelNotArrived);
    }
    const LevelBytes bytes = file ? ReadPlayable(*level) : nullptr;
    if (!bytes) {
        loader->SetActive(false);
        co_return;
    }
    // If the loader is destroyed before the name comes, the level is not started.
    level->Author()->GetName(loader->WhileAlive([id = level->Id(), bytes](const std::string& author) {
        LevelLoader::LoadGame({.WorkshopId = id, .SavedLevel = bytes, .Name = author});
    }));
}

}
