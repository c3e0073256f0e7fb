#pragma once

#include "platform/core/Event.h"
#include "scene/level/BWReplica.h"

#include <vector>

namespace Branwick::inline Client {
class TerrainObject;

/// Shows the terrain as square chunks, under a sun whose shadows are fitted to it. The ground's height at a point is
/// `TerrainModelUtils`' to say.
class TerrainReplica final : public BWReplica<TerrainModel> {
public:
    static constexpr int ChunkSize = 8;

    /// The ground has changed in the editor: whatever stands on it has to be placed again.
    static inline Event<BWModel&> GroundEdited;

    /// Row by row from the south-west.
    const std::vector<Handle<TerrainObject>>& Chunks() const { return _terrainChunks; }

protected:
    void ReplicaAdded(TerrainModel& terrain, BWModel& model) override;
    void PropertyChanged(TerrainModel& terrain, BWModel& model) override;
    void ReplicaRemoved(BWModel& model) override;

private:
    void RegenerateChunks(const TerrainModel& terrain);
    void KeepChunks(std::size_t count);
    void FitSun(const TerrainModel& terrain);

    std::vector<Handle<TerrainObject>> _terrainChunks;
};

}  // namespace Branwick::inline Client
