/*
 * Hands out coloured cargo on a timer. Normally a countdown ends with a colour from the pool going
 * to a random empty station. When all stations are full, one is chosen and a second countdown ends
 * with a train leaving it, to make room. Both ways draw through GiveColor and DequeueNext, which
 * raises TrainsScheduled; the limit, the interval and the build schedule depend on that count.
 */
#include "simulation/color_trains/ColorTrainsUpdater.h"

#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TrainModelUtils.h"
#include "platform/core/Random.h"
#include "simulation/BWController.h"
#include "simulation/handlers/BuildProductionActionHandler.h"
#include "simulation/trains/TrainsUpdater.h"
#include "utility/collections/EnumerableExtensions.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;

// This and Bit need the colours to be consecutive values of the enum.
constexpr int ColorCount = int(ResourceType::ColorH) - int(ResourceType::ColorA) + 1;

// The first colour gives 1, the second 2, the third 4. Masks in the model use these positions, so
// reordering the colours would change what a mask means.
int Bit(ResourceType color) {
    return 1 << (int(color) - int(ResourceType::ColorA));
}

// The list must not be empty; the callers here check that first.
const std::string& PickAtRandom(const std::vector<std::string>& ids) {
    return ids[std::size_t(Random::Rules().Range(0, int(ids.size())))];
}

// Gives copies of the ids, so a caller may change the productions while going through them.
// Objects of an unknown template are left out.
std::vector<std::string> BuiltProductions(const BWModel& model, const BWController& controller, Mechanics mechanics) {
    std::vector<std::string> ids;
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const ProductionObjectParameters* parameters = ProductionModelUtils::FindParameters(model, controller, id);
        if (parameters && parameters->SpecialMechanics == mechanics && !production.Incomplete.V())
            ids.push_back(id);
    }
    return ids;
}

// Returns whether the time is up.
bool CountDown(ModelProperty<float>& timeout, float step) {
    // Stops at 0: with 0.3 left, a step of 0.5 gives 0. Until something sets the timer again,
    // later calls report it as due too, which is how a failed attempt is repeated.
    timeout.SetV(std::max(timeout.V() - step, 0.0f));
    return timeout.V() <= 0;
}

void StartInterval(BWModel& model) {
    const auto interval = float(ColorTrainsUpdater::GetNextInterval(model));
    model.ColorTrainsModel.Interval.SetV(interval);
    model.ColorTrainsModel.Timeout.SetV(interval);
}

void EndForcedDispatch(BWModel& model) {
    model.ColorTrainsModel.ForcedProduction.SetV("");
    StartInterval(model);
}

// The station's own colour is excluded, so it does not receive what it produces. On false nothing
// was stored or counted.
bool GiveColor(BWModel& model, BWController& controller, ProductionModel& station) {
    const auto color = ColorTrainsUpdater::DequeueNext(model, controller, station.ProducingResource.V());
    if (color)
        station.StoredResources.Add(*color);
    return color.has_value();
}

// An ordinary production of a colour can take the colour that no station has room for.
bool GiveColorToPlainProduction(BWModel& model, BWController& controller) {
    for (const std::string& id : BuiltProductions(model, controller, Mechanics::None)) {
        ProductionModel& production = model.LevelObjectsModel.Productions[id];
        // GiveColor stands last because it takes a colour out of the pool, which may happen only
        // once the production is known to have room.
        if (ColorTrainsUpdater::IsColoredResource(production.ProducingResource.V()) &&
            production.StoredResources.IsEmpty() && GiveColor(model, controller, production))
            return true;
    }
    return false;
}

