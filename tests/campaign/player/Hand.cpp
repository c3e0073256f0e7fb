#include "campaign/player/Hand.h"

#include <algorithm>
#include <random>

#include "campaign/player/Survey.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "interface/hud/InterfaceVC.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/input/KeyCode.h"
#include "scene/camera/CameraVC.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/RailsController.h"
#include "track_input/painter/RailsRuntimeUtils.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::Hand {
namespace {

using Cells = std::vector<Vector2I>;
using Mode = InterfaceVC::InterfaceMode;

/// How far from the middle of its cell, in cells along each axis, a press lands; the drag then follows the line with
/// a steadier hand.
constexpr float PressScatter = 0.45f;
constexpr float DragScatter = 0.1f;
/// How often a press lands just past the end of the track, in the first cell of the stroke.
constexpr float PressPastTheEnd = 0.3f;
constexpr int FramesPerCell = 2;

std::optional<std::mt19937> chance;
int strokes = 0;
int pressedPastTheEnd = 0;
int empty = 0;
int redrawn = 0;

float Uniform(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(*chance);
}

Vec2 Middle(Vector2I cell) {
    return {static_cast<float>(cell.X) + 0.5f, static_cast<float>(cell.Y) + 0.5f};
}

Vec2 Scattered(Vector2I cell, float scatter) {
    return Middle(cell) + Vec2(Uniform(-scatter, scatter), Uniform(-scatter, scatter));
}

/// Either in the first cell, or just past its rail's end in the next one, as a finger that aims at the end would.
Vec2 PressPoint(const Cells& cells) {
    const Vector2I step = cells[1] - cells[0];
    const bool endsThere =
        Survey::TrackOf(cells[0]).Contains(Direction::FromDelta(step)) && Survey::TrackOf(cells[1]).IsEmpty();
    if (!endsThere || Uniform(0, 1) > PressPastTheEnd)
        return Scattered(cells[0], PressScatter);
    ++pressedPastTheEnd;
    return Middle(cells[0]) + Uniform(0.55f, 0.85f) * Vec2(step.X, step.Y) +
           Vec2(Uniform(-DragScatter, DragScatter), Uniform(-DragScatter, DragScatter));
}

bool MayPause() {
    const GeneralModel& general = Game::Model().GeneralModel;
    return general.ChallengeA.Type.V() != ChallengeType::DoNotPause &&
           general.ChallengeB.Type.V() != ChallengeType::DoNotPause;
}

/// Where the level lets them, players build with the game paused, so that trains the solution has timed do not run on
/// meanwhile.
class Pause {
public:
    Pause() : _pauses(MayPause() && !Game::Model().GeneralModel.IsPaused.V()) { Toggle(); }
    ~Pause() { Toggle(); }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

private:
    void Toggle() const {
        if (_pauses)
            Player::Tap(KeyCode::Space);
    }

