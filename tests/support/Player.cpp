/*
 * Plays the user's part in a test: finds widgets by path, feeds mouse, touch and key events into
 * the input, and steps the game so that it can react. Clicks and drags are built from MoveTo,
 * PressAt and Release, which share the chosen device, the last position and whether it is down. A
 * click by path first scrolls its widget into view and throws if it is off the screen or covered,
 * so a test cannot press something that a user could not reach. Other functions look over the
 * whole interface for cut labels and misplaced controls.
 */
#include "support/Player.h"

#include <algorithm>

#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "support/RuntimeTest.h"

namespace Branwick::Player {
namespace {

Device device = Device::Mouse;
// Kept because a finger is lifted at a point, and Release is not given one.
Vec2 position;
bool isDown = false;

const ResetOnShutdown reset{[] {
    device = Device::Mouse;
    isDown = false;
}};

// The last name must be the object's own; the others must occur among its ancestors in the same
// order, with gaps allowed. "Menu/Play" thus matches Menu/Panel/Play, but not a Play outside any
// Menu.
bool Matches(const SceneObject& object, std::vector<std::string> names) {
    if (object.Name() != names.back())
        return false;
    for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent())
        if (above->Name() == names.back())
            names.pop_back();
    return names.empty();
}

void ScrollTo(const SceneObject& widget) {
    const auto* view = widget.FindInParents<ScrollView>();
    // The centre is measured afresh on each turn, because the wheel moves the content and steps a
    // frame. After 500 turns it gives up without an error and leaves it to the caller to notice.
    for (int turns = 0; view && turns < 500; ++turns) {
        const Rect window = view->Object().Get<Widget>().ScreenRect();
        const Vec2 centre = CentreOf(widget);
        if (window.Contains(centre))
            return;
        TurnWheel(window.Center(), centre.y < window.Min.y || centre.x >= window.Max.x ? -1 : 1);
    }
}

// Opacities multiply up the tree: a half-opaque widget in a half-opaque panel counts as 0.25.
float Opacity(const SceneObject& object) {
    float opacity = 1;
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* widget = above->Find<Widget>())
            opacity *= widget->Opacity;
    return opacity;
}

/// Whether `top` belongs to a screen or dialog that covers the whole screen over `below`, as a settings screen covers
/// the menu, or to a window that `below` opens beside itself, as a picker's button opens its list: the branch that
/// holds it, below what the two share, fills the screen, or is a sibling of `below`.
bool IsScreenAbove(const SceneObject& top, const SceneObject& below) {
    // Climbs from `top` until the next parent also holds `below`. With Root/Settings/Back over
    // Root/Menu/Play it stops at Settings, as Root holds both.
    const SceneObject* branch = &top;
    while (branch->Parent() && !below.IsWithin(*branch->Parent()))
        branch = branch->Parent();
    if (branch->Parent() == below.Parent())
        return true;
    // Tries each part from `top` up to the branch, since the part that fills the screen may lie
    // anywhere between them. One pixel is allowed on every side for rounding.
    for (const SceneObject* part = &top;; part = part->Parent()) {
        if (const auto* widget = part->Find<Widget>()) {
            const Rect area = widget->ScreenRect();
            if (area.Min.x <= 1 && area.Min.y <= 1 && area.Max.x >= Screen::Size().x - 1 &&
                area.Max.y >= Screen::Size().y - 1)
                return true;
        }
        if (part == branch)
            return false;
    }
}

/// Scrolled out of its view, or outside whatever else clips it.
bool IsClippedAway(const SceneObject& object, const Vec2& point) {
    // Starts at the parent, because a widget's own clipping cuts its children and not itself.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (const auto* widget = above->Find<Widget>();
            widget && widget->Clips && !widget->ScreenRect().Contains(point))
            return true;
    return false;
}

}

void Use(Device chosen) {
    device = chosen;
}

std::vector<SceneObject*> FindWidgets(std::string_view path) {
    std::vector<SceneObject*> matches;
    const auto names = Split(path, '/');
    for (const Widget* widget : Scenes::FindAll<Widget>())
        if (Matches(widget->Object(), names))
            matches.push_back(&widget->Object());
    return matches;
}