void ForceDispatch(BWModel& model, BWController& controller) {
    const std::string id = model.ColorTrainsModel.ForcedProduction.V();
    ProductionModel* station = model.LevelObjectsModel.Productions.Find(id);
    // The station was removed or emptied during the wait, so there is nothing left to force.
    if (!station || station->StoredResources.IsEmpty()) {
        EndForcedDispatch(model);
        return;
    }

    const int trainId = TrainModelUtils::WorkingDepotTrain(model.TrainsModel);
    // Nothing is reset here: the forced timer stays at 0, and the dispatch is tried again at the
    // next step.
    if (station->Blocked.V() || trainId < 0)
        return;

    // Read before the store is cleared below. The new colour is added after the clearing, so that
    // it does not join the old cargo.
    const ResourceType cargo = station->StoredResources[0];
    TrainsUpdater::DispatchTrain(model, controller, id, trainId, cargo, TrainsUpdater::FullLoad,
                                 ColorTrainsUpdater::GetCoefficient(model, cargo, station->ProducingResource.V()));
    model.TrainsModel.NextTrain.SetV(TrainModelUtils::NextTrainId(model.TrainsModel, trainId, /*allowBroken=*/false));

    EndForcedDispatch(model);
    station->StoredResources.Clear();
    GiveColor(model, controller, *station);
}

void AdvanceForcedDispatch(BWModel& model, BWController& controller, float step) {
    // Counted down before anything else, so time also passes in steps where a plain production is
    // tried. If one takes a colour, the wait ends without a train being sent.
    const bool isDue = CountDown(model.ColorTrainsModel.ForcedTimeout, step);
    if (GiveColorToPlainProduction(model, controller))
        EndForcedDispatch(model);
    else if (isDue)
        ForceDispatch(model, controller);
}

// A mask of 5 asks for the first and third colours. Only the first production found for a colour
// is considered, and only while it is incomplete.
std::vector<std::string> UnbuiltStations(const BWModel& model, int colorMask) {
    std::vector<std::string> ids;
    for (int i = 0; i < ColorCount; ++i) {
        const auto color = ResourceType(int(ResourceType::ColorA) + i);
        const auto [id, station] = ColorTrainsUpdater::Find(model, color);
        if ((colorMask & Bit(color)) != 0 && station && station->Incomplete.V())
            ids.push_back(id);
    }
    return ids;
}

}

void ColorTrainsUpdater::UpdateModel(BWModel& model, BWController& controller, float dt) {
    ColorTrainsModel& colors = model.ColorTrainsModel;
    // Compared again at the end, so that the build schedule is checked only when the count has
    // moved. Otherwise an entry would match at each step until the next train.
    const int scheduledBefore = colors.TrainsScheduled.V();
    if (model.GeneralModel.IsPaused.V() || colors.Limit.V() < 1 || scheduledBefore >= colors.Limit.V())
        return;

    const float step = model.GeneralModel.Speed.V() * dt;
    if (!colors.ForcedProduction.V().empty())
        AdvanceForcedDispatch(model, controller, step);
    else if (CountDown(colors.Timeout, step))
        ScheduleTrain(model, controller);

    if (colors.TrainsScheduled.V() != scheduledBefore)
        CheckBuildSchedule(model, controller);
}

void ColorTrainsUpdater::ScheduleTrain(BWModel& model, BWController& controller) {
    auto& productions = model.LevelObjectsModel.Productions;
    const std::vector<std::string> stations = BuiltProductions(model, controller, Mechanics::ColorStation);
    const std::vector<std::string> freeStations = EnumerableExtensions::Filter(
        stations, [&](const std::string& id) { return productions[id].StoredResources.IsEmpty(); });

    if (!freeStations.empty()) {
        // Without a colour to give, the timer is not restarted, and the next step tries again.
        if (GiveColor(model, controller, productions[PickAtRandom(freeStations)]))
            StartInterval(model);
    } else if (!stations.empty()) {
        model.ColorTrainsModel.ForcedTimeout.SetV(InitialForcedTimeout);
        model.ColorTrainsModel.ForcedProduction.SetV(PickAtRandom(stations));
    }
}

