/*
 * Plays a solution in fixed time steps and judges the outcome. After a few settling frames it
 * creates the player and the ledger, unpauses the game, and then alternates moves, bookkeeping and
 * game frames until the level is won, lost or given up. The result holds the faults, empty for a
 * win in three-star time with both challenges met, then the figures and the player's diary.
 */
#include "campaign/player/Playthrough.h"

#include <algorithm>

#include "campaign/player/SolutionPlayer.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "platform/core/Runtime.h"

namespace Branwick {
namespace {

using namespace Survey;

constexpr float FrameSeconds = 0.1f;
constexpr float LongestIdleSeconds = 120;
constexpr int SettlingFrames = 5;
// At 0.1 s a frame this caps a run at 1,500 s of stepped time.
constexpr int MostFrames = 15'000;

int TrackTiles() {
    const RailsModel& rails = Game::Model().RailsModel;
    int tiles = 0;
    // The layers are counted apart, so a cell with a rail under a bridge adds 2.
    for (int i = 0; i < rails.Rails.Count(); ++i)
        tiles += !rails.Rails[i].IsEmpty() + !rails.Bridges[i].IsEmpty() + !rails.Tunnels[i].IsEmpty();
    return tiles;
}

// Copied at the start because a demolished object is no longer in the model to be asked.
std::map<std::string, int> Fees() {
    std::map<std::string, int> fees;
    for (const auto& [id, object] : Game::Model().LevelObjectsModel.Objects)
        fees[id] = object.DestroyFee.V();
    return fees;
}

// The fields take the opening balance, tiles and fees on construction, so a ledger must exist
// before the first move.
class Ledger {
public:
    /// Called between the player's moves and the game's, so that earning never hides spending.
    void Update() {
        // A fall from 500 to 380 gives -120 and adds 120 to _spent, while _balance becomes 380 for
        // the next call.
        const int change = Money() - std::exchange(_balance, Money());
        (change > 0 ? _earned : _spent) += std::abs(change);
        _lowest = std::min(_lowest, _balance);
        for (const auto& [id, train] : Game::Model().TrainsModel.Trains)
            if (train.Engine.IsDispatched.V())
                _lastSeen[id] = train.Engine.Cell.V();
        // Goes over the remembered trains, as one that broke may no longer be dispatched. Its
        // entry is then removed, so a wreck waiting in the depot isn't reported again.
        std::erase_if(_lastSeen, [&](const auto& seen) {
            const TrainModel* train = Game::Model().TrainsModel.Trains.Find(seen.first);
            if (train && train->IsBroken.V())
                _crashes += fmt::format("a train crashed near {} at {:.0f} s\n", seen.second.ToString(), Now());
            return !train || !train->Engine.IsDispatched.V();
        });
    }

    std::string Figures() const {
        int fees = 0;
        // A starting object that is gone counts with its fee, however it went.
        for (const auto& [id, fee] : _fees)
            fees += Game::Model().LevelObjectsModel.Objects.ContainsKey(id) ? 0 : fee;
        return fmt::format("spent {}, earned {}, lowest balance {}, track tiles {}, demolition fees {}\n{}", _spent,
                           _earned, _lowest, TrackTiles() - _tiles, fees, _crashes);
    }

private:
    int _balance = Money();
    int _lowest = Money();
    int _earned = 0;
    int _spent = 0;
    int _tiles = TrackTiles();
    std::map<std::string, int> _fees = Fees();
    std::map<int, Vector2I> _lastSeen;
    std::string _crashes;
};

std::string Describe(const ChallengeInfoProperty& challenge) {
    return fmt::format("{} {}: {} (counter {})\n", EnumName(challenge.Type.V()), challenge.Argument.V(),
                       challenge.Achieved.V() ? "met" : "MISSED", challenge.Progress.V());
}

std::string OpenQuests() {
    std::string text;
    for (const auto& [id, city] : Game::Model().LevelObjectsModel.Cities)
        for (const CityQuest& quest : city.Quests.Value())
            text += fmt::format("{} still wants {} {}\n", id, quest.Count, EnumName(quest.ResourceType));
    return text;
}

std::string FaultsOf(const GeneralModel& general, const SolutionPlayer& player) {
    if (!general.Won.V())
        return fmt::format("not won after {:.0f} s (defeat: {})\n{}{}", Now(), EnumName(general.DefeatReason.V()),
                           OpenQuests(), player.Pending());
    std::string faults;
    // A finish exactly on the limit passes.
    if (Now() > static_cast<float>(general.Time3Stars.V()))
        faults += "too slow for three stars\n";
    if (!general.ChallengeA.Achieved.V() || !general.ChallengeB.Achieved.V())
        faults += "a challenge is missed\n";
    return faults;
}

}

Playthrough Playthrough::Of(std::string_view solution, const std::string& fileName) {
    const GeneralModel& general = Game::Model().GeneralModel;
    // Water that starts away from where it was placed floods the land a few frames into the level.
    for (int frame = 0; frame < SettlingFrames; ++frame)
        Runtime::StepFrame(FrameSeconds);
    SolutionPlayer player(solution, fileName);
    Ledger ledger;
    Send(ChangeGameStatusAction{.IsPaused = false});
    // Idle time runs from the player's last move: after a move at 300 s the run is given up at 420
    // s.
    for (int frame = 0; frame < MostFrames && !general.Won.V() && general.DefeatReason.V() == DefeatReason::None &&
                        Now() < player.LastMoveTime() + LongestIdleSeconds;
         ++frame) {
        player.Update();
        // Booked on both sides of the frame: paying 200 and then earning 150 is recorded as such,
        // and not as 50 spent.
        ledger.Update();
        Runtime::StepFrame(FrameSeconds);
        ledger.Update();
    }
    return {FaultsOf(general, player),
            fmt::format("{} {:.0f} s of {} for three stars\n{}{}{}", general.Won.V() ? "time" : "given up at", Now(),
                        general.Time3Stars.V(), ledger.Figures(), Describe(general.ChallengeA),
                        Describe(general.ChallengeB)),
            player.Diary()};
}

}
