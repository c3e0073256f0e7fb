// The commands of the level editor. Objects that move or reshape the ground send some of them during play as well.
#pragma once

#include "game_state/model/ColorTrainsModel.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

#include <optional>
#include <string>
#include <vector>

namespace Branwick::inline Shared {

struct ChangeLevelObjectAction {
    std::string RuntimeId;
    std::optional<Vector2I> Cell;
    std::optional<Vec3> Offset;
    std::optional<float> Rotation;
    std::optional<float> Scale;
};

// A decompositor gets its outputs from Resources and its inputs from AdditionalResources. Any other production gets its
// output from the first of AdditionalResources and, if it has custom requirements, its inputs from Resources.
struct ChangeProductionRequirementsAction {
    std::string Id;
    std::vector<ResourceType> Resources;
    std::vector<ResourceType> AdditionalResources;
};

// Draws a new seed for the terrain's mesh.
struct RandomizeLevelAction {};

struct RenameLevelAction {
    std::string LevelName;
};

struct ResizeTerrainAction {
    int Size = 0;
    int OffsetX = 0;  // how far the old content moves east
    int OffsetY = 0;  // and north
};

struct SetBuildScheduleAction {
    int Index = 0;
    BuildScheduleItem Item;
};

struct SetGeneralSettingsAction {
    int InitialTrainCount = 0;
    int MaximumTrainCount = 0;
    int InitialTrainEpoch = 0;
    int MaximumTrainEpoch = 0;
};

struct SetQuestAction {
    std::string CityId;
    int Index = 0;
    int Count = 0;  // 0 or less removes the quest
    Shared::ResourceType ResourceType{};
};

struct SetRewardCoefficientAction {
    int Mask = 0;         // the bits of a pair of colours
    int Coefficient = 0;  // in tenths
};

struct SetTerrainLevelAction {
    struct LevelData {
        int X = 0;  // of a vertex
        int Y = 0;
        int Level = 0;
    };

    std::vector<LevelData> Level;
};

struct SetTerrainTextureAction {
    struct TextureData {
        int X = 0;  // of a cell
        int Y = 0;
        int TextureIndex = 0;
    };

    std::vector<TextureData> Texture;
};

}
