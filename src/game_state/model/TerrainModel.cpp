#include "game_state/model/TerrainModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

TerrainModel::TerrainModel() = default;

void TerrainModel::Set(const TerrainModel& other) {
    // A changed width makes the scene cut the terrain into chunks anew.
    if (Width.V() != other.Width.V())
        Width.Set(other.Width);
    Height.Set(other.Height);
    SetList(Levels, other.Levels);
    SetList(TextureIndices, other.TextureIndices);
    RandomSeed.Set(other.RandomSeed);
}

}
