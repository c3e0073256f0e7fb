// How workshop items are told apart, and what a level's item holds.
#pragma once

namespace Branwick::inline Client {

namespace WorkshopTag {
inline constexpr const char* Level = "level";
inline constexpr const char* Featured = "featured";
inline constexpr const char* LevelObject = "levelobject";
inline constexpr const char* Small = "small";
inline constexpr const char* Large = "large";
inline constexpr const char* Medium = "medium";
inline constexpr const char* ColorTrains = "colour trains";
}

inline constexpr const char* WorkshopLevelFile = "bw2level.bytes";

}
