#include "support/Player.h"

#include <algorithm>

#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Layout.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "support/RuntimeTest.h"

namespace Branwick::Player {
namespace {

Device device = Device::Mouse;
Vec2 position;
bool isDown = false;

const ResetOnShutdown reset{[] {
    device = Device::Mouse;
    isDown = false;
}};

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
    for (int turns = 0; view && turns < 500; ++turns) {
        const Rect window = view->Object().Get<Widget>().ScreenRect();
        const Vec2 centre = CentreOf(widget);
        if (window.Contains(centre))
            return;
        TurnWheel(window.Center(), centre.y < window.Min.y || centre.x >= window.Max.x ? -1 : 1);
    }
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

void Drag(const std::vector<Vec2>& points, int framesPerLeg) {
    PressAt(points.front());
    for (size_t leg = 1; leg < points.size(); ++leg)
        for (int frame = 1; frame <= framesPerLeg; ++frame)
            MoveTo(Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(framesPerLeg)));
    Release();
}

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

void Tap(KeyCode modifier, KeyCode key) {
    InputFeed::KeyDown(modifier);
    Tap(key);
    InputFeed::KeyUp(modifier);
    RuntimeTest::Step();
}

void Enter(std::string_view field, const std::string& text) {
    Click(field);
    Tap(KeyCode::LeftControl, KeyCode::A);
    Tap(KeyCode::Backspace);
    InputFeed::Type(text);
    RuntimeTest::Step();
    if (const InputField* focused = InputField::Focused(); focused && !focused->Multiline)
        Tap(KeyCode::Return);
}

void Choose(std::string_view dropdown, int option) {
    Click(dropdown);
    Click(fmt::format("DropdownList/Option{}", option));
}

}
