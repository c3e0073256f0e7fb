// The replica's share in a production: its marker, its machinery, and its rise from a construction site.
#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/GamePace.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/objects/ProductionObject.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"

namespace Branwick::inline Client {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;

/// Seconds from the blast until the mountain is gone.
constexpr float ExplosionTime = 2.5f;

// In shares of the construction effect's clip: the site sinks, and then the building rises.
constexpr float SinkingBegins = 0.25f;
constexpr float RisingBegins = 0.5f;
constexpr float RisingEnds = 0.75f;
constexpr Vec3 ConstructionDepth{0, 2, 0};

// Power counts just for a building that has electricity among its inputs. One without it runs even
// when `IsEnergized` is false; one that lists it stands still until energized.
bool IsRunning(const ProductionModel& production) {
    const auto& inputs = production.RequiredResources.Value();
    return production.IsProducing.V() &&
           (production.IsEnergized.V() || std::ranges::find(inputs, ResourceType::Electricity) == inputs.end());
}

}

void LevelObjectReplica::WatchProduction(const ProductionModel& production) {
    const UIPrefabs& ui = Game::Prefabs().UI;
    if (_productionObject->Parameters().SpecialMechanics == Mechanics::ColorStation)
        _colorStationVC.Take(ui.ColorStationVC);
    else
        _productionVC.Take(ui.ProductionVC);
    if (IObjectMarker* marker = Marker())
        marker->SetLevelObject(*_levelObject);

    // The record is captured by reference, which holds because `_productionModelProperty` shares
    // its ownership and `ReplicaRemoved` clears the watch before that pointer.
    _watch.Add(production, [this, &production] { ProductionPropertyChanged(production); });
    ProductionPropertyChanged(production);
    // The call above looks at `Incomplete` only when it is marked as changed, so a building that
    // was already unfinished needs this one. When both run, the second finds the site standing and
    // does nothing.
    UpdateIncompleteProduction(production);
}

void LevelObjectReplica::ProductionPropertyChanged(const ProductionModel& production) {
    if (!_productionObject)
        return;
    RefreshProductionMarker();
    if (production.Incomplete.IsChanged())
        UpdateIncompleteProduction(production);
    AnimateProduction(production);
    ShowOrHideProductionMarker();
}

void LevelObjectReplica::RefreshProductionMarker() {
    if (!_productionObject)
        return;
    if (_colorStationVC)
        _colorStationVC->UpdateUI(*_productionModelProperty, *_productionObject);
    if (_productionVC)
        _productionVC->UpdateUI(*_productionModelProperty, *_productionObject, false);
}

void LevelObjectReplica::SetBuried(bool buried) {
    // Kept as a flag, so that a later change of the production does not bring back the marker of a
    // buried station.
    _isBuried = buried;
    ShowOrHideProductionMarker();
}

void LevelObjectReplica::ShowOrHideProductionMarker() {
    if (_productionVC)
        _productionVC->SetHide(_isBuried || (_productionObject->Parameters().TimeBasedProduction &&
                                             _productionModelProperty->TimeToProduce.V() <= 0));
}

void LevelObjectReplica::AnimateProduction(const ProductionModel& production) {
    const Mechanics mechanics = _productionObject->Parameters().SpecialMechanics;
    if (mechanics == Mechanics::ColorStation || mechanics == Mechanics::Market)
        return;

    if (production.IsProducing.IsChanged() || production.IsEnergized.IsChanged()) {
        const bool isMountain = mechanics == Mechanics::ExplodingMountain;
        // Has to come before the animation is enabled below, because the blast belongs to the step
        // from still to running. Once running, a change of power finds the animation enabled and
        // sets off no second blast.
        if (isMountain && production.IsProducing.V() && !_productionObject->AnimationEnabled())
            Explode();
        _productionObject->SetAnimationEnabled(isMountain ? production.IsProducing.V() : IsRunning(production));
    }
    // Comes last, so that `Blocked` has the final word when several fields change at once: a paid
    // drivethrough is animated while it is blocked.
    if (mechanics == Mechanics::PaidDrivethrough && production.Blocked.IsChanged())
        _productionObject->SetAnimationEnabled(production.Blocked.V());
}

