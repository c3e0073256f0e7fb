// Makes a special object act when the level's mechanic triggers it: it plays the effect in the scene and turns it into
// changes of the model. docs/templates.md lists the kinds and what their numbers mean.
#pragma once

#include <vector>

#include "game_state/Fwd.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/animation/ClipPlayer.h"
#include "scene/objects/Markers.h"
#include "scene/templates/Templates.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class ActivityIconVC;
class DrawbridgeVC;
class LevelObjectReplica;

class LevelObjectActivator final : public Component {
public:
    /// The seconds of a move for templates with a custom duration. The dam mechanic sets it.
    static inline float CustomDuration = 0;

    explicit LevelObjectActivator(const ActivatorTemplate& source) : _source(source) {}

    /// Once for each object that this copy shows. Triggers that come before it are not heard.
    void Init(const LevelObjectModel& model, LevelObjectReplica& replica);
    void Activate();
    void Deactivate();
    /// The copy is about to go back to the pool.
    void Retire();

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    using Cells = std::vector<Vector2I>;

    /// Fills the fields from ";"-separated numbers, up to the first that is missing or bad.
    void ReadArguments(std::initializer_list<float*> fields) const;
    Cells Footprint() const;
    void ShowMeshOnlyInEditor() const;
    void PlayClip(int index);
    void StartSound();
    void StopSound();
    static Routine LevelSeconds(float duration);
    static void ClearTrack(const Cells& cells);
    static void Reflood();
    static bool ShowsBuildingGrid();

    void InitMove();
    void InitHidden();
    void InitMeteorite();
    void InitBuildStation();
    void DoStopAnimation();
    void DoBuildStation();
    RoutineHandle DoMove(Vec3 delta, bool unFlood);
    Routine Move(Vec3 delta, float duration, bool unFlood);
    Routine RefloodOnceLowered();
    Routine Hidden();
    Routine Icon();

    // The kinds that go on in cycles once they are triggered.
    void StartCycle(Routine cycle);
    Cells CellsBelowOwnCorner() const;
    Routine Fog(Cells cells);
    Routine Meteorite(Cells cells);
    Routine InitDrawbridgeLater();
    Routine Drawbridge();
    Routine DrawbridgePhase(bool open);

    // The kinds that reshape the ground.
    void InitBreakGround();
    void InitRaiseGround();
    void DoBreakGround();
    Routine BreakGround();
    Routine RaiseGround();

    const ActivatorTemplate& _source;
    Handle<ClipPlayer> _animation;
    Handle<SoundPlayer> _audioSource;

    std::shared_ptr<LevelObjectModel> _model;
    Handle<LevelObjectReplica> _replica;
    /// These two start as the template's, and follow the object's arguments and its reversals.
    float _duration = 0;
    Vec3 _delta{0};
    int _clipIndex = 0;
    RoutineHandle _cycle;
    /// The region of ground that is reshaped, in the order its cells joined.
    Cells _cells;
    std::vector<Handle<ActivityIconVC>> _icons;
    PooledMarker<DrawbridgeVC> _drawbridgeVC;
    /// The low and the high end.
    Cells _drawbirgeCells;
};

}
