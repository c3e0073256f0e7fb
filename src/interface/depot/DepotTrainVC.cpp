/*
 * Drives the depot card of one engine: its picture, its price buttons and its state while the
 * engine is out. UpdateUI sends a change of dispatch to ShowAway, which slides the engine, and a
 * breakdown or a new engine to ShowEngine and ShowIcon, which fades between pictures. The two
 * animations run independently as the routines _slide and _crossFade. Clicks become actions for
 * the simulation, after a payment where one is due.
 */
#include "interface/depot/DepotTrainVC.h"

#include <algorithm>

#include "game_state/actions/RepairTrainAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/actions/UpgradeTrainAction.h"
#include "game_state/parameters/GameConfiguration.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/depot/DepotVC.h"
#include "interface/markers/ProductionRequiredResourceVC.h"
#include "interface/tooltips/Tooltip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/Hotkey.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "track_input/gamepad/GamepadInfo.h"
#include "utility/animation/Tweener.h"

namespace Branwick::inline UI {
namespace {

constexpr float SpeedToKPH = 100;
constexpr float TrainPanelDispatchedOffset = 140;
constexpr float LeavingTime = 2, ReturningTime = 0.5f, CrossFadeTime = 0.5f;
constexpr Color Wrecked{0.5f, 0.5f, 0.5f, 0.5f};

const EngineTemplate* EngineOf(const TrainModel& train) {
    return Game::Prefabs().FindEngineObject(train.Engine.PrefabId.V());
}

int UpgradePrice(const EngineTemplate& engine) {
    // The price depends on the engine the player has now, not on the one it becomes.
    return Game::Settings().GetEnginePrice(engine.Parameters) / 2;
}

/// Null when the level allows no better engine, or there is none.
const EngineTemplate* UpgradeOf(const EngineTemplate& engine) {
    const auto& ids = Game::TrainPrefabIds;
    // The position after the engine's own. With three ids, the second engine gives 2, which is
    // offered only if the maximum epoch is at least 3. An unlisted engine gives 4, which is past
    // the end, so no upgrade is offered.
    const auto next = std::ranges::find(ids, engine.PrefabId) - ids.begin() + 1;
    const bool isOffered = next < std::ssize(ids) && next < Game::Model().TrainsModel.MaximumTrainEpoch.V();
    return isOffered ? Game::Prefabs().FindEngineObject(ids[next]) : nullptr;
}

TextArguments Figures(const EngineTemplate& engine) {
    return {RoundToInt(engine.Parameters.Speed * SpeedToKPH), Game::Settings().GetMaxVagons(engine.Parameters)};
}

}

void DepotTrainVC::OnUpdate() {
    if (!GamepadInfo::IsAlive())
        return;
    const TrainsModel& trains = Game::Model().TrainsModel;
    const int next = trains.NextTrain.V();
    // Marks the card that follows the current next train in the cycle. Broken trains are included,
    // so their cards can be marked too.
    Ui.GamepadButtonNextTrain->SetActive(_trainId != next &&
                                         TrainModelUtils::NextTrainId(trains, next, true) == _trainId);
    Ui.GamepadButtonUpgradeRepair->SetActive(_trainId == next &&
                                             (Ui.UpgradeButton->IsActiveSelf() || Ui.RepairButton->IsActiveSelf()));
}

DepotTrainVC* DepotTrainVC::Find(int trainId) {
    // Inactive cards are skipped because they still hold the id of the train they last showed.
    for (SceneObject* child : Game::GameCanvasVC().DepotVC->Object().Children())
        if (auto* card = child->Find<DepotTrainVC>(); card && child->IsActiveSelf() && card->_trainId == trainId)
            return card;
    return nullptr;
}

const TrainModel& DepotTrainVC::Train() const {
    return Game::Model().TrainsModel.Trains[_trainId];
}

// An animation that was cut off by being hidden is finished here.
void DepotTrainVC::OnEnable() {
    SetSlide(_isAway ? 1 : 0);
    // A picture left in the second icon means that a cross-fade was under way; its target becomes
    // the main picture.
    if (Ui.SecondaryTrainIcon->Picture)
        ShowIcon(Sprite(Ui.SecondaryTrainIcon->Picture), true);
}

void DepotTrainVC::SetTrainId(int trainId) {
    _trainId = trainId;
    // A card back from the pool must not fade from the engine it showed before.
    _crossFade.Stop();
    // With the main picture empty, the next UpdateUI sets the icon at once instead of fading.
    Ui.TrainIcon->Picture = Ui.SecondaryTrainIcon->Picture = {};
    // Ids count from 0 but keys from 1, so train 0 gets F1 and Keypad1. The addition is done in
    // long long so that the largest id cannot overflow.
    Ui.SelectHotkey->Name = fmt::format("Train{}", trainId + 1LL);
    Ui.SelectHotkey->Default = fmt::format("F{}", trainId + 1LL);
    Ui.SelectHotkey->Alternative = fmt::format("Keypad{}", trainId + 1LL);
    HideArrow();

    DepotVC& depot = *Game::GameCanvasVC().DepotVC;
    Object().SetName(fmt::format("Engine{}", trainId));
    Object().SetParent(&depot.Object());
    // The card has just joined the list, so the buy button and then the selector are moved behind
    // it again.
    depot.AddTrainTransform->MoveToLastSibling();
    depot.SelectorTransform->MoveToLastSibling();
}

void DepotTrainVC::UpdateUI(const TrainModel& train, bool force) {
    // A card that is not live gets its final state directly instead of an animation.
    const bool atOnce = force || !IsLive();
    if (force || train.Engine.IsDispatched.IsChanged())
        ShowAway(train, atOnce);
    if (!force && !train.IsBroken.IsChanged() && !train.Engine.PrefabId.IsChanged())
        return;
    if (const EngineTemplate* engine = EngineOf(train)) {
        ShowEngine(train, *engine);
        // Even a full refresh fades from one engine to the next; only a first or an unseen icon is set at once.
        ShowIcon(engine->Icon, !Ui.TrainIcon->Picture || !IsLive());
    }
}

void DepotTrainVC::ShowAway(const TrainModel& train, bool atOnce) {
    const bool away = train.Engine.IsDispatched.V();
    Ui.ButtonPanel->IgnoresPointer = away;
    Ui.SelectButton->SetInteractable(!away);
    Ui.Cargo->Object().SetActive(away);
    if (away) {
        Ui.Cargo->SetMaxValue(train.RewardedVagonsCount.V());
        Ui.Cargo->SetResourceType(train.ResourceType.V());
        Ui.Cargo->SetValue(train.RewardedVagonsCount.V());
    }

    // If the state is unchanged, a slide already under way is left to run; a refresh at once still
    // goes on and snaps to the end position.
    if (std::exchange(_isAway, away) == away && !atOnce)
        return;
    _slide.Stop();
    if (atOnce)
        SetSlide(away ? 1 : 0);
    else
        _slide = StartRoutine(Slide(away));
}

Routine DepotTrainVC::Slide(bool away) {
    // Capturing by reference works because away and show live in the coroutine's frame until the
    // tween has ended.
    const auto show = [&](float progress) { SetSlide(away ? progress : 1 - progress); };
    co_await Tweener(away ? LeavingTime : ReturningTime, show, away ? Easing::ExpoEaseInOut : Easing::ExpoEaseOut,
                     true);
}

void DepotTrainVC::SetSlide(float share) {
    // A share of 0 is the engine in the depot and 1 the engine away; at 0.5 the panel is shifted
    // by 70 and both sides are half transparent.
    Ui.TrainPanel->Position.x = TrainPanelDispatchedOffset * share;
    Ui.ButtonPanel->Opacity = 1 - share;
    Ui.Cargo->Object().Get<Widget>().Opacity = share;
    Ui.Away->Opacity = share;
    // Switched off at 0, so that no transparent overlay stays active on the card.
    Ui.Away->Object().SetActive(share > 0);
}

void DepotTrainVC::ShowEngine(const TrainModel& train, const EngineTemplate& engine) {
    const bool isBroken = train.IsBroken.V();
    const EngineTemplate* upgrade = UpgradeOf(engine);
    Ui.RepairButton->SetActive(isBroken);
    Ui.RepairPrice->SetText(MoneyUtils::FormatCurrencyK(Game::Settings().GetRepairPrice(engine.Parameters)));
    Ui.UpgradeButton->SetActive(!isBroken && upgrade);
    Ui.UpgradePrice->SetText(MoneyUtils::FormatCurrencyK(UpgradePrice(engine)));
    // The wrecked look goes into Shade because ShowIcon and CrossFade overwrite Tint.
    Ui.TrainIcon->Shade = isBroken ? Wrecked : Color::White();
    Ui.CurrentEngineTooltip->SetParams(Figures(engine));
    if (upgrade)
        Ui.UpgradeEngineTooltip->SetParams(Figures(*upgrade));
}

void DepotTrainVC::ShowIcon(const Sprite& icon, bool atOnce) {
    _crossFade.Stop();
    // A fade stopped midway leaves the main icon partly transparent, so its tint is restored
    // first.
    Ui.TrainIcon->Tint = Color::White();
    Ui.SecondaryTrainIcon->Picture = {};
    if (atOnce || icon == Ui.TrainIcon->Picture) {
        Ui.TrainIcon->Picture = icon;
    } else {
        Ui.SecondaryTrainIcon->Picture = icon;
        _crossFade = StartRoutine(CrossFade());
    }
}

Routine DepotTrainVC::CrossFade() {
    const auto show = [&](float progress) {
        Ui.TrainIcon->Tint.a = 1 - progress;
        Ui.SecondaryTrainIcon->Tint.a = progress;
    };
    co_await Tweener(CrossFadeTime, show, Easing::Linear, true);
    // The temporary Sprite is needed because ShowIcon clears the second picture before it uses the
    // icon passed by reference.
    ShowIcon(Sprite(Ui.SecondaryTrainIcon->Picture), true);
}

void DepotTrainVC::OnSelectButtonClick() {
    // A broken or dispatched engine cannot be chosen as next; the click only plays the refusal
    // sound.
    if (Train().IsBroken.V() || Train().Engine.IsDispatched.V())
        Game::SoundSource().PlayOnce(Game::Prefabs().Sound.MoneyNotEnough);
    else
        Game::ActionSender().SendAction(SetNextTrainAction{_trainId});
}

void DepotTrainVC::OnUpgradeButtonClick() {
    const EngineTemplate* engine = EngineOf(Train());
    // Pay comes last in the condition, so no payment is attempted when the engine is unknown or
    // has no upgrade.
    if (!engine || !UpgradeOf(*engine) || !DepotVC::Pay(UpgradePrice(*engine)))
        return;
    Game::ActionSender().SendAction(UpgradeTrainAction{_trainId});
    // The forced update redraws prices, buttons and icon without relying on the change flags.
    UpdateUI(Train(), true);
}

void DepotTrainVC::OnRepairButtonClick() {
    const EngineTemplate* engine = EngineOf(Train());
    if (!engine || !DepotVC::Pay(Game::Settings().GetRepairPrice(engine->Parameters)))
        return;
    Game::ActionSender().SendAction(RepairTrainAction{_trainId});
    UpdateUI(Train(), true);
    // Raised after the action is sent and the card redrawn, so handlers run last.
    RepairHandler.Raise(*this);
}

void DepotTrainVC::HideArrow() {
    Ui.TutorialArrow->SetActive(false);
    Ui.TutorialUpgradeArrow->SetActive(false);
}

}