SceneObject* FindWidget(std::string_view path) {
    const auto matches = FindWidgets(path);
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& GetWidget(std::string_view path) {
    if (SceneObject* widget = FindWidget(path))
        return *widget;
    throw std::runtime_error(fmt::format("No widget \"{}\" is shown", path));
}

std::string TextOf(std::string_view path) {
    const Label* label = GetWidget(path).FindInChildren<Label>();
    return label ? label->Text() : "";
}

Vec2 CentreOf(const SceneObject& widget) {
    return widget.Get<Widget>().ScreenRect().Center();
}

std::vector<std::string> CutLabels() {
    std::vector<std::string> paths;
    for (Label* label : Scenes::FindAll<Label>())
        if (label->IsCut())
            paths.push_back(label->Object().Path());
    return paths;
}

std::vector<std::string> MisplacedControls() {
    std::vector<std::string> faults;
    // One pixel wider than the screen on each side, so that rounding is not reported as a fault.
    const Rect screen{Vec2(-1), Screen::Size() + 1.0f};
    for (const Control* control : Scenes::FindAll<Control>()) {
        const SceneObject& object = control->Object();
        const auto* widget = object.Find<Widget>();
        const Canvas* canvas = widget ? widget->OwnCanvas() : nullptr;
        if (!canvas || canvas->InWorld || Opacity(object) < 0.01f)
            continue;
        const Rect shown = widget->ScreenRect(canvas);
        if (IsClippedAway(object, shown.Center()))
            continue;
        // A disabled control may be put away off the screen, as a card slides its engine out while it runs.
        if (!control->IsInteractable() && !shown.Overlaps(screen))
            continue;
        // A control is reported once at most, and covering is tested only at its centre. Its own
        // children on top of it are no fault, nor is a parent that takes the pointer for it.
        if (!screen.Contains(shown.Min) || !screen.Contains(shown.Max)) {
            faults.push_back(object.Path() + " reaches past the screen");
        } else if (const auto top = PointerRouter::TopmostAt(shown.Center()).Object;
                   top && !top->IsWithin(object) && !object.IsWithin(*top) && !IsScreenAbove(*top, object)) {
            faults.push_back(object.Path() + " lies under " + top->Path());
        }
    }
    return faults;
}

// A raised finger sends no event, as a touch screen would not notice it, but the position is
// remembered and a frame still passes.
void MoveTo(const Vec2& point) {
    position = point;
    if (device == Device::Mouse)
        InputFeed::MouseMove(point);
    else if (isDown)
        InputFeed::FingerMove(0, point);
    RuntimeTest::Step();
}

void PressAt(const Vec2& point) {
    MoveTo(point);
    // Set only after the move: otherwise a finger would report a move before it has touched down.
    isDown = true;
    if (device == Device::Mouse)
        InputFeed::MouseDown();
    else
        InputFeed::FingerDown(0, point);
    RuntimeTest::Step();
}

void Release() {
    isDown = false;
    if (device == Device::Mouse)
        InputFeed::MouseUp();
    else
        InputFeed::FingerUp(0, position);
    RuntimeTest::Step(2);
}

void ClickAt(const Vec2& point) {
    PressAt(point);
    Release();
}

void Click(const SceneObject& widget) {
    // The layout is brought up to date first, because both the scrolling and the centre rely on
    // the widget's rectangle.
    widget.Get<Widget>().ArrangeNow();
    ScrollTo(widget);
    const Vec2 centre = CentreOf(widget);
    if (!Rect{{}, Screen::Size()}.Contains(centre))
        throw std::runtime_error(widget.Path() + " is off the screen");
    const auto top = PointerRouter::TopmostAt(centre).Object;
    if (top && !top->IsWithin(widget) && !widget.IsWithin(*top))
        throw std::runtime_error(widget.Path() + " is covered by " + top->Path());
    ClickAt(centre);
}

void Click(std::string_view path) {
    Click(GetWidget(path));
}

// Needs at least one point. Each leg is cut into equal steps, one per frame, and ends exactly on
// its point: from 0 to 100 in 4 frames the pointer visits 25, 50, 75 and 100.
void Drag(const std::vector<Vec2>& points, int framesPerLeg) {
    PressAt(points.front());
    for (size_t leg = 1; leg < points.size(); ++leg)
        for (int frame = 1; frame <= framesPerLeg; ++frame)
            MoveTo(Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(framesPerLeg)));
    Release();
}

// Uses the mouse even when touch is chosen, and leaves the remembered position alone.
void TurnWheel(const Vec2& point, float notches) {
    InputFeed::MouseMove(point);
    InputFeed::Wheel({0, notches});
    RuntimeTest::Step();
}

void Tap(KeyCode key) {
    InputFeed::KeyDown(key);
    RuntimeTest::Step();
    InputFeed::KeyUp(key);
    RuntimeTest::Step();
}

// The modifier stays down through both frames of the key's tap, so the key is seen pressed and
// released with it held.
void Tap(KeyCode modifier, KeyCode key) {
    InputFeed::KeyDown(modifier);
    Tap(key);
    InputFeed::KeyUp(modifier);
    RuntimeTest::Step();
}

void Enter(std::string_view field, const std::string& text) {
    Click(field);
    // Selects and deletes what the field held, so that the new text replaces it instead of joining
    // it.
    Tap(KeyCode::LeftControl, KeyCode::A);
    Tap(KeyCode::Backspace);
    InputFeed::Type(text);
    RuntimeTest::Step();
    // The focus is checked again after typing, so Return goes only to a field that is still being
    // edited and has a single line.
    if (const InputField* focused = InputField::Focused(); focused && !focused->Multiline)
        Tap(KeyCode::Return);
}

void Choose(std::string_view dropdown, int option) {
    // This click has to come first: the options are looked up by name, as in
    // "DropdownList/Option2", and the second click throws if no such widget is found.
    Click(dropdown);
    Click(fmt::format("DropdownList/Option{}", option));
}

}
