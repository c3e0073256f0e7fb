#include "track_input/pointer/InputController.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/TutorialRestrictions.h"
#include "scene/terrain/TerrainObject.h"
#include "track_input/TrackTools.h"
#include "track_input/camera/Scroller.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/demolition/TerrainController.h"
#include "track_input/painter/RailsController.h"
#include "track_input/pointer/CursorController.h"

namespace Branwick::inline Client {
namespace {

constexpr LayerMask Clickable = MaskOf(Layers::Terrain) | MaskOf(Layers::LevelObjects);

struct Press {
    /// A widget may be gone by the time it is released, and the release must not fall through to the world.
    bool BeganInWorld = false;
    /// On a marker of the world and nothing else; a drag from there may still draw track.
    bool BeganOnMarker = false;
    Vec2 At;
    /// Until the press has clicked the terrain.
    bool IsChangeArrow = true;
} press;
Vec2 lastCursorPosition;
/// Where the cursor is taken to be instead of under the pointer, for one click.
std::optional<Vec2> aimedAt;
/// The level object that the pointer hovers over, looked for only when the pointer moves.
Handle<SceneObject> hovered;

const ResetOnShutdown reset{[] {
    lastCursorPosition = {};
    aimedAt.reset();
    hovered = {};
}};

bool HasPendingBatch() {
    return Game::Runtime().InterfaceRuntime.IsDestroying && LevelObjectController::DestroyCount() > 0;
}

/// Markers of productions, cities and trains float over the ground they stand for.
bool FloatsOverTheWorld(const SceneObject& object) {
    const GameCanvasVC& canvas = Game::GameCanvasVC();
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (above == canvas.ProductionsLayer.Get() || above == canvas.TrainsLayer.Get())
            return true;
    return false;
}

bool IsOnMarker(Vec2 position) {
    const std::vector<Widget*> hits = PointerRouter::WidgetsAt(position);
    return !hits.empty() &&
           std::ranges::all_of(hits, [](const Widget* hit) { return FloatsOverTheWorld(hit->Object()); });
}

/// Off the marker, or further than a tap's wobble: a finger on a small screen may draw a stroke or two within it.
bool IsDraggedOffTheMarker() {
    constexpr float Wobbles = 2;
    const Vec2 now = InputController::GetCursorPosition();
    return PointerRouter::IsDragging() &&
           (!IsOnMarker(now) || glm::distance(now, press.At) > Wobbles * PointerRouter::DragThreshold());
}

/// A press that began on the world goes on over the markers: a stroke that stopped at one would lay track, or mark
/// objects, short of where the pointer went. The interface's own buttons still hold it.
bool IsOnFixedButton(Vec2 position) {
    return std::ranges::any_of(PointerRouter::WidgetsAt(position), [](const Widget* hit) {
        return hit->Object().FindInParents<Button>() && !FloatsOverTheWorld(hit->Object());
    });
}

}

Vec2 InputController::GetCursorPosition() {
    if (aimedAt)
        return *aimedAt;
    if (!Pointer::Touches().empty())
        lastCursorPosition = Pointer::Touches().front().Position;
    else if (LevelLoader::IsEditing())
        lastCursorPosition = Pointer::LastPosition();
    return lastCursorPosition;
}

Vector2I InputController::GetCursorOnTerrain() {
    const std::optional<RayHit> hit = CastCursor(TerrainObject::LayerMask);
    return hit ? NearestCell(hit->Point) : Vector2I::Zero;
}

Ray InputController::CursorRay() {
    return CameraVC::Main().ScreenRay(GetCursorPosition());
}

std::optional<RayHit> InputController::CastCursor(LayerMask layers) {
    return CastRay(CursorRay(), Unlimited, layers);
}

Vector2I InputController::NearestCell(const Vec3& point) {
    return {RoundToInt(point.x - 0.5f), RoundToInt(point.z - 0.5f)};
}

bool InputController::RayInButtonCheck(Vec2 position) {
    return std::ranges::any_of(PointerRouter::WidgetsAt(position),
                               [](const Widget* hit) { return hit->Object().FindInParents<Button>(); });
}

bool InputController::IsOverInterface(Vec2 position) {
    return !PointerRouter::WidgetsAt(position).empty();
}

bool InputController::IsPointerInWorld() {
    return IsWorldPress() && !Hotkey::Suspend() && !IsOnFixedButton(GetCursorPosition());
}

bool InputController::IsWorldPress() {
    return press.BeganInWorld && (Pointer::IsHeld() || Pointer::WentUp());
}

bool InputController::IsClickArrowForSwitchArrowAction() {
    return Pointer::WentUp() && press.IsChangeArrow;
}

void InputController::OnWake() {
    press = {};
    hovered = {};
}

void InputController::OnUpdate() {
    if (Pointer::WentDown() || !Pointer::IsHeld())
        Scroller::CantZoom = Scroller::CantMove = false;
    if (Pointer::WentDown()) {
        const Vec2 at = GetCursorPosition();
        const bool isFree = !Hotkey::Suspend();
        press = {.BeganInWorld = isFree && !IsOverInterface(at), .BeganOnMarker = isFree && IsOnMarker(at), .At = at};
    }

    if (Pointer::WentUp())
        Release();
    else if (Pointer::IsHeld())
        Hold();

    if (Keyboard::WentUp(KeyCode::N))
        TrackTools::NextStepRequested.Raise();
    Hover();
}

void InputController::Hover() {
    const std::optional<Vec2> pointer = Pointer::Position();
    const Camera* camera = Camera::Main();
    if (!pointer || !camera || IsOverInterface(*pointer)) {
        hovered = {};
        return;
    }
    if (Pointer::Delta() == Vec2(0))
        return;

    const std::optional<RayHit> hit = CastRay(camera->ScreenRay(*pointer), Unlimited, Clickable);
    LevelObjectController* object = hit ? LevelObjectController::Of(hit->Target->Object()) : nullptr;
    if (!object) {
        hovered = {};
    } else if (hovered != &object->Object()) {
        hovered = object->Object();
        LevelObjectController::OnPointerEnter();
    }
}

void InputController::Hold() {
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    if (mode.IsBuildingRails)
        Scroller::IsDirty = false;
    if (mode.IsBuildingRails && press.BeganOnMarker && !press.BeganInWorld && IsDraggedOffTheMarker())
        return TakeOverFromMarker();
    if (mode.IsBuildingRails || (mode.IsDestroying && Clock::Frame() % 2 == 0))
        Click();
}

// A marker floats over the ground it stands for, often over the very track a player would draw from. A tap on it is
// the marker's own, however unsteady; once the press is dragged off it, it is the track tool's, and the stroke starts
// where the press landed, on the ground beneath the marker, not where the pointer has got to by then.
void InputController::TakeOverFromMarker() {
    PointerRouter::GiveUpPress();
    press.BeganInWorld = true;
    struct Aim {
        explicit Aim(Vec2 at) { aimedAt = at; }
        ~Aim() { aimedAt.reset(); }
        Aim(const Aim&) = delete;
        Aim& operator=(const Aim&) = delete;
    } const aim(press.At);
    Click();
}

void InputController::Release() {
    if (!HasPendingBatch())
        Click();
    // That click may have made the first mark.
    if (HasPendingBatch())
        LevelObjectController::DestoryBatch();
}

void InputController::Click() {
    if (!IsPointerInWorld() || IsRestricted())
        return;
    const std::optional<RayHit> hit = CastCursor(Clickable);
    if (!hit)
        return;

    SceneObject& target = hit->Target->Object();
    if (LevelObjectController* object = LevelObjectController::Of(target)) {
        CursorController::UpdateCursor();
        object->Click();
        // The track tool draws on the ground under the pointer, whatever stands over it: a bridge's ramp, a portal.
        if (Game::Runtime().InterfaceRuntime.IsBuildingRails)
            ClickRails();
    } else if (target.Find<TerrainObject>() && !HasPendingBatch()) {
        CursorController::UpdateCursor();
        ClickRails();
        target.FindOrAdd<TerrainController>().Click(std::exchange(press.IsChangeArrow, false));
    }
}

void InputController::ClickRails() {
    if (Pointer::Touches().size() != 1)
        return;
    RailsController::Instance().Click();
    ClickOnRailCellHandler.Raise();
}

bool InputController::IsRestricted() const {
    const auto* tutorial = Object().Find<TutorialRestrictions>();
    return tutorial &&
           tutorial->DropsWorldClick(GetCursorOnTerrain(), Game::Runtime().InterfaceRuntime.IsBuildingSpan());
}

}
