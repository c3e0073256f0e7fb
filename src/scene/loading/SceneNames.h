// The scenes of the game.
#pragma once

namespace Branwick::inline Client::SceneNames {

inline constexpr const char* Consent = "Consent";
inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* LevelSelector = "LevelSelector";
inline constexpr const char* WorkshopPreloader = "WorkshopPreloader";
inline constexpr const char* LevelLoader = "LevelLoader";
inline constexpr const char* Prefabs = "Prefabs";
/// One scene serves playing, play-testing and editing.
inline constexpr const char* Game = "Editor";

}
