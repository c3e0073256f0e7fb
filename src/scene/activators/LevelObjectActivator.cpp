/*
 * Runs a special object's effect in steps: Init puts the object into its state before the trigger,
 * Activate starts the effect of its kind, and Retire lets go of the model, so that Activate does
 * nothing until the next Init. Effects that take time are routines, and changes of the object's
 * offset and of the track are sent as actions instead of being written to the model here. Moves
 * share one path, from DoMove to Move, which also floods the land anew on the way where the object
 * calls for it.
 */
#include "scene/activators/LevelObjectActivator.h"

#include "game_state/GameCaches.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/render/MeshRenderer.h"
#include "scene/canvas/ActivityIconVC.h"
#include "scene/canvas/DrawbridgeVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/GamePace.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/terrain/WaterObject.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline Client {

namespace {

using Kind = LevelObjectActivatorType;

constexpr Vec3 BurialDepth{0, 10, 0};
/// The track must stay in sight under the glow of a meteorite shower.
constexpr float ShowerGlowOpacity = 0.68f;

const ResetOnShutdown reset{[] { LevelObjectActivator::CustomDuration = 0; }};

void SetOffset(const LevelObjectModel& object, const Vec3& offset) {
    Game::ActionSender().SendAction(ChangeLevelObjectAction{.RuntimeId = object.Id.V(), .Offset = offset});
}

}

void LevelObjectActivator::Init(const LevelObjectModel& model, LevelObjectReplica& replica) {
    _model = Game::Model().LevelObjectsModel.Objects.Share(model.Id.V());
    _replica = replica;
    _duration = _source.Duration;
    _delta = _source.Delta;
    // A pooled copy is initialised again for another object, whose sequence must begin at the
    // first clip.
    _clipIndex = 0;

    switch (_source.Type) {
        case Kind::StartAnimation:
        case Kind::AnimationSequence: DoStopAnimation(); break;
        case Kind::Move:
            // Read before InitMove, which lowers the object by _delta. With the arguments 4;x the
            // height becomes 4 and the duration keeps the template's value, as do the other two
            // axes.
            ReadArguments({&_delta.y, &_duration});
            InitMove();
            break;
        case Kind::Fog: InitMove(); break;
        case Kind::Hidden: InitHidden(); break;
        case Kind::Meteorite: InitMeteorite(); break;
        case Kind::Icon: ShowMeshOnlyInEditor(); break;
        case Kind::BuildStation: InitBuildStation(); break;
        case Kind::BreakGround: InitBreakGround(); break;
        case Kind::RaiseGround: InitRaiseGround(); break;
        case Kind::Drawbridge:
            DoStopAnimation();
            StartRoutine(InitDrawbridgeLater());
            break;
    }
    StopSound();
}

void LevelObjectActivator::Activate() {
    if (!_model)
        return;
    switch (_source.Type) {
        case Kind::StartAnimation: PlayClip(0); break;
        // The first trigger plays clip 0 and the second clip 1; with two clips, later ones play
        // clip 1 again.
        case Kind::AnimationSequence: PlayClip(_clipIndex++); break;
        case Kind::Move: DoMove(_delta, true); break;
        case Kind::Fog: StartCycle(Fog(CellsBelowOwnCorner())); break;
        case Kind::Hidden: StartRoutine(Hidden()); break;
        case Kind::Meteorite: StartCycle(Meteorite(CellsBelowOwnCorner())); break;
        case Kind::Icon: StartRoutine(Icon()); break;
        case Kind::BuildStation: DoBuildStation(); break;
        case Kind::BreakGround: DoBreakGround(); break;
        case Kind::RaiseGround: StartRoutine(RaiseGround()); break;
        case Kind::Drawbridge: StartCycle(Drawbridge()); break;
    }
    StartSound();
}

void LevelObjectActivator::Deactivate() {
    // Other kinds keep their pose, and moves and cycles already started run on; just the sound
    // ends for them.
    if (_source.Type == Kind::StartAnimation)
        DoStopAnimation();
    StopSound();
}

void LevelObjectActivator::Retire() {
    _model.reset();
    _cells.clear();
    _drawbridgeVC.Release();
    for (Handle<ActivityIconVC>& icon : std::exchange(_icons, {}))
        Pool::Release(icon);
}

void LevelObjectActivator::OnWake() {
    // Apart from the object's own running sound, if it has one.
    if (!_source.Sounds.empty())
        _audioSource = Object().CreateChild("ActivationSound").Add<SoundPlayer>();

    // A production's machinery is not this component's to touch.
    if (_source.Type != Kind::BuildStation)
        _animation = Object().Find<ClipPlayer>();
    if (_animation)
        _animation->Sample();
}

