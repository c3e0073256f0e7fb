// What a tutorial can have the scene do, when it starts or as one of its steps.
#pragma once

#include <string_view>
#include <vector>

#include "platform/io/Json.h"

namespace Branwick::inline UI {

enum class SceneEvent { ShowMoveSlider, HideMoveSlider, ShowHideUIButton };
using SceneEvents = std::vector<SceneEvent>;

inline SceneEvents ReadSceneEvents(const Json& fields, std::string_view key) {
    SceneEvents events;
    for (const Json& name : fields.Items(key))
        events.push_back(name.AsOneOf<SceneEvent>({{"ShowMoveSlider", SceneEvent::ShowMoveSlider},
                                                   {"HideMoveSlider", SceneEvent::HideMoveSlider},
                                                   {"ShowHideUIButton", SceneEvent::ShowHideUIButton}}));
    return events;
}

}