void ColorTrainsUpdater::CheckBuildSchedule(BWModel& model, BWController& controller) {
    for (const BuildScheduleItem& item : model.ColorTrainsModel.BuildSchedule.Value()) {
        // An exact match misses no entry here, because a step of this updater raises the count by
        // at most one.
        if (item.Scheduled != model.ColorTrainsModel.TrainsScheduled.V())
            continue;
        // Looked up anew for each entry, since an earlier one may just have built a station.
        if (const std::vector<std::string> candidates = UnbuiltStations(model, item.Mask); !candidates.empty())
            BuildProductionActionHandler::BuildProduction(model, controller, PickAtRandom(candidates));
    }
}

std::optional<ResourceType> ColorTrainsUpdater::DequeueNext(BWModel& model, BWController& controller,
                                                            ResourceType exclude) {
    ColorTrainsModel& colors = model.ColorTrainsModel;
    // Searches from the end. With a pool of A, B, A and A excluded, B is taken and A, A stay. If
    // nothing fits, a new batch is added and searched. GeneratePool succeeds only with two
    // different colours, of which one must differ from the excluded one, so a single refill is
    // enough.
    do {
        for (int i = colors.Pool.Count() - 1; i >= 0; --i) {
            if (const ResourceType color = colors.Pool[i]; color != exclude) {
                colors.TrainsScheduled.SetV(colors.TrainsScheduled.V() + 1);
                colors.Pool.RemoveAt(i);
                return color;
            }
        }
    } while (GeneratePool(model, controller));
    return std::nullopt;
}

bool ColorTrainsUpdater::GeneratePool(BWModel& model, BWController& controller) {
    std::vector<ResourceType> batch;
    for (const std::string& id : BuiltProductions(model, controller, Mechanics::ColorStation)) {
        // Inserting at a random place shuffles the batch as it grows: the third colour has three
        // places to go.
        const int position = Random::Rules().Range(0, int(batch.size()) + 1);
        batch.insert(batch.begin() + position, model.LevelObjectsModel.Productions[id].ProducingResource.V());
    }
    // Also true of an empty batch, for which front() is not called. With a single colour, the
    // station producing it could be given nothing.
    if (std::ranges::all_of(batch, [&](ResourceType color) { return color == batch.front(); }))
        return false;

    model.ColorTrainsModel.Pool.AddRange(std::move(batch));
    return true;
}

int ColorTrainsUpdater::GetNextInterval(const BWModel& model) {
    // Takes the entry with the highest start not above the count, in whatever order they come:
    // with starts 0, 10 and 20 and 12 trains scheduled, that of 10. An empty optional compares
    // less than any number, so the first fit is accepted.
    std::optional<int> latest;
    for (const auto& [from, interval] : model.ColorTrainsModel.Schedule)
        if (from <= model.ColorTrainsModel.TrainsScheduled.V() && from > latest)
            latest = from;
    return latest ? model.ColorTrainsModel.Schedule[*latest] : ColorTrainsModel::DefaultInterval;
}

int ColorTrainsUpdater::GetCoefficient(const BWModel& model, ResourceType a, ResourceType b) {
    // Tested before Bit is used, because another resource could give a negative shift, which is
    // undefined. Joining the bits makes the order of the two colours irrelevant.
    const bool areColors = IsColoredResource(a) && IsColoredResource(b);
    const int* coefficient = areColors ? model.ColorTrainsModel.RewardCoefficient.Find(Bit(a) | Bit(b)) : nullptr;
    return coefficient ? *coefficient : ColorTrainsModel::PlainRewardCoefficient;
}

bool ColorTrainsUpdater::IsColoredResource(ResourceType rt) {
    return rt >= ResourceType::ColorA && rt <= ResourceType::ColorH;
}

// The pointer leads into the model and lasts only as long as that production does. It is null if
// none produces the colour.
std::pair<std::string, const ProductionModel*> ColorTrainsUpdater::Find(const BWModel& model, ResourceType color) {
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        if (production.ProducingResource.V() == color)
            return {id, &production};
    return {};
}

}
