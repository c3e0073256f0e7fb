// The level's ground: a level for each vertex and a texture for each cell. Cell (x, y) covers world x..x + 1 and z =
// y..y + 1; its index is x + y * Width, and that of vertex (x, y) is x + y * (Width + 1).
#pragma once

#include "model_framework/Mirrorcast.h"

#include <vector>

namespace Branwick::inline Shared {

class TerrainModel : public ComplexModelProperty {
public:
    MODEL_RECORD(TerrainModel);

    static constexpr int DefaultWidth = 72;
    static constexpr int DefaultHeight = 72;
    static constexpr int DefaultCellCount = DefaultWidth * DefaultHeight;
    static constexpr float LevelHeight = 0.5f;  // world units per level

    ModelProperty<int> MODEL_FIELD(Width, DefaultWidth);
    ModelProperty<int> MODEL_FIELD(Height, DefaultHeight);
    ListModelProperty<int> MODEL_FIELD(Levels, std::vector<int>((DefaultWidth + 1) * (DefaultHeight + 1)));
    ListModelProperty<int> MODEL_FIELD(TextureIndices, std::vector<int>(DefaultCellCount));
    ModelProperty<int> MODEL_FIELD(RandomSeed);  // varies the terrain's mesh

    TerrainModel();

    void Set(const TerrainModel& other);
};

}
