// The browser's pane for the chosen level.
#include "front_end/FrontEndTexts.h"
#include "front_end/workshop/WorkshopLevels.h"
#include "front_end/workshop/WorkshopMenu.h"
#include "game_state/files/LevelValidation.h"
#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "interface/Captions.h"
#include "interface/results/VictoryScreenVC.h"
#include "localisation/Locale.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/store/StoreSdk.h"
#include "scene/level/LevelLoader.h"
#include "scene/level/LevelSetup.h"
#include "scene/vendors/WorkshopTag.h"
#include "simulation/challenges/ChallengesUpdater.h"

namespace Branwick::inline Menu {
namespace {

std::string Describe(const ChallengeInfoProperty& challenge) {
    const ChallengeType type = challenge.Type.V();
    // The goal as play shows it, money as money; a level not played yet has made no progress, which is the plain
    // number whatever the challenge counts.
    const TextArguments goal = ChallengeArguments(type, challenge.Argument.V(), 0);
    return Localized::Localize(std::string(EnumName(type)), {goal.at(0), 0});
}

/// Read by the item's own way, as play reads it, so that a link swapped in since the item was listed leads nowhere.
std::string DescribeGoals(const IWorkshopObject& item) {
    try {
        const auto& [root, way] = item.DataRoot();
        const auto model =
            ModelSerializer::Deserialize(Files::ReadBytesBelow(root, way / WorkshopLevelFile, LevelLimits::FileBytes));
        // Described as it will play: with the star times' allowance, and each challenge asking for at least one.
        LevelSetup::WidenStarTimes(model->GeneralModel);
        ChallengesUpdater::Initialize(*model);
        const GeneralModel& general = model->GeneralModel;
        const std::string times =
            Localized::Localize("MissionTime", {FormatTime(general.Time1Star.V()), FormatTime(general.Time2Stars.V()),
                                                FormatTime(general.Time3Stars.V())});
        return fmt::format("{}\n{}\n{}\n ", times, Describe(general.ChallengeA), Describe(general.ChallengeB));
    } catch (const std::exception& error) {
        Log::Error("The workshop level cannot be described: {}", error.what());
        return FrontEndTexts::BrokenLevel;
    }
}

std::optional<LevelHisto> HistogramOf(const IWorkshopObject& level) {
    return HighScores::GetHistogram(std::to_string(level.Id()));
}

}

void WorkshopMenu::ConnectDetails() {
    On(Details.Subscribe, [this] { ChangeSubscription(&IWorkshopObject::Subscribe); });
    for (const auto& button : {Details.Unsubscribe, Details.CancelDownload})
        On(button, [this] { ChangeSubscription(&IWorkshopObject::Unsubscribe); });
    On(Details.Play, [this] { StartRoutine(WorkshopLevels::LoadLevel(_currentWorkshopItem, List.Loader)); });
    On(Details.VoteUp, [this] { CastVote(Vote::Positive, *Details.VoteUp); });
    On(Details.VoteDown, [this] { CastVote(Vote::Negative, *Details.VoteDown); });
    On(Details.Comment, [this] { _currentWorkshopItem->ShowObjectPage(); });
    On(Details.WorldCharts, [this] { OnWorldChartsClick(); });
}

void WorkshopMenu::OnListItemClick(WorkshopObjectRef level) {
    _currentWorkshopItem = level;
    MarkSelectedRow();
    Details.Panel->SetActive(true);
    Details.Level.Show(*level);
    Details.Description->SetText(level->Description());
    ApplyVote(Vote::None);
    level->UserVote()->GetVote(Details.Level.WhileShown([this](Vote vote) { ApplyVote(vote); }));
    Details.WorldCharts->Object().SetActive(HistogramOf(*level).has_value());
    UpdateAdvancedDescription();
}

// A level whose file is not there yet says nothing, rather than keep what was said of the level shown before it.
void WorkshopMenu::UpdateAdvancedDescription() {
    const IWorkshopObject& item = *_currentWorkshopItem;
    if (item.Installed() && WorkshopLevels::LevelFileIsUnusable(item))
        return Details.AdvancedDescription->SetText(FrontEndTexts::BrokenLevel);
    const auto file = item.Installed() ? WorkshopLevels::LevelFile(item) : std::nullopt;
    Details.AdvancedDescription->SetText(file ? DescribeGoals(item) : "");
}

void WorkshopMenu::OnUpdate() {
    if (!_currentWorkshopItem)
        return;
    const bool subscribed = _currentWorkshopItem->IsSubscribed();
    std::error_code ignored;
    // Files that can never become a level are as far as they will get: play refuses them at once.
    const bool ready = subscribed && (std::filesystem::is_directory(_currentWorkshopItem->DataPath(), ignored) ||
                                      WorkshopLevels::LevelFileIsUnusable(*_currentWorkshopItem));
    Details.Unsubscribed->SetActive(!subscribed);
    Details.Downloading->SetActive(subscribed && !ready);
    Details.Subscribed->SetActive(ready);
    if (ready && Details.AdvancedDescription->Text().empty())
        UpdateAdvancedDescription();
}

void WorkshopMenu::ChangeSubscription(void (IWorkshopObject::*change)(ResultCallback)) {
    List.Loader->SetActive(true);
    std::invoke(change, *_currentWorkshopItem, WhileAlive([this](const WorkshopError& error) {
                    if (error) {
                        Log::Error("{}", *error);
                        ToastUtils::showToast(Locale::SubscriptionNotSaved());
                    }
                    List.Loader->SetActive(false);
                    OnListItemClick(_currentWorkshopItem);
                }));
}

void WorkshopMenu::CastVote(Vote vote, Button& button) {
    button.SetInteractable(false);
    _currentWorkshopItem->UserVote()->SetVote(vote, Details.Level.WhileShown([this, vote](Vote cast) {
        // The answer is the vote in force: another one means that the workshop could not keep this one.
        if (cast != vote)
            ToastUtils::showToast(Locale::VoteNotSaved());
        ApplyVote(cast);
        // The vote counts at once, subscribed or not, in the pane and in the level's row.
        Details.Level.ShowRating(*_currentWorkshopItem);
        for (const WorkshopListItem* row : List.Scroll->Object().FindAllInChildren<WorkshopListItem>())
            if (row->WorkshopLevel() == _currentWorkshopItem)
                row->ShowRating();
    }));
}

void WorkshopMenu::ApplyVote(Vote vote) const {
    Details.VoteUp->SetInteractable(vote != Vote::Positive);
    Details.VoteDown->SetInteractable(vote != Vote::Negative);
    SetButtonKind(Details.VoteUp->Object(), vote == Vote::Positive ? ButtonKind::Good : ButtonKind::Soft);
    SetButtonKind(Details.VoteDown->Object(), vote == Vote::Negative ? ButtonKind::Danger : ButtonKind::Soft);
}

void WorkshopMenu::OnWorldChartsClick() const {
    const HighScores::LevelResult result = _currentWorkshopItem->UserScore()->Result();
    LevelLoader::SetCurrentParameters({});
    // A world chart has no run of this player's to compare, so it shows a run with every star.
    constexpr VictoryScreenVC::Challenge Passed{.Passed = true};
    Details.Ratings->Show(VictoryScreenVC::Mode::Ratings, {.LevelNameOrAuthor = Details.Level.Title->Text(),
                                                           .TimeStars = 3,
                                                           .Challenges = {Passed, Passed},
                                                           .Histograms = HistogramOf(*_currentWorkshopItem),
                                                           .Result = result,
                                                           .Best = result});
}

}
