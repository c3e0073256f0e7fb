// Turns the user-made objects that the workshop lists into templates that a level can place.
#pragma once

#include "platform/core/Event.h"
#include "scene/objects/WorkshopLevelObject.h"

namespace Branwick::inline LevelEditor::WorkshopObjectsFetcher {

inline Event<const WorkshopError&> FetchResult;

/// Makes all of them anew, and raises FetchResult before it returns. Nothing happens without a workshop.
void Fetch();

/// Makes, loads and registers one. It is registered even if it does not load.
WorkshopLevelObject& AddWorkshopObject(std::uint64_t publishedFieldId, std::string title,
                                       std::shared_ptr<IWorkshopAuthor> authorId = nullptr);

}
