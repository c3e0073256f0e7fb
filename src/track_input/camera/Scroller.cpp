#include "track_input/camera/Scroller.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/InputManager.h"
#include "track_input/camera/MovableCamera.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

/// In pixels.
constexpr float DragThreshold = 10;
constexpr float SmallestPinch = 1.5f;
constexpr float LargestPinch = 200;
constexpr float ZoomPerPixel = 0.1f;

/// The camera takes the wheel in lines, as a text would; by single notches the way down is over fifty of them.
constexpr float LinesPerNotch = 3;
constexpr float CameraYaw = -45;

struct KeyStep {
    KeyCode Letter;
    /// The hotkey that the settings offer for the way, with its two keys as they come.
    const char* Hotkey;
    KeyCode Arrow;
    /// How the ground moves in each frame, with x to the screen's right and z up the screen.
    Vec3 OnScreen;
};

constexpr KeyStep KeySteps[] = {{KeyCode::W, "Up", KeyCode::UpArrow, {0, 0, -0.1f}},
                                {KeyCode::D, "Right", KeyCode::RightArrow, {-0.1f, 0, 0}},
                                {KeyCode::A, "Left", KeyCode::LeftArrow, {0.1f, 0, 0}},
                                {KeyCode::S, "Down", KeyCode::DownArrow, {0, 0, 0.1f}}};

/// The buttons that pan wherever they press, whatever tool the left one holds.
constexpr MouseButton PanButtons[] = {MouseButton::Right, MouseButton::Middle};

Vec2 lastCursorPosition;
Vec3 lastCursorInWorld;

}

Scroller::Scroller(MovableCamera& camera) : _movableCamera(camera) {}

Vec2 Scroller::LastCursorPosition() {
    return lastCursorPosition;
}

Vec3 Scroller::LastCursorInWorld() {
    return lastCursorInWorld;
}

void Scroller::SetCursorPosition(Vec2 position) {
    lastCursorPosition = position;
    // At no depth, every point of the screen is the camera's own.
    lastCursorInWorld = CameraVC::Main().Object().Position();
}

Vec3 Scroller::GetWorldPosition(Vec2 screenPosition) {
    return MovableCamera::GroundAt(screenPosition).value_or(Vec3());
}

void Scroller::OnStart() {
    SetCursorPosition({});
}

void Scroller::OnDestroy() {
    IsDirty = CantZoom = CantMove = false;
}

void Scroller::OnUpdate() {
    FollowPointer();
    PanByOtherButtons();
    if (!Keyboard::TextEntryCaret())
        ReadKeys();
    if (Pointer::Wheel().y != 0 && !InputController::IsOverInterface(Pointer::LastPosition()))
        _movableCamera->Object().Get<CameraVC>().OnScroll(Pointer::Wheel() * LinesPerNotch);
}

void Scroller::FollowPointer() {
    if (Pointer::WentDown() && InputController::IsWorldPress())
        _pressedAt = Pointer::LastPosition();

    if (Pointer::WentUp()) {
        IsDirty = _state != CameraState::Idle;
        if (!IsDirty)
            SetCursorPosition(InputController::GetCursorPosition());
        _state = CameraState::Idle;
        _pressedAt.reset();
        return;
    }

    const auto isMoving = [](const Touch& touch) { return touch.Delta != Vec2(); };
    if (!_pressedAt || std::ranges::none_of(Pointer::Touches(), isMoving) ||
        Game::Runtime().LevelEditorRuntime.DraggingGizmo)
        return;
    // In a pinch the first finger may well stay where it is.
    if (_state == CameraState::Idle &&
        (Pointer::Touches().size() > 1 || glm::distance(*_pressedAt, Pointer::LastPosition()) > DragThreshold))
        BeginDrag();
    if (_state != CameraState::Idle && !Game::Runtime().InterfaceRuntime.IsDestroying)
        Drag();
}

void Scroller::BeginDrag() {
    IsDirty = true;
    _state = Pointer::Touches().size() < 2 ? CameraState::Move : CameraState::Zoom;
    // The ground that was pressed, not the ground under the finger once it has passed the threshold: on a slow frame
    // a quick drag is already far from its start when it is first seen, and that part of it would be lost.
    _oldTouch = MovableCamera::GroundAt(*_pressedAt);
}

void Scroller::Drag() {
    if (_state == CameraState::Zoom && !CantZoom && Pointer::Touches().size() > 1)
        Pinch();
    if (_state != CameraState::Move || CantMove || !_oldTouch)
        return;
    // The finger is followed on the level of the ground it grabbed. Measured on the terrain itself, the map would jump
    // each time the finger passed over a bank or a cliff, and the grabbed ground would slip from under it.
    const Ray ray = CameraVC::Main().ScreenRay(Pointer::Touches().front().Position);
    if (const std::optional<float> distance = Plane::Through(*_oldTouch, Axis::Up).Intersect(ray)) {
        _movableCamera->Move((ray.PointAt(*distance) - *_oldTouch) * Vec3(1, 0, 1), false);
        IsDirty = true;
    }
}

void Scroller::Pinch() {
    const Touch& a = Pointer::Touches()[0];
    const Touch& b = Pointer::Touches()[1];
    const float spread =
        glm::distance(a.Position, b.Position) - glm::distance(a.Position - a.Delta, b.Position - b.Delta);
    const float step = std::clamp(std::abs(spread), SmallestPinch, LargestPinch);
    _movableCamera->Zoom((spread < 0 ? -step : step) * ZoomPerPixel);
}

void Scroller::PanByOtherButtons() {
    for (const MouseButton button : PanButtons)
        if (Pointer::WentDown(button) && !_panButton && !InputController::IsOverInterface(Pointer::LastPosition())) {
            _panButton = button;
            _panGrab = MovableCamera::GroundAt(Pointer::LastPosition());
        }
    if (!_panButton)
        return;
    if (!Pointer::IsHeld(*_panButton)) {
        _panButton.reset();
        return;
    }
    if (!_panGrab || CantMove || Pointer::Delta() == Vec2())
        return;
    const Ray ray = CameraVC::Main().ScreenRay(Pointer::LastPosition());
    if (const std::optional<float> distance = Plane::Through(*_panGrab, Axis::Up).Intersect(ray))
        _movableCamera->Move((ray.PointAt(*distance) - *_panGrab) * Vec3(1, 0, 1), false);
}

void Scroller::ReadKeys() {
    if (Keyboard::TextEntryCaret())
        return;
    for (const auto& [key, hotkey, arrow, onScreen] : KeySteps) {
        if (Keyboard::IsHeld(key) || InputManager::GetKey(hotkey, arrow, key)) {
            const Vec3 step = FromEuler({0, CameraYaw, 0}) * onScreen;
            Log::Debug("({}, {}, {})", step.x, step.y, step.z);
            _movableCamera->Move(step, false);
        }
    }
}

}
