// The tutorial of one campaign level. docs/tutorials.md describes the file they are read from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interface/tutorial/SceneEvents.h"
#include "interface/tutorial/steps/BaseTutorialStep.h"

namespace Branwick::inline UI {

struct TutorialConfig {
    std::string Season;
    int LevelNum = 0;
    bool HideHideUIButton = false;
    SceneEvents StartEvent;
    std::vector<std::unique_ptr<BaseTutorialStep>> Steps;

    /// Throws JsonError, also for a key that has no text.
    static std::vector<TutorialConfig> ReadAll(const Json& configs);
    /// The campaign's own.
    static std::vector<TutorialConfig> LoadAll();
};

}
