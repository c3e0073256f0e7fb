// Publishes the level that is open in the editor as a workshop item, with the user-made objects it uses as children.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/core/Event.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline LevelEditor::LevelPublisher {

/// Raised once at the end: the item's id, or 0 and the reason. Not when the level has been left meanwhile.
inline Event<std::uint64_t, const WorkshopError&> PublishResult;

/// Where the workshop takes an item's picture from.
std::filesystem::path PreviewFile();

/// To republish is to make a new item.
void Publish(bool republish);

}
