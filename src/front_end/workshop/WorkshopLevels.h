// What every list of workshop levels needs to know of an item, and how one is started.
#pragma once

#include <optional>

#include "platform/core/SceneObject.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Menu::WorkshopLevels {

WorkshopObjectList LevelsAmong(WorkshopObjectList items);
bool IsFeatured(const IWorkshopObject& item);
bool HasResult(const IWorkshopObject& item);
/// A time before any level was played.
inline constexpr std::string_view NeverPlayed = "2000-01-01T00:00:00";
/// When it was last started on this device, as a text that sorts by time; `NeverPlayed` for never.
std::string LastPlayed(const IWorkshopObject& item);
/// None until it is on the device.
std::optional<std::filesystem::path> LevelFile(const IWorkshopObject& item);
/// Whether something other than a folder stands where the item's files belong, or something other than a file where
/// its level belongs, such as a named pipe: no level will come there.
bool LevelFileIsUnusable(const IWorkshopObject& item);

/// Plays a subscribed level once its file has arrived, showing the loader meanwhile. When the file does not come, it
/// hides the loader again, starts nothing and tells the player; when it is no level, or something unusable is in its
/// place, it does so at once.
Routine LoadLevel(WorkshopObjectRef level, Handle<SceneObject> loader);

}