void LevelObjectActivator::OnUpdate() {
    if (_audioSource)
        if (const float pitch = _audioSource->IsPlaying() ? GamePace::Pitch() : 0; pitch != _audioSource->Pitch())
            _audioSource->SetPitch(pitch);

    // Level time runs faster than the clock by this much, and a bolt must strike when its crater appears.
    if (_animation)
        _animation->Speed = GamePace::Speed();

    // Nobody is told, so the sequence does not hear of it as a deactivation.
    if (_source.Type == Kind::AnimationSequence && _model && _model->SpecialObjectTriggered.V()) {
        const UpdateWindow window(Game::Model());
        _model->SpecialObjectTriggered.SetV(false);
    }
}

void LevelObjectActivator::OnLateUpdate() {
    _drawbridgeVC.Pin(Object().Position() + MarkerLift);
}

void LevelObjectActivator::ReadArguments(std::initializer_list<float*> fields) const {
    const auto arguments = Split(_model->ActiveObjectArgs.V(), ';');
    for (size_t i = 0; i < fields.size() && i < arguments.size(); ++i) {
        const std::optional<float> number = ParseFloat(arguments[i]);
        if (!number)
            return;
        *fields.begin()[i] = *number;
    }
}

LevelObjectActivator::Cells LevelObjectActivator::Footprint() const {
    return LevelObjectModelUtils::GetAffectedCells(*_model, _replica->LevelObject()->Parameters(),
                                                   Game::Model().TerrainModel);
}

void LevelObjectActivator::ShowMeshOnlyInEditor() const {
    if (auto* marker = Object().Find<MeshRenderer>())
        marker->SetEnabled(LevelLoader::IsEditing());
}

// Past the end, the last clip repeats.
void LevelObjectActivator::PlayClip(int index) {
    if (!_animation || _animation->Clips().empty())
        return;
    const std::vector<ClipRef>& clips = _animation->Clips();
    _animation->SetClip(clips[std::min(static_cast<size_t>(index), clips.size() - 1)]);
    _animation->Play();
}

void LevelObjectActivator::DoStopAnimation() {
    if (!_animation || _animation->Clips().empty())
        return;
    _animation->SetClip(_animation->Clips().front());
    _animation->Sample();
}

void LevelObjectActivator::StartSound() {
    if (!_audioSource)
        return;
    // OnWake makes the player only when there are sounds, so the range here is not empty.
    const SoundRef clip = SoundClip::Load(_source.Sounds[Random::Range(0, static_cast<int>(_source.Sounds.size()))]);
    // A station that is still a construction site is switched off, and its own player with it.
    if (!_audioSource->IsLive())
        return Game::SoundSource().PlayOnce(clip);
    _audioSource->SetClip(clip);
    // OnUpdate holds an idle player at pitch 0, so the pitch must be restored before it starts.
    _audioSource->SetPitch(GamePace::Pitch());
    _audioSource->Play();
}

void LevelObjectActivator::StopSound() {
    if (_audioSource)
        _audioSource->Stop();
}

// Waits at least one frame even for a duration of 0, so a cycle built on it still gives way to the
// rest of the game. Level time, not the clock, decides the end.
Routine LevelObjectActivator::LevelSeconds(float duration) {
    const float end = Game::Model().GeneralModel.LevelTime() + duration;
    do
        co_await NextFrame();
    while (Game::Model().GeneralModel.LevelTime() < end);
}