    bool _pauses;
};

Vec2 ScreenPointOf(Vec2 ground) {
    const float height = TerrainModelUtils::GetMeshHeight(Game::Model().TerrainModel, ground.x, ground.y);
    return Vec2(CameraVC::Main().WorldToScreen({ground.x, height, ground.y}));
}

bool IsInView(Vec2 ground) {
    const Vec2 point = ScreenPointOf(ground);
    return Rect{{}, Screen::Size()}.Contains(point) && !InputController::IsOverInterface(point);
}

/// Where a stroke runs under the interface or off the screen, a player zooms in a little and pans the map there, with
/// the wheel and the keys.
bool BringIntoView(const std::vector<Vec2>& ground) {
    constexpr int MostMoves = 40;
    constexpr int ZoomEvery = 10;
    constexpr float CloseEnough = 24;
    constexpr int FramesPerMove = 6;
    constexpr int SettlingFrames = 40;
    const Vec2 middle = Screen::Size() / 2.0f;
    for (int move = 0; move < MostMoves; ++move) {
        if (std::ranges::all_of(ground, IsInView))
            return true;
        Vec2 centre{};
        for (const Vec2& point : ground)
            centre += ScreenPointOf(point) / static_cast<float>(ground.size());
        const Vec2 off = centre - middle;
        if (move % ZoomEvery == 0 || glm::length(off) < CloseEnough) {
            Player::TurnWheel(middle, 1);
            RuntimeTest::Step(SettlingFrames);
            continue;
        }
        std::vector<KeyCode> keys;
        if (std::abs(off.x) > CloseEnough)
            keys.push_back(off.x > 0 ? KeyCode::D : KeyCode::A);
        if (std::abs(off.y) > CloseEnough)
            keys.push_back(off.y > 0 ? KeyCode::W : KeyCode::S);
        for (const KeyCode key : keys)
            InputFeed::KeyDown(key);
        RuntimeTest::Step(FramesPerMove);
        for (const KeyCode key : keys)
            InputFeed::KeyUp(key);
        RuntimeTest::Step(SettlingFrames);
    }
    return false;
}

void Choose(Mode mode, const char* button) {
    if (InterfaceVC::Mode() != mode)
        Player::Click(button);
    RuntimeTest::Step(2);
}

std::string Described(const Cells& cells) {
    std::string text;
    for (const Vector2I cell : cells)
        text += cell.ToString() + " ";
    return text;
}

/// Accepts what is planned when it is affordable, or else cancels it.
std::string Answer(std::string obstacle) {
    const int price = RailsRuntimeUtils::CurrentBuildingPrice();
    if (obstacle.empty() && Survey::Money() < price)
        obstacle = fmt::format("it costs {} and the balance is {}", price, Survey::Money());
    Player::Click(obstacle.empty() ? "AcceptTrack" : "CancelTrack");
    RuntimeTest::Step(2);
    Choose(Mode::Idle, "Modes/Junctions");
    return obstacle;
}

bool IsClear(Vector2I cell) {
    return LevelObjectModelUtils::GetObjectsOnCell(Game::Model(), Game::Controller(), cell).empty();
}

/// The painter may take its own way, and snaps into a station's track beside the cell it was led to; a player keeps
/// that when it joins what the stroke was meant to join, and builds over nothing that the plan went round: a tree, or
/// a plot where a tower will rise.
bool JoinsTheSame(const Cells& drawn, const Cells& meant) {
    const Vector2I end = drawn.back();
    const bool besideTheEnd = std::max(std::abs(end.X - meant.back().X), std::abs(end.Y - meant.back().Y)) == 1;
    const bool goesRound =
        std::ranges::all_of(drawn, [&](Vector2I cell) { return std::ranges::count(meant, cell) > 0 || IsClear(cell); });
    return drawn.front() == meant.front() && goesRound &&
           (end == meant.back() || (besideTheEnd && !Survey::TrackOf(end).IsEmpty()));
}

std::string Drag(const Cells& cells) {
    std::vector<Vec2> ground{PressPoint(cells)};
    for (size_t i = 1; i < cells.size(); ++i)
        ground.push_back(Scattered(cells[i], DragScatter));
    if (!BringIntoView(ground))
        return "the stroke from " + cells.front().ToString() + " cannot be brought into view";
    std::vector<Vec2> points;
    for (const Vec2& point : ground)
        points.push_back(ScreenPointOf(point));

    Choose(Mode::Rails, "Modes/Rails");
    Player::Drag(points, FramesPerCell);
    RuntimeTest::Step(2);
    ++strokes;
    const Cells drawn = RailsController::RailsPainter().Path();
    if (drawn.size() < 2) {
        ++empty;
        Choose(Mode::Idle, "Modes/Junctions");
        return "a drag from " + cells.front().ToString() + " drew nothing";
    }
    if (drawn == cells)
        return Answer("");
    ++redrawn;
    const std::string otherwise = "a drag through " + Described(cells) + "drew " + Described(drawn);
    if (!JoinsTheSame(drawn, cells))
        return Answer(otherwise);
    // Kept, though the way on has to be found again over what was built.
    const std::string obstacle = Answer("");
    return obstacle.empty() ? "kept what " + otherwise : obstacle;
}

}

void Use(std::optional<unsigned> seed) {
    chance.reset();
    if (seed)
        chance.emplace(*seed);
    strokes = pressedPastTheEnd = empty = redrawn = 0;
}

bool IsUsed() {
    return chance.has_value();
}

std::string Draw(const Cells& cells) {
    Cells stroke = cells;
    // A stroke between two lines may be drawn from either.
    if (!Survey::TrackOf(stroke.back()).IsEmpty() && Uniform(0, 1) < 0.5f)
        std::ranges::reverse(stroke);
    const Pause pause;
    std::string obstacle = Drag(stroke);
    // Where the painter keeps taking its own way, or the stroke is too long to see whole, a player draws the first
    // half, and the rest from there.
    if (stroke.size() >= 4 && (obstacle.starts_with("a drag through") || obstacle.ends_with("brought into view"))) {
        stroke.resize(stroke.size() / 2 + 1);
        if (const std::string part = Drag(stroke); part.empty())
            obstacle = "only the first half was drawn";
    }
    return obstacle;
}

std::string Span(Vector2I ramp, bool tunnel) {
    const Vec2 ground = Scattered(ramp, DragScatter);
    const Pause pause;
    if (!BringIntoView({ground}))
        return ramp.ToString() + " cannot be brought into view";
    Choose(tunnel ? Mode::Tunnels : Mode::Bridges, tunnel ? "Modes/Tunnel" : "Modes/Bridge");
    Player::ClickAt(ScreenPointOf(ground));
    RuntimeTest::Step(2);
    if (BridgePainter::Length() == 0) {
        Choose(Mode::Idle, "Modes/Junctions");
        return "a tap on " + ramp.ToString() + " planned nothing";
    }
    return Answer("");
}

std::string Tally() {
    return fmt::format(
        "{} strokes dragged, {} of them pressed just past the end of the track; {} drew nothing, {} "
        "another way than planned\n",
        strokes, pressedPastTheEnd, empty, redrawn);
}

}
