/*
 * Steers the camera by a target position, which input changes and UpdatePosition limits and eases
 * towards once a frame. UpdateFrustrum sets those limits: it finds the head, puts the camera there
 * and stores the frustum planes seen from it. Place records each position it sets in _placedAt, so
 * FollowOtherMovers can recognise movement from elsewhere and add it to the target. A flight takes
 * precedence over an endgame target, and either one replaces the easing for that frame.
 */
#include "scene/camera/CameraVC.h"

#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/render/LineRenderer.h"
#include "scene/Layers.h"
#include "scene/camera/CameraSettings.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "scene/settings/SettingsState.h"

#include <algorithm>

namespace Branwick::inline Client {
namespace {

constexpr float ZoomSpeed = 16;
constexpr float MoveSpeed = 2;
constexpr float ZoomPerLine = 4;
constexpr float ZoomPerButton = 800;
constexpr float GamepadZoomOut = -100;
constexpr float FineZoom = 0.1f;
/// Closer than this, the camera arrives: creeping on unseen would keep the scenery from being cached.
constexpr float ArrivalDistance = 0.01f;

// In terrain widths.
constexpr float EditorStepBack = 1;
constexpr float EditorStepLeft = 0.25f;
constexpr float PromotedStepBack = 0.075f;

#ifdef __APPLE__
constexpr bool PlatformReversesZoom = true;
#else
constexpr bool PlatformReversesZoom = false;
#endif

Handle<Camera> mainCamera;

const ResetOnShutdown reset{[] { CameraVC::SafeAreaCorners = CameraVC::SafeAreaCornersTrimmed = {}; }};

// Before there is a level, the default width lets the head be fitted all the same.
float TerrainWidth() {
    return static_cast<float>(Game::Instantinated() ? Game::Model().TerrainModel.Width.V()
                                                    : TerrainModel::DefaultWidth);
}

std::vector<Vec3> ObjectPositions() {
    std::vector<Vec3> positions;
    if (!Game::Instantinated())
        return positions;
    BWModel& model = Game::Model();
    // Objects whose prefab has no configuration are left out.
    for (const auto& [id, object] : model.LevelObjectsModel.Objects)
        if (const auto* parameters = Game::SynchronizedConfiguration().FindLevelObject(object.PrefabId.V()))
            positions.push_back(LevelObjectModelUtils::GetPosition(model.TerrainModel, *parameters, object.Cell.V(),
                                                                   object.Rotation.V(), object.Offset.V()));
    return positions;
}

LineRenderer& AddOutline(SceneObject& camera, std::string name, const Color& color) {
    auto& line = camera.CreateChild(std::move(name), false).Add<LineRenderer>();
    line.SharedMaterial()->AlwaysOnTop = true;
    line.Tint = color;
    line.Width = 0.22f;
    line.Closed = true;
    return line;
}

}  // namespace

CameraVC& CameraVC::Furnish(SceneObject& object) {
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = HeadView::FieldOfView;
    camera.Near = 1;
    camera.Layers = ~MaskOf(Layers::Preview);
    object.Add<CameraSettings>();
    // Added after the camera, which OnWake looks up on the same object.
    return object.Add<CameraVC>();
}

Camera& CameraVC::Main() {
    return *mainCamera;
}

bool CameraVC::IsCellOutsideSafeArea(Vector2I cell, bool trimmed) {
    return HeadView::IsOutside(trimmed ? SafeAreaCornersTrimmed : SafeAreaCorners, Vec2(cell.X, cell.Y));
}

void CameraVC::OnWake() {
    mainCamera = _camera = Object().Get<Camera>();
    _safeAreaRenderer = AddOutline(Object(), "SafeArea", Color::White().WithAlpha(0.9f));
    _outerAreaRenderer = AddOutline(Object(), "OuterArea", Color::Hex(0xffd45e, 0.7f));
}

void CameraVC::OnEnable() {
    _settingsChanged = SettingsState::OnSettingsChange.Subscribe([this] { SettingsChanged(); });
    SettingsChanged();
    WatchLevel();
}

void CameraVC::OnDisable() {
    _settingsChanged.Reset();
    _watch.Clear();
}

// The camera may have woken before the level was built.
void CameraVC::OnStart() {
    WatchLevel();
}

void CameraVC::WatchLevel() {
    // Both OnEnable and OnStart come here; without clearing, a change would be handled twice.
    _watch.Clear();
    if (Game::Instantinated()) {
        _watch.Add(Game::Model().TerrainModel.Width, [this] { UpdateFrustrum(); });
        _watch.Add(Game::Model().GeneralModel.LevelName, [this] { UpdateFrustrum(); });
    }
    UpdateFrustrum();
}

void CameraVC::SettingsChanged() {
    _invertZoom = PersistentData::GetInt("Options:InvertZoom", 0) == 1;
}

void CameraVC::OnUpdate() {
    if (_screenSize != Screen::Size())
        UpdateFrustrum();
    ReadKeys();

    if (_flight)
        Fly();
    else if (_target)
        Object().LookAt(_target->Position());
    else
        UpdatePosition();
}

void CameraVC::ReadKeys() {
    if (!Hotkey::Suspend()) {
        if (InputManager::GetKey("ZoomIn", KeyCode::Equals, KeyCode::None))
            Zoom(1);
        else if (InputManager::GetKey("ZoomOut", KeyCode::Minus, KeyCode::None))
            Zoom(-1);
        // One button goes both ways: in when the target is at the head, out when it is anywhere
        // below. The inversion option doesn't apply to it.
        if (Gamepad::WentDown("Zoom"))
            Zoom(_targetPosition.y >= _head.y ? TerrainWidth() / 3 : GamepadZoomOut, true);
    }

    if (!Keyboard::WentUp(KeyCode::Period))
        return;
    if (Keyboard::IsHeld(KeyCode::RightAlt)) {
        CinematicsMode();
        // Raised after the switch, so IsFlying tells the new state. If no flight could start, the
        // canvas stays wanted.
        CanvasWanted.Raise(!IsFlying());
    }
    if (Keyboard::IsHeld(KeyCode::LeftAlt))
        CinematicsMode();
}

void CameraVC::UpdateFrustrum() {
    _screenSize = Screen::Size();
    const float width = TerrainWidth();
    const HeadView outer = HeadView::Fit(width, HeadView::NarrowFrame, _camera->Aspect());
    const HeadView inner = HeadView::Fit(width, HeadView::WideFrame, _camera->Aspect());
    SafeAreaCorners = inner.SafeArea;
    SafeAreaCornersTrimmed = inner.TrimmedSafeArea;
    _outerAreaRenderer->Points.assign(outer.SafeArea.begin(), outer.SafeArea.end());
    _safeAreaRenderer->Points.assign(inner.SafeArea.begin(), inner.SafeArea.end());
    SetSafeAreaRendererActive(LevelLoader::IsEditing());

    const Vec3 forward = HeadView::Rotation() * Axis::Forward;
    _head = _gameHead = inner.Head;
    _wideHeadHeight = HeadView::Fit(width, HeadView::WideFrame, HeadView::WideFrame).Head.y;
    if (LevelLoader::IsEditing())
        _head -= (forward * EditorStepBack + HeadView::Right() * EditorStepLeft) * width;
    else if (LevelLoader::IsLPT())
        _head -= forward * PromotedStepBack * width;

    // The camera must stand at the head before its planes are read: KeepInsideHeadView uses them
    // as the head's view long after the camera has moved on.
    Place(_targetPosition = _head);
    _frustrumPlanes = _camera->FrustumPlanes();
}

void CameraVC::SetSafeAreaRendererActive(bool active) {
    _safeAreaRenderer->Object().SetActive(active);
    _outerAreaRenderer->Object().SetActive(active);
}

// With a wide head height of 50, a target at 25 gives 0.5. The lower bound keeps zooms from
// shrinking further below MinHeight.
float CameraVC::ZoomReach() const {
    return std::max(_targetPosition.y, MinHeight) / _wideHeadHeight;
}

void CameraVC::Zoom(float zoomDelta, bool ignorePlatformReverse) {
    FollowOtherMovers();
    float amount = (Keyboard::IsAltHeld() ? zoomDelta * FineZoom : zoomDelta) * ZoomReach();
    // The option and the platform's reversal cancel each other out.
    if (!ignorePlatformReverse && _invertZoom != PlatformReversesZoom)
        amount = -amount;

    if (const auto ground = GroundAtScreenCenter()) {
        Vec3 step = Normalized(*ground - _targetPosition) * amount;
        const float height = _targetPosition.y + step.y;
        const float allowed = std::min(std::max(height, MinHeight), _head.y);
        // Shortens the whole step, not just its height, so the zoom keeps its direction. From
        // height 20, a drop of 15 would end at 5; with a minimum of 10 the step is scaled by
        // 10/15. A level step can't be scaled this way and would divide by zero.
        if (allowed != height && step.y != 0)
            step *= (allowed - _targetPosition.y) / step.y;
        // At 60 frames a second this is about 0.27 of the step. The clamp keeps a frame longer
        // than 1/16 second from overshooting the height limits.
        _targetPosition += step * Clamp01(ZoomSpeed * Clock::RealDelta());
    }
    Moved.Raise();
}

void CameraVC::OnScroll(const Vec2& scrollDelta) {
    Zoom(scrollDelta.y * ZoomPerLine);
}

void CameraVC::ZoomIn() {
    Zoom(ZoomPerButton);
}

void CameraVC::ZoomOut() {
    Zoom(-ZoomPerButton);
}

void CameraVC::Move(const Vec3& delta) {
    // Brings _placedAt up to date. The target is then set from the current position, and an
    // outside movement still pending would be added to it a second time.
    FollowOtherMovers();
    _targetPosition = Object().Position() + 0.1f * delta;
}

void CameraVC::SetToInitialPosition() {
    // In the editor this lies below _head, so UpdatePosition leaves the height as it is.
    Place(_targetPosition = _gameHead);
    UpdatePosition();
}

void CameraVC::UpdatePosition() {
    FollowOtherMovers();
    _targetPosition.y = std::max(_targetPosition.y, MinHeight);
    // At the head's height or above, the only place allowed is the head itself.
    if (_targetPosition.y < _head.y)
        KeepInsideHeadView();
    else
        _targetPosition = _head;

    const Vec3 position = Object().Position();
    const bool arrives = glm::distance(position, _targetPosition) < ArrivalDistance;
    // At 60 frames a second each frame covers a thirtieth of the way left, which alone would never
    // quite get there.
    Place(arrives ? _targetPosition : Lerp(position, _targetPosition, MoveSpeed * Clock::RealDelta()));
    Moved.Raise();
}

void CameraVC::KeepInsideHeadView() {
    // In the order of the first four frustum planes. These directions are horizontal, so the
    // correction leaves the target's height alone.
    const std::array inwards = {HeadView::Right(), -HeadView::Right(), HeadView::Up(), -HeadView::Up()};
    Vec3 correction;
    for (std::size_t side = 0; side < inwards.size(); ++side)
        correction += inwards[side] * _frustrumPlanes[side].Intersect({_targetPosition, inwards[side]}).value_or(0);
    _targetPosition += correction;
}

void CameraVC::FollowOtherMovers() {
    // If the camera was put at x = 4 and is now at 6, the target moves by 2 as well. A second call
    // in the same frame adds nothing.
    _targetPosition += Object().Position() - _placedAt;
    _placedAt = Object().Position();
}

void CameraVC::Place(const Vec3& position) {
    Object().SetPosition(position);
    Object().SetRotation(HeadView::Rotation());
    // Read back from the object, so that the next difference compares positions obtained in the
    // same way.
    _placedAt = Object().Position();
}

std::optional<Vec3> CameraVC::GroundAtScreenCenter() const {
    const Ray ray = _camera->ViewportRay(Vec2(0.5f));
    const auto distance = Plane().Intersect(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void CameraVC::CinematicsMode() {
    if (_flight) {
        _flight.reset();
        return;
    }
    // The look-at path starts from what is in the middle of the screen, or from the first object
    // when no ground is there.
    if (const auto places = ObjectPositions(); !places.empty())
        _flight.emplace(Object().Position(), GroundAtScreenCenter().value_or(places.front()), places);
}

void CameraVC::Fly() {
    // Place also updates _placedAt, so the flight doesn't count as outside movement and the camera
    // later eases back to its old target. The head's rotation that it sets is replaced by the next
    // line.
    Place(_flight->Eye());
    Object().LookAt(_flight->LookAt());
    if (!_flight->Advance(Clock::RealDelta()))
        return;

    // The positions are read anew for each leg, so the tour follows objects that were added, moved
    // or removed.
    if (const auto places = ObjectPositions(); !places.empty()) {
        _flight->PlanNextLeg(places);
    } else {
        _flight.reset();
        // The flight may have begun with the canvas hidden, and no key press ends it here.
        CanvasWanted.Raise(true);
    }
}

}  // namespace Branwick::inline Client
