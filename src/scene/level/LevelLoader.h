// Holds the parameters of the current run and switches scenes into and out of a level. As a component it sits in the
// loading scene, which covers the screen until the game scene is ready.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "scene/level/GameRunParameters.h"

namespace Branwick::inline Client {

class LevelLoader final : public Component {
public:
    static constexpr std::string_view BundleWorkshop = "ws";

    static const GameRunParameters& CurrentParameters();
    static void SetCurrentParameters(GameRunParameters parameters);
    /// In the editor, and not play-testing.
    static bool IsEditing();
    /// Whether the run is a promoted workshop level.
    static bool IsLPT();

    static void LoadGame(GameRunParameters parameters);
    static void LoadLevelSelector();
    /// The main menu, with its workshop browser open.
    static void LoadWorkshop();

    /// Asks the next main menu to open its workshop browser; the menu clears it.
    static inline bool ShowWorkshop = false;
    /// The promotional banner fills it.
    static inline std::vector<std::uint64_t> PromoLevels;
    /// The game scene could not be built; the loading screen says so for a moment before the player is taken back.
    static inline Event<> LevelDidNotOpen;
    static constexpr float FailureShownFor = 2.5f;

protected:
    void OnStart() override;

private:
    Routine Load();
};

}