void LevelObjectActivator::ClearTrack(const Cells& cells) {
    SetRailsAction clearing;
    for (const Vector2I cell : cells) {
        // Closes the cell to building as well as clearing it, so that no track is laid where the
        // object now stands.
        GameCaches::SetNotBuildable(TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
        clearing.Rails.push_back({.X = cell.X, .Y = cell.Y});
    }
    Game::ActionSender().SendAction(clearing);
}

// Not from inside a notification, whose remaining views would lose the change marks.
void LevelObjectActivator::Reflood() {
    {
        // The braces close the window before the change is sent out.
        const UpdateWindow window(Game::Model());
        LevelObjectModelUtils::RecalculateFloodedCells(Game::Model(), Game::Controller());
    }
    Game::Controller().SendModelChange();
    if (ShowsBuildingGrid()) {
        RailsRuntime::ClearHighlights(/*silent=*/true);
        RailsRuntime::ShowBuildingGrid(false);
    }
}

bool LevelObjectActivator::ShowsBuildingGrid() {
    const GameRuntime& runtime = Game::Runtime();
    const auto& stroke = runtime.RailsRuntime.CurrentPath;
    // Once a stroke has two or more cells this is false, and Reflood leaves its highlights alone.
    return runtime.InterfaceRuntime.IsBuildingRails && !(stroke && stroke->size() >= 2);
}

// What is going to rise starts lowered by as much.
void LevelObjectActivator::InitMove() {
    // From offset 0 with a _delta.y of 3, the object waits at -3, and the move brings it back to
    // 0, where it was placed. Objects that sink, and those in the editor, stay put.
    if (LevelLoader::IsEditing() || _delta.y <= 0)
        return;
    SetOffset(*_model, _model->Offset.V() - _delta);
    if (_replica->LevelObject()->Parameters().RailsRestrictedUderSurface)
        StartRoutine(RefloodOnceLowered());
}

// The level's start floods the land from where the water was placed, before the action above is handled.
Routine LevelObjectActivator::RefloodOnceLowered() {
    // Has to be read before the lowering is handled, or the wait would compare the lowered offset
    // with itself. InitMove starts this only for a positive _delta.y, so the offset does change.
    const Vec3 placed = _model->Offset.V();
    co_await While([&] { return _model->Offset.V() == placed; });
    Reflood();
}

void LevelObjectActivator::InitHidden() {
    InitMove();
    // Track may be laid here while the object is hidden; Hidden clears it and closes the cells
    // once the object has risen.
    for (const Vector2I cell : Footprint())
        GameCaches::SetBuildable(TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
}

void LevelObjectActivator::InitMeteorite() {
    InitMove();
    Object().Get<WaterObject>().Build({});
    MeshRenderer& renderer = Object().Get<MeshRenderer>();
    renderer.Tint = renderer.Tint.V().WithAlpha(ShowerGlowOpacity);
}

void LevelObjectActivator::InitBuildStation() {
    if (LevelLoader::IsEditing())
        return;
    SetOffset(*_model, _model->Offset.V() - BurialDepth);
    _replica->SetBuried(true);
}

void LevelObjectActivator::DoBuildStation() {
    // An absolute offset, not a step: a station buried from 0 to -10 comes up at once, with no
    // move in between.
    SetOffset(*_model, Vec3(0));
    Game::ActionSender().SendAction(BuildProductionAction{.ProductionId = _model->Id.V()});
    _replica->SetBuried(false);
}

RoutineHandle LevelObjectActivator::DoMove(Vec3 delta, bool unFlood) {
    // Read at the start of each move, so a new value holds for the next move and not for one under
    // way.
    if (_source.CustomDuration)
        _duration = CustomDuration;
    return StartRoutine(
        Move(delta, _duration, unFlood && _replica->LevelObject()->Parameters().RailsRestrictedUderSurface));
}

Routine LevelObjectActivator::Move(Vec3 delta, float duration, bool unFlood) {
    const Vec3 start = _model->Offset.V();
    // Water floods anew for each unit that it has moved.
    const float longest = std::max({std::abs(delta.x), std::abs(delta.y), std::abs(delta.z)});
    // With a longest axis of 3, step is 1/3: the land floods just after 1/3 and 2/3 of the way and
    // at the end. A move of one unit or less floods only at the end. One call floods once at most,
    // even if a long frame passed two marks.
    const float step = longest > 0 ? 1 / longest : 1;
    float due = step;
    const auto advance = [&](float t) {
        SetOffset(*_model, start + delta * Clamp01(t));
        if (t >= 1 || t > due) {
            due += step;
            if (unFlood)
                Reflood();
        }
    };

    if (duration > 0) {
        co_await Tweener(duration, [&](float t) { advance(t); });
    } else {
        // Out of the notification that brought the trigger, so that the action is handled before the flood.
        co_await NextFrame();
        advance(1);
    }
    // Changed after the move, so the next trigger takes the object back: up 3 now, down 3 then.
    if (_source.WithReverse)
        _delta = -_delta;
}

Routine LevelObjectActivator::Hidden() {
    // The object must have risen before the track goes, so the move is awaited and the footprint
    // taken after it.
    co_await DoMove(_delta, false);
    if (const Cells cells = Footprint(); !cells.empty())
        ClearTrack(cells);
}

Routine LevelObjectActivator::Icon() {
    const Handle<ActivityIconVC> icon = Pool::Instantiate<ActivityIconVC>(*Game::Prefabs().UI.ActivityIconVC);
    // Listed while it counts down, so that Retire can release it if the copy goes back to the pool
    // first.
    _icons.push_back(icon);
    Routine countdown = icon->Activate(_duration, _source.Icon, Object());
    co_await std::move(countdown);
    std::erase(_icons, icon);
}

}
