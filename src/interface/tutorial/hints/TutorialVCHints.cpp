// For each hint: what it points at, when it is due, and when the player has done what it says.
#include <algorithm>

#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/depot/DepotTrainVC.h"
#include "interface/markers/CityVC.h"
#include "interface/markers/ColorStationVC.h"
#include "interface/markers/ProductionVC.h"
#include "interface/markers/TrainVC.h"
#include "interface/tutorial/hints/MessageBoxVC.h"
#include "interface/tutorial/hints/TutorialVC.h"
#include "platform/core/Scenes.h"
#include "scene/level/Game.h"
#include "scene/rails/ArrowObject.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "track_input/painter/RailsPainter.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline UI {
namespace {

using enum ResourceType;

constexpr float RaisedPlace = 0.25f;

// Takes the first match in the order that FindAll gives, or null when no marker passes. Callers
// use the pointer both as a target and as a yes or no.
template <class Marker, class Test>
Marker* FindFirst(Test test) {
    for (Marker* marker : Scenes::FindAll<Marker>())
        if (test(*marker))
            return marker;
    return nullptr;
}

// Works on containers of id and record pairs and looks only at the record. An empty container
// gives false, so a negated call is true when there are no records at all.
template <class Records, class Test>
bool Any(const Records& records, Test test) {
    for (const auto& [id, record] : records)
        if (test(record))
            return true;
    return false;
}

template <class Test>
bool AnyTrain(Test test) {
    return Any(Game::Model().TrainsModel.Trains, test);
}

bool IsOut(const TrainModel& train) {
    return train.Engine.IsDispatched.V();
}

// The cargo alone is not enough: a train that has not been dispatched does not count, whatever its
// resource type.
bool AnyTrainCarries(ResourceType cargo) {
    return AnyTrain([&](const TrainModel& train) { return IsOut(train) && train.ResourceType.V() == cargo; });
}

bool AnyTrainIsBroken() {
    return AnyTrain([](const TrainModel& train) { return train.IsBroken.V(); });
}

// Compares with the generation that the level starts with, so any different generation counts, not
// only a later one. An engine that the configuration does not know counts as not upgraded.
bool IsUpgraded(const TrainModel& train) {
    const EngineParameters* engine = Game::SynchronizedConfiguration().FindEngine(train.Engine.PrefabId.V());
    return engine && engine->Generation != Game::Model().TrainsModel.InitialTrainEpoch.V();
}

// Epochs count from 1 and the prefab list from 0, so epoch 1 reads entry 0. Epoch 0 wraps round to
// the largest size_t, fails the bounds check and gives false, as does an epoch past the end of the
// list.
bool CanAffordEngine() {
    const auto index = static_cast<size_t>(Game::Model().TrainsModel.InitialTrainEpoch.V()) - 1;
    const EngineParameters* engine = index < Game::TrainPrefabIds.size()
                                         ? Game::SynchronizedConfiguration().FindEngine(Game::TrainPrefabIds[index])
                                         : nullptr;
    return engine && Game::Model().GeneralModel.Money() >= Game::Settings().GetEnginePrice(*engine);
}

bool ArrowStateAt(Vector2I cell) {
    return RailsModelUtils::GetArrowState(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

ProductionVC* MakerOf(ResourceType resource) {
    return FindFirst<ProductionVC>([&](const ProductionVC& marker) { return marker.ResourceType() == resource; });
}

// Needs at least two in stock; a marker showing 1 is passed over.
ProductionVC* WellStocked() {
    return FindFirst<ProductionVC>([](const ProductionVC& marker) { return marker.Value() > 1; });
}

ProductionVC* PowerUser() {
    return FindFirst<ProductionVC>([](const ProductionVC& marker) {
        return marker.ProductionModel() && marker.ProductionModel()->RequiredResources.Contains(Electricity);
    });
}

// Passes null through, so that a search that found nothing can be handed straight in.
SceneObject* IconOf(const ProductionVC* marker) {
    return marker ? &marker->ProductionIcon().Object() : nullptr;
}

SceneObject* TrainButton() {
    const auto* marker = FindFirst<TrainVC>([](const TrainVC& train) { return train.MarkerButton().IsInteractable(); });
    return marker ? &marker->MarkerButton().Object() : nullptr;
}

// The member pointer chooses which button of the card is tested and returned, so the repair and
// upgrade hints share one search. Cards on which that button is inactive are skipped.
SceneObject* DepotButton(Handle<SceneObject> DepotTrainVC::Parts::*button) {
    const auto* card = FindFirst<DepotTrainVC>([&](const DepotTrainVC& each) { return (each.Ui.*button)->IsActive(); });
    return card ? (card->Ui.*button).Get() : nullptr;
}

// The HUD is searched before the depot, so a name present in both gives the HUD's control. Null
// when neither has it.
SceneObject* Control(std::string_view name) {
    const GameCanvasVC& canvas = Game::GameCanvasVC();
    SceneObject* control = canvas.HudLayer->FindDescendant(name);
    return control ? control : canvas.DepotLayer->FindDescendant(name);
}

/// The hints about the HUD's controls.
const char* ControlOf(int index) {
    switch (index) {
        case 1:
        case 14: return "Rails";
        case 5: return "Destroy";
        case 16: return "Pause";
        case 21: return "Deadline3";
        case 22: return "ChallengeA";
        case 23: return "BuyEngine";
        case 26: return "Bridge";
        case 28: return "Tunnel";
        case 38: return "Schedule";
        case 39: return "Count";
        default: return nullptr;
    }
}

// Show calls this for every target, including null and markers on the map. Without a Hotkey
// component the arguments stay empty, and the hint's text gets no key name.
TextArguments KeyOf(const SceneObject* control) {
    const Hotkey* hotkey = control ? control->Find<Hotkey>() : nullptr;
    if (!hotkey)
        return {};
    return {KeyName(InputManager::GetKeyCode(hotkey->Name, hotkey->Default, false))};
}

}

void TutorialVC::Show(int index) {
    // The two flags subtract as integers: hint 4 gives 1 - 0 and an offset of 0.25, hint 19 gives
    // 0 - 1 and -0.25, and hint 5 gives 0.
    const bool high = index == 4 || index == 15 || index == 27, low = index == 19 || index == 20;
    SceneObject* target = GetTarget(index);
    MessageBoxVC::Show(target, {0, (high - low) * RaisedPlace}, fmt::format("Tutorial{}", index), KeyOf(target));
}

// Named controls are tried first, then the hints with a target of their own; null means that the
// hint points at nothing. The calls that go through PointAt also move the shared dummy object, so
// asking for a target is not free of side effects.
SceneObject* TutorialVC::GetTarget(int index) {
    if (const char* control = ControlOf(index))
        return Control(control);
    switch (index) {
        case 2: return PointAtTrackEnd();
        case 3: return PointAt(InputController::CursorRay().Origin + InputController::CursorRay().Direction);
        case 6: return IconOf(WellStocked());
        case 7:
        case 18: return IconOf(MakerOf(Workers));
        case 8:
        case 9: {
            const CityVC* city = Scenes::Find<CityVC>();
            return city ? &city->CurrentQuestIcon().Object() : nullptr;
        }
        case 10: return IconOf(MakerOf(Logs));
        case 11: return TrainButton();
        case 12: return MakerOf(Boards) ? &MakerOf(Boards)->BuildButton().Object() : nullptr;
        case 13: return IconOf(MakerOf(Boards));
        // Reads the cell that NoteJunction stored, so EventPassed(17) has to have returned true
        // before this target is asked for.
        case 17: return PointAt(_arrowCell);
        case 24: return DepotButton(&DepotTrainVC::Parts::RepairButton);
        case 25: return DepotButton(&DepotTrainVC::Parts::UpgradeButton);
        case 29: return PointAt(Vector2I{40, 29});
        case 30: return IconOf(MakerOf(Electricity));
        case 31: return IconOf(PowerUser());
        case 32: return PointAt({52, 32}, 4);
        case 33: return PointAt({40, 35}, 0.5f);
        case 34: return PointAt({19, 31}, 0.5f);
        case 35: return PointAt({55, 48}, 0.75f);
        case 40: {
            const auto* station = FindFirst<ColorStationVC>([](const auto& marker) { return marker.AlertVisible(); });
            return station ? &station->Object() : nullptr;
        }
        default: return nullptr;
    }
}

// Hints without a case give false however long one waits, so a hint that waits for its moment
// needs a case here.
bool TutorialVC::EventPassed(int index) {
    const BWModel& model = Game::Model();
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    switch (index) {
        case 2:
        case 15:
        case 29: return mode.IsBuildingRails;
        case 6: return WellStocked();
        case 10:
            return FindFirst<ProductionVC>(
                [](const ProductionVC& marker) { return marker.ResourceType() == Logs && marker.Value() > 0; });
        case 11: return TrainButton();
        case 12:
            // Looks only at the first quest of each city; a later quest for boards does not bring
            // the hint on.
            return Any(model.LevelObjectsModel.Cities, [](const CityModel& city) {
                return !city.Quests.IsEmpty() && city.Quests[0].ResourceType == Boards;
            });
        // Not a pure test: on success it also records the junction that GetTarget and IsDone use
        // for this hint.
        case 17: return NoteJunction();
        // Due only when no train is left undispatched. Having no trains at all also meets that
        // half of the condition.
        case 23: return CanAffordEngine() && !AnyTrain(std::not_fn(IsOut));
        case 24: return AnyTrainIsBroken();
        case 25: return model.TrainsModel.InitialTrainEpoch.V() < model.TrainsModel.MaximumTrainEpoch.V();
        case 26: return !model.GeneralModel.BridgesProhibited.V();
        case 27: return mode.IsBuildingBridge;
        case 28: return !model.GeneralModel.TunnelsProhibited.V();
        default: return false;
    }
}

// Reads the state as it is now and remembers nothing, so a condition that was true for a moment
// between two calls is missed. Hints without a case give false and need some other way to end.
bool TutorialVC::IsDone(int index) const {
    const BWModel& model = Game::Model();
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    switch (index) {
        case 1:
        case 14: return mode.IsBuildingRails;
        case 2:
        case 15:
        // Hints 2 and 3 are a pair: the first is done while the painter is at work, the second
        // once it has stopped.
        case 19: return RailsPainter::GetPainter(false).IsPainging();
        case 3: return !RailsPainter::GetPainter(false).IsPainging();
        case 5: return mode.IsDestroying;
        case 6:
        case 18: return AnyTrainCarries(Workers);
        case 10: return AnyTrainCarries(Logs);
        // Done when every dispatched train stands at a station, which is also so when none is
        // dispatched.
        case 11: return !AnyTrain([](const TrainModel& train) { return IsOut(train) && !train.OnStation.V(); });
        case 12:
            return Any(model.LevelObjectsModel.Productions, [](const ProductionModel& production) {
                return production.ProducingResource.V() == Boards && !production.Incomplete.V();
            });
        case 16: return model.GeneralModel.IsPaused.V();
        // Compares with the state noted when the hint came due, so a switch turned and then turned
        // back reads as not done.
        case 17: return ArrowStateAt(_arrowCell) != _initialArrow;
        case 23: return TrainModelUtils::GarageTrainsCount(model.TrainsModel) > model.TrainsModel.InitialTrainCount.V();
        case 24: return !AnyTrainIsBroken();
        case 25: return AnyTrain(IsUpgraded);
        case 26: return mode.IsBuildingBridge;
        case 28: return mode.IsBuildingTunnel;
        default: return false;
    }
}

// Each call that finds an arrow overwrites the starting state. Calling it again after the player
// has turned the switch would take the new state as the start, and IsDone(17) would be false until
// the next turn. Without an arrow the stored values stay as they were.
bool TutorialVC::NoteJunction() {
    const ArrowObject* arrow = Scenes::Find<ArrowObject>();
    if (arrow) {
        _arrowCell = arrow->Cell;
        _initialArrow = ArrowStateAt(_arrowCell);
    }
    return arrow;
}

// One dummy is created on first use and then moved, so all spots share the same object: pointing
// at a new place also shifts whatever still points at the old one.
SceneObject* TutorialVC::PointAt(const Vec3& position) {
    if (!_tempObj)
        _tempObj = SceneObject::Create("TutorialDummy");
    _tempObj->SetPosition(position);
    return _tempObj.Get();
}

SceneObject* TutorialVC::PointAt(Vector2I cell, float lift) {
    return PointAt(TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y) + Axis::Up * lift);
}

SceneObject* TutorialVC::PointAtTrackEnd() {
    const auto& highlights = Game::Runtime().RailsRuntime.CellHilights;
    // Goes from the last cell to the first, so with buildable cells 3 and 8 it picks 8. The index
    // is signed so that the loop can end below zero; an empty list starts at -1 and gives null.
    for (int index = static_cast<int>(highlights.size()) - 1; index >= 0; --index)
        if (highlights[index] == CellHilight::CanBuildRails)
            return PointAt(TerrainModelUtils::GetCell(Game::Model().TerrainModel, index));
    return nullptr;
}

}
