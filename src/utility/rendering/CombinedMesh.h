#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace Branwick::inline Keel {
class Batchable;

/// The meshes of many `Batchable` parts, moved into the world and drawn as one. It is rebuilt at most once a frame.
class CombinedMesh : public Component {
public:
    static constexpr int VertexBudget = 65000;

    /// Below zero when a single part is larger than the budget.
    int FreeVerticesCapacity() const { return _freeVerticesCapacity; }

    void AddBatchable(Batchable& batchable);
    void RemoveBatchable(Batchable& batchable);
    void UpdateBatchable(Batchable&) { _isModified = true; }

protected:
    void OnLateUpdate() override;

private:
    bool _isModified = false;
    std::vector<Handle<Batchable>> _batchables;
    int _freeVerticesCapacity = VertexBudget;
};

}  // namespace Branwick::inline Keel
