// A terrain with hills, a river bed and several kinds of ground, shown by the real replica but without a level.
#pragma once

#include "game_state/model/BWModel.h"
#include "scene/terrain/TerrainAtlas.h"
#include "scene/terrain/TerrainReplica.h"

#include <algorithm>
#include <cmath>

namespace Branwick {

// Uses the width for both axes, so the terrain has to be square.
inline void ShapeRollingCountry(TerrainModel& terrain) {
    const int width = terrain.Width.V();
    // Measures along y only, not the shortest way to the river. At x = 0 the middle of the river
    // is at y = 14.
    const auto fromRiver = [](float x, float y) { return std::abs(y - 0.55f * x - 14 - 4 * std::sin(x / 7)); };
    const auto level = [&](int x, int y) {
        const Vec2 at(x, y);
        // Two cones, of which the higher counts. The first drops one level every 2.2 cells from
        // 4.6, so its top is level 4, while the second only reaches 2.
        const float hills =
            std::max(4.6f - glm::distance(at, Vec2(24, 48)) / 2.2f, 2.9f - glm::distance(at, Vec2(52, 26)) / 2.6f);
        const float river = fromRiver(at.x, at.y);
        // The river is tested first and so cuts through the hills.
        return river < 1.2f ? -2 : river < 2.4f ? -1 : std::max(static_cast<int>(hills), 0);
    };
    const auto ground = [&](int x, int y) {
        if (fromRiver(static_cast<float>(x), static_cast<float>(y)) < 3.2f)
            return "sand";
        if (level(x, y) > 1)
            return level(x, y) > 3 ? "snow" : level(x, y) > 2 ? "rock" : "forest";
        return x > 28 && x < 37 && y > 14 && y < 21 ? "field_wheat" : "grass";
    };

    for (int y = 0; y <= width; ++y) {
        for (int x = 0; x <= width; ++x) {
            // Levels belong to corners and textures to cells: a width of 4 has 25 levels but 16
            // textures.
            terrain.Levels.SetAt(x + y * (width + 1), level(x, y));
            if (x < width && y < width)
                terrain.TextureIndices.SetAt(x + y * width, TerrainAtlas::Instance().IndexOf(ground(x, y)).value());
        }
    }
}

inline TerrainReplica& ShowTerrain(BWModel& model) {
    auto& replica = SceneObject::Create("TerrainReplica").Add<TerrainReplica>();
    static_cast<IReplicaView&>(replica).ReplicaAdded(model.TerrainModel, model);
    return replica;
}

}  // namespace Branwick
