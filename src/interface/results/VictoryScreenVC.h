// One panel with three uses: the briefing before a level, the result after a victory, and a level's world ratings. It
// only shows and navigates; the run is graded and stored before it opens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_state/model/GeneralEnums.h"
#include "interface/results/HistogramView.h"
#include "scene/canvas/Localized.h"
#include "scene/persistence/HighScores.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline UI {

class VictoryScreenVC final : public Component {
public:
    enum class Mode { Objectives, Victory, Ratings };
    static constexpr int AllStars = 5;

    struct Challenge {
        ChallengeType Type{};
        int Parameter = 0;
        int Value = 0;
        bool Passed = false;
    };

    /// Ratings use only the name, the histograms and the results.
    struct Report {
        std::string LevelNameOrAuthor;
        int TimeStars = 0;
        std::array<Challenge, 2> Challenges;
        /// In seconds, in the order in which they are shown.
        std::array<int, 3> Deadlines{};
        std::optional<LevelHisto> Histograms;
        HighScores::LevelResult Result, Best;
        std::uint64_t WorkshopLevelId = 0;

        int TotalStars() const { return TimeStars + Challenges[0].Passed + Challenges[1].Passed; }
    };

    struct ChallengeParts {
        Handle<Image> Icon;
        Handle<Localized> Label;
        Handle<SceneObject> Done, Fail, FilledStar;
    };

    struct Parts {
        Handle<SceneObject> Screen, VictoryLabel, ResultsLabel, ObjectivesLabel;
        Handle<Localized> LevelName, MissionTimeLabel;
        Handle<Label> MissionTime;
        std::vector<Handle<SceneObject>> FilledStars, MissionFilledStars;
        std::array<ChallengeParts, 2> Challenges;
        Handle<SceneObject> WorkshopPanel, TabBar, UserPanel, WorldPanel;
        /// Under the world's charts of a campaign level: how a player gets a best of their own onto them.
        Handle<SceneObject> RankHint;
        Handle<Button> LikeButton, DislikeButton, CommentsButton, UserButton, WorldButton;
        Handle<Button> CloseButton, ContinueButton, RestartButton, StartButton, BackButton;
        HistogramView Time, Funds, Realtime;
    };

    /// A hidden screen that covers the parent. Ratings need no running level.
    static VictoryScreenVC& Build(const Layout& parent);
    explicit VictoryScreenVC(Parts parts) : _parts(std::move(parts)) {}

    /// The player has started the level from the briefing.
    static inline Event<> LevelStartHandler;
    /// Leaves the level for the editor, the workshop or the selector.
    static void DoQuit(std::uint64_t workshopLevelId);

    void Show(Mode mode, const Report& report);
    void Hide();
    bool IsShown() const { return _parts.Screen->IsActiveSelf(); }

    std::vector<Handle<SceneObject>> HideForCredist;
    /// What would show through the panel: the tutorial's message and its arrow, hidden while it is shown.
    std::vector<Handle<SceneObject>> HideWhileShown;
    /// The toggle that hides the HUD. It goes, with its parent, on victory.
    Handle<Toggle> HideToggle;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// After the hotkeys, so that the key that closes the screen is not also theirs.
    int UpdateOrder() const override { return 100; }

private:
    void ShowLevelName(Mode mode, const std::string& levelNameOrAuthor);
    void ShowStars(Mode mode, const Report& report);
    void ShowControls(Mode mode, const Report& report);
    void ShowHistograms(Mode mode, const Report& report);
    void ShowTab(bool world);

    void OnStartButtonClick();
    void OnDoneButtonClick();
    void StartFinale(SceneObject& rocket);
    void CastVote(Vote vote, Button& button);
    void OnUserItemVoteResult(Vote vote);
    std::function<void(Vote)> VoteCallback();

    Parts _parts;
    std::uint64_t _workshopLevelId = 0;
};

}
