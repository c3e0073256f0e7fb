// The state of the level editor's tools.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model_framework/view/AbstractMonitoredTree.h"
#include "platform/core/Handle.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class LevelObject;

class LevelEditorRuntime final : public AbstractMonitoredTree {
public:
    enum class LevelEditorStateMode {
        None,
        ChangeLevel,
        SetLevel,
        Paint,
        Objects,
        Rails,
        Settings,
        OpenLevel,
        WorkshopObjects
    };
    enum class LevelEditorStateBrushShape { Circle, Square };

    static constexpr int MinBrushSize = 0;
    static constexpr int MaxBrushSize = 8;
    /// The mode in which a level opens in the editor; it outlives the level.
    static inline LevelEditorStateMode LastMode = LevelEditorStateMode::Objects;

    explicit LevelEditorRuntime(AbstractMonitoredTree* parent) : AbstractMonitoredTree(parent) {}

    LevelEditorStateMode Mode = LevelEditorStateMode::None;
    LevelEditorStateBrushShape BrushShape = LevelEditorStateBrushShape::Circle;
    int BrushSize = 2;
    bool KeepAltitudes = true;
    int TargetLevel = 0;
    int TextureIndex = 0;
    /// The id of the template being placed.
    std::optional<std::string> PlacingLevelObject;
    Handle<LevelObject> SelectedLevelObject;
    bool DraggingGizmo = false;
    /// Vertices, or cells in the modes whose markers are centred.
    std::vector<Vector2I> SelectedVertices;
    bool BuildingBridge = false;
    bool BuildingTunnel = false;
};

using LevelEditorStateMode = LevelEditorRuntime::LevelEditorStateMode;
using LevelEditorStateBrushShape = LevelEditorRuntime::LevelEditorStateBrushShape;

namespace LevelEditorRuntimeUtils {

/// Whether the editor's tool works on cells rather than vertices.
inline bool AreMarkersCentered(const LevelEditorRuntime& runtime) {
    using enum LevelEditorRuntime::LevelEditorStateMode;
    return runtime.Mode == Paint || runtime.Mode == Objects || runtime.Mode == Rails;
}

}

}
