/*
 * Follows the model's DefeatReason: a change to any reason but None shows the panel, picks its
 * message and counts the defeat, and a change back to None hides it. While the panel shows, the
 * result keys press its buttons, so a key and a click take the same path.
 */
#include "interface/results/DefeatScreenVC.h"

#include "game_state/statistics/UserStat.h"
#include "interface/results/ScreenKeys.h"
#include "interface/results/VictoryScreenVC.h"
#include "interface/tooltips/TooltipVC.h"
#include "platform/audio/SoundPlayer.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"

namespace Branwick::inline UI {

void DefeatScreenVC::OnWake() {
    SetPropertyName(Game::Model().GeneralModel.DefeatReason.Name());
    _parts.RestartButton->Clicked.Subscribe(*this, [] { LevelLoader::LoadGame(LevelLoader::CurrentParameters()); });
    _parts.CloseButton->Clicked.Subscribe(*this,
                                          [] { VictoryScreenVC::DoQuit(LevelLoader::CurrentParameters().WorkshopId); });
}

void DefeatScreenVC::PropertyChanged(ModelProperty<DefeatReason>& property, BWModel&) {
    const DefeatReason reason = property.V();
    _parts.Screen->SetActive(reason != DefeatReason::None);
    Game::GameCanvasVC().TooltipVC->Hide(nullptr, true);
    if (reason == DefeatReason::None)
        return;

    // A crashed long train has its own text; all other reasons share one.
    _parts.DefeatMessage->SetKey(reason == DefeatReason::LongTrainCrashed ? "Tutorial34" : "DefeatMessage");
    Game::SoundSource().PlayOnce(SoundClip::Load("Defeat"));
    UserStat::Add(UserStat::Stat::Bankrupt, 1);
    if (HideToggle)
        HideToggle->Object().Parent()->SetActive(false);
}

void DefeatScreenVC::OnUpdate() {
    // Without this check the keys would press quit or restart in the middle of play.
    if (!_parts.Screen->IsActive())
        return;
    if (ScreenKeys::Confirm())
        _parts.CloseButton->Click();
    else if (ScreenKeys::Restart())
        _parts.RestartButton->Click();
}

}