void LevelObjectReplica::Explode() {
    const BWModel& model = Game::Model();
    const std::string& id = _levelObject->RuntimeId;
    std::vector<Vector2I> cells = LevelObjectModelUtils::GetAffectedCells(
        model.LevelObjectsModel.Objects[id], _levelObject->Parameters(), model.TerrainModel);
    // Adds a cell by stepping back from the dispatch position against its direction: from (10, 5)
    // with a delta of (0, 1) and an exit length of 2, that is (10, 3).
    if (const auto start = ProductionModelUtils::GetDispatchPosition(model, Game::Controller(), id))
        cells.push_back(start->Cell - start->InDirection.Delta() * _productionObject->Parameters().ExitLength);

    SetRailsAction clearing;
    for (const Vector2I cell : cells) {
        // A cell with a negative index has no place in the terrain and is skipped.
        if (const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell); index >= 0) {
            GameCaches::SetBuildable(index);
            clearing.Rails.push_back({.X = cell.X, .Y = cell.Y, .SetUndeletable = true});
        }
    }
    Game::ActionSender().SendAction(clearing);
    StartRoutine(SelfDestroy(ExplosionTime));
}

Routine LevelObjectReplica::SelfDestroy(float delay) {
    co_await Seconds(delay);
    Game::ActionSender().SendAction(DeleteLevelObjectAction{.RuntimeId = _levelObject->RuntimeId, .Force = true});
}

void LevelObjectReplica::UpdateIncompleteProduction(const ProductionModel& production) {
    if (LevelLoader::IsEditing())
        return;
    if (production.Incomplete.V() && !_productionConstruction) {
        const SceneObject& building = _levelObject->Object();
        SceneObject& site = Pool::Instantiate(*_productionObject->ConstructionPrefab());
        site.SetPosition(building.Position());
        // The site turns with the building but keeps its own tilt: a site at (-90, 0, 0) for a
        // building with heading 180 gets (-90, 180, 0).
        site.SetEuler({site.Euler().x, building.Euler().y, site.Euler().z});
        site.SetLocalScale(building.LocalScale());
        _productionConstruction = site;
        StartRoutine(HideNextFrame());
    } else if (!production.Incomplete.V() && _productionConstruction && !_construct.IsRunning()) {
        // The site stays until the effect's midpoint, so without the test for a running routine
        // another change in that time would start a second rise.
        _construct = StartRoutine(Construct());
    }
}

Routine LevelObjectReplica::HideNextFrame() {
    co_await NextFrame();
    // If the site has gone during the wait, the building must stay visible, as nothing would stand
    // in for it.
    if (_productionConstruction)
        _levelObject->Object().SetActive(false);
}

Routine LevelObjectReplica::Construct() {
    // `Place` moves the site and not the hidden building, so the current ground position is read
    // from the site.
    const Vec3 ground = _productionConstruction->Position();
    _levelObject->Object().SetPosition(ground);

    // The effect gives itself back to the pool when its clip ends.
    const Handle<ClipPlayer> dust = Pool::Instantiate<ClipPlayer>(*Game::Prefabs().Construction);
    dust->Object().SetPosition(ground);
    // Each query also passes on the game's current pace. A clip that has stopped counts as
    // finished, so the loops below end even if the effect is cut short.
    const auto progress = [&] {
        dust->Speed = GamePace::Speed();
        return dust->IsPlaying() ? dust->NormalizedTime() : 1;
    };

    while (progress() < RisingBegins) {
        // At 0.375 of the clip `sunk` is 0.5, which puts the site 1 unit below the ground.
        const float sunk = InverseLerp(SinkingBegins, RisingBegins, progress());
        _productionConstruction->SetPosition(ground - ConstructionDepth * sunk);
        co_await NextFrame();
    }
    Pool::Release(_productionConstruction);
    _levelObject->Object().SetActive(true);
    ResetGate();

    while (progress() < RisingEnds) {
        const float risen = InverseLerp(RisingBegins, RisingEnds, progress());
        _levelObject->Object().SetPosition(ground - ConstructionDepth * (1 - risen));
        co_await NextFrame();
    }
    // The last pass of the loop can stop just short of the ground, so the height is set exactly.
    _levelObject->Object().SetPosition(ground);
    // Waiting out the clip keeps the effect at the game's pace, since `progress` sets its speed.
    while (progress() < 1)
        co_await NextFrame();
}

// A clip chosen while the building was hidden has not played; choosing the other one first makes it play again.
void LevelObjectReplica::ResetGate() {
    const ProductionModel& production = *_productionModelProperty;
    const Mechanics mechanics = _productionObject->Parameters().SpecialMechanics;
    const bool isCounted = mechanics == Mechanics::CountedDrivethrough;
    if (!isCounted && (mechanics != Mechanics::Customs || production.IsProducing.V()))
        return;
    // Customs that get this far are closed. A counted drivethrough whose `ProducedResources` is 3
    // is open: the close clip is chosen first, and then the open clip plays.
    const bool isOpen = isCounted && production.ProducedResources.V() != 0;
    _productionObject->SetClip(isOpen ? ProductionObject::CloseClip : ProductionObject::OpenClip);
    _productionObject->SetClip(isOpen ? ProductionObject::OpenClip : ProductionObject::CloseClip);
}

}
