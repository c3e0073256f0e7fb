// What a player does, as real input events. Widgets are named by their object's name, or by the names of some of their
// parents and then their own: "Settings/Close". Only active ones are found. A widget that is missing, off the screen or
// covered by another throws, as it would stop a player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/input/KeyCode.h"

namespace Branwick::Player {

enum class Device { Mouse, Finger };
/// The mouse until told otherwise.
void Use(Device device);

/// The first, in the order of the tree; null when there is none.
SceneObject* FindWidget(std::string_view path);
std::vector<SceneObject*> FindWidgets(std::string_view path);
SceneObject& GetWidget(std::string_view path);
inline bool Sees(std::string_view path) {
    return FindWidget(path) != nullptr;
}
/// Of the label on it or below it.
std::string TextOf(std::string_view path);
Vec2 CentreOf(const SceneObject& widget);
/// The visible labels that are cut short, by path. A finished screen has none.
std::vector<std::string> CutLabels();
/// The controls of the screen's canvases that a player could not press: reaching past the screen's edge, or with
/// another widget over their middle. Each says what is wrong. Those scrolled out of their view are left out.
std::vector<std::string> MisplacedControls();

/// Each of these steps the frames it takes.
void MoveTo(const Vec2& point);
void PressAt(const Vec2& point);
void Release();
void ClickAt(const Vec2& point);
/// Scrolls to the widget first if it has to.
void Click(const SceneObject& widget);
void Click(std::string_view path);
/// Presses at the first point, moves through the others and lets go.
void Drag(const std::vector<Vec2>& points, int framesPerLeg = 4);
void TurnWheel(const Vec2& point, float notches);

void Tap(KeyCode key);
void Tap(KeyCode modifier, KeyCode key);
/// Clicks the field, types over its text and presses Return.
void Enter(std::string_view field, const std::string& text);
/// Opens the dropdown and clicks that option.
void Choose(std::string_view dropdown, int option);

}
