// Rolling into a station, and what the station then does with the train and its cargo.
#include "game_state/LevelHost.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/handlers/ChangeFundsActionHandler.h"
#include "simulation/mechanics/SpecialMechanicsUpdater.h"
#include "simulation/productions/ProductionsUpdater.h"
#include "simulation/trains/TrainPlacement.h"
#include "simulation/trains/TrainWrecks.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Server {

namespace {

using Kind = ProductionObjectSpecialMechanics;
using UserStat::Achievement;

// A train that has rolled all the way into a station.
class Arrival {
public:
    // Members are initialised in the order of their declaration, and several depend on earlier
    // ones: the cargo on the train, the parameters on the object, the kind on the parameters. Keep
    // that order when adding fields. The train, the station and its object must exist in the
    // model.
    Arrival(BWModel& model, BWController& controller, int trainId, const std::string& stationId)
        : _model(model),
          _controller(controller),
          _trainId(trainId),
          _train(model.TrainsModel.Trains[trainId]),
          _cargo(_train.ResourceType.V()),
          _id(stationId),
          _station(model.LevelObjectsModel.Productions[stationId]),
          _object(model.LevelObjectsModel.Objects[stationId]),
          _parameters(controller.Configuration.ProductionObjectParameters.at(_object.PrefabId.V())),
          _kind(_parameters.SpecialMechanics) {}

    // Visiting comes last for two reasons. A teleported train is recorded at its twin, since the
    // id has changed by then, and a delivered train has just had its visits erased, so this
    // station becomes the first of its next run.
    void Settle() {
        if (TakeCargo())
            Deliver();
        else
            SendOutAgain();
        if (!_train.IsSpecial.V())
            TrainsUpdater::VisitStation(_trainId, _id);
    }

private:
    bool HasEngine(const std::string& prefabId) const { return _train.Engine.PrefabId.V() == prefabId; }
    bool IsLongTrain() const { return HasEngine(_controller.Configuration.LongNonControllableTrainPrefabId); }
    bool IsHogwartsTrain() const { return HasEngine(_controller.Configuration.HogwartsTrainPrefabId); }

    // Whether the train's run ends here.
    bool TakeCargo() {
        // Tested before anything else, so an incomplete station neither serves cities nor
        // teleports; the train is sent out again.
        if (_station.Incomplete.V())
            return false;
        // Cities in reach come first. If none has a matching first quest, the cargo is still
        // offered to the station itself below.
        if (_parameters.AcceptsCityGoods && TrainsUpdater::AddResourcesToCities(_model, _controller, _object, _train))
            return true;
        // Returning false makes Settle send the train out again, now from the twin that Teleport
        // has put in the id.
        if (IsHyperloop(_kind)) {
            Teleport();
            return false;
        }

        // The first three kinds accept a train by its engine, whatever it carries. Ordinary
        // stations refuse the long train and the Hogwarts train, and try the cargo as an input
        // before they take it as their own product.
        switch (_kind) {
            case Kind::LongNonControllableTrain: return IsLongTrain();
            case Kind::Hogwarts: return IsHogwartsTrain();
            case Kind::Ushuaia: return HasEngine(_controller.Configuration.UshuaiaTrainPrefabId);
            case Kind::ExplodingMountain: return TakeDynamite();
            case Kind::KingsCross:
            case Kind::Market: return false;
            default: return !IsLongTrain() && !IsHogwartsTrain() && (TakeSupplies() || TakeBackOwnGoods());
        }
    }

    bool TakeDynamite() {
        if (_cargo != ResourceType::Dynamite)
            return false;
        // The cargo itself is the trigger: it is not stored, and the cycle is marked as running
        // without going through StartProduction.
        _station.IsProducing.SetV(true);
        return true;
    }

    // A train can leave only if the station has a dispatch position and the track on that cell
    // holds a rail in the departing direction.
    bool CanSendOut(const std::string& productionId) const {
        const auto start = ProductionModelUtils::GetDispatchPosition(_model, _controller, productionId);
        return start && RailsModelUtils::GetRails(_model.TerrainModel, _model.RailsModel, start->Cell)
                            .Contains(start->InDirection);
    }

    // The train leaves from the first free twin, or from here when there is none.
    void Teleport() {
        for (const auto& [id, twin] : _model.LevelObjectsModel.Productions) {
            const ProductionObjectParameters* parameters =
                ProductionModelUtils::FindParameters(_model, _controller, id);
            if (id != _id && parameters && parameters->SpecialMechanics == _kind && !twin.Blocked.V() &&
                CanSendOut(id)) {
                // Only the id moves to the twin. The station, object and parameters remain those
                // of the place where the train came in.
                _train.Teleported.SetV(true);
                _id = id;
                return;
            }
        }
    }

    // A full store takes the train too, and its cargo is lost unpaid.
    bool TakeSupplies() {
        // A customs takes the one resource named in ProducingResource, other stations whatever
        // their inputs list.
        const bool isWanted = _kind == Kind::Customs ? _station.ProducingResource.V() == _cargo
                                                     : _station.RequiredResources.Contains(_cargo);
        if (!isWanted)
            return false;

        const int unloaded = AddResourcesToProduction();
        if (unloaded <= 0)
            return true;
        if (_kind != Kind::Warehouse)
            TrainsUpdater::PayForDeliver(_controller, _model, _train, unloaded, _object.Id.V());
        ChallengesUpdater::TriggerEvent(_model, ChallengeEventType::TrainDelivered, 1);
        if (_cargo == ResourceType::Workers)
            RecordWorkersSource();
        return true;
    }

    // A warehouse keeps a plain number and a customs counts its whole store. Elsewhere just the
    // cars of this cargo count, so one input cannot use up the room of another.
    int StoredCount() const {
        if (_kind == Kind::Warehouse)
            return _station.ProducedResources.V();
        if (_kind == Kind::Customs)
            return _station.StoredResources.Count();
        return int(std::ranges::count(_station.StoredResources, _cargo));
    }

    // Returns the number of cars unloaded.
    int AddResourcesToProduction() {
        // An input listed twice gets twice the room. With a StoreSize of 10 and 17 stored, the
        // room is 2 * 10 - 17 = 3, so a train of 5 cars unloads 3. The minimum of 1 serves a
        // customs, whose cargo need not be among the inputs.
        const std::int64_t shares = std::max<std::int64_t>(std::ranges::count(_station.RequiredResources, _cargo), 1);
        const std::int64_t room = shares * _station.StoreSize.V() - StoredCount();
        const int count = TruncateToInt(double(std::min<std::int64_t>(_train.RewardedVagonsCount.V(), room)));

        if (_kind == Kind::Warehouse)
            _station.ProducedResources.SetV(WrappingAdd(_station.ProducedResources.V(), count));
        else
            for (int unloaded = 0; unloaded < count; ++unloaded)
                _station.StoredResources.Add(_cargo);
        // The new cargo may be what the station was waiting for, so a start is tried right after
        // unloading.
        ProductionsUpdater::StartProduction(_station, _parameters, _model, _controller, _id);
        return count;
    }

    // Null if no dispatch of this train is on record; callers must check.
    const std::string* Origin() const {
        const auto origin = UserStat::DispatchedFromStation.find(_trainId);
        return origin == UserStat::DispatchedFromStation.end() ? nullptr : &origin->second;
    }

    void RecordWorkersSource() const {
        const std::string* const origin = Origin();
        if (!origin)
            return;
        std::string& source = UserStat::WorkersSource.try_emplace(_id, *origin).first->second;
        // On the first delivery try_emplace has just stored this origin, so the comparison finds
        // no change. For workers from A, A and then B, the third delivery earns the achievement.
        // The latest origin is kept for the next comparison.
        if (std::exchange(source, *origin) != *origin)
            UserStat::SetAchievement(Achievement::AchievementCommonCause);
    }

    bool TakeBackOwnGoods() {
        // Reached only when the cargo is not an input of the station. Stations with time-based
        // production and the Decompositor refuse their own product.
        if (_station.ProducingResource.V() != _cargo || _parameters.TimeBasedProduction || _kind == Kind::Decompositor)
            return false;

        if (Origin() && *Origin() == _id)
            UserStat::SetAchievement(Achievement::AchievementForgotSomething);
        else if (_cargo == ResourceType::Workers)
            UserStat::SetAchievement(Achievement::AchievementRelocation);

        // A ColorStation pays for the cargo instead of putting it back in stock.
        if (_kind == Kind::ColorStation)
            TrainsUpdater::PayForDeliver(_controller, _model, _train, _train.RewardedVagonsCount.V(), _object.Id.V());
        else
            AddResourcesToStore();
        return true;
    }

    void AddResourcesToStore() {
        // Added in 64 bits so that the sum cannot overflow before it is capped. With 8 in stock, 5
        // cars and a StoreSize of 10, the stock becomes 10 and the other 3 are lost.
        const std::int64_t total = std::int64_t(_station.ProducedResources.V()) + _train.RewardedVagonsCount.V();
        if (const std::int64_t stock = std::min<std::int64_t>(total, _station.StoreSize.V()); stock >= 1)
            _station.ProducedResources.SetV(int(stock));
    }

    // The cars are removed but RewardedVagonsCount stays, as SendOutAgain needs it to build the
    // same train again. The count of arrived cars goes back to zero for the next arrival.
    void LeaveField() {
        _train.Engine.IsDispatched.SetV(false);
        _train.ArrivedVagons.SetV(0);
        _train.Vagons.Clear();
    }

    void SendOutAgain() {
        // The long train gets no second run: refused by a station, it is lost.
        if (IsLongTrain()) {
            TrainWrecks::LoseLongTrain(_model);
            return;
        }
        LeaveField();
        // Passing through a hyperloop is not a mistake, so it does not count as a wrong delivery.
        if (!IsHyperloop(_kind)) {
            ChallengesUpdater::TriggerEvent(_model, ChallengeEventType::WrongDelivery, 1);
            UserStat::Add(UserStat::Stat::WrongDestination, 1);
        }
        // Cargo, number of cars and reward coefficient are handed on unchanged, so the detour does
        // not alter what the train can earn.
        TrainsUpdater::DispatchTrain(_model, _controller, _id, _trainId, _cargo, _train.RewardedVagonsCount.V(),
                                     _train.RewardCoefficient.V());
    }

    void Deliver() {
        // Must come before the victory check below, which counts a dispatched train with coloured
        // cargo as still to be delivered.
        LeaveField();
        _controller.SpecialMechanicsUpdater().Delivery(_object, _cargo);
        // A NextTrain of -1 means that none is lined up. Special trains do not take that place.
        if (_model.TrainsModel.NextTrain.V() == -1 && !_train.IsSpecial.V())
            _model.TrainsModel.NextTrain.SetV(_trainId);

        UserStat::Add(UserStat::Stat::TrainsTransported, 1);
        UserStat::LastTrainDelivered = _trainId;
        UserStat::VisitedStations.erase(_trainId);
        if (ColorTrainsUpdater::IsColoredResource(_cargo))
            TrainsUpdater::CheckVictory(_model, _controller);
    }

    BWModel& _model;
    BWController& _controller;
    const int _trainId;
    TrainModel& _train;
    const ResourceType _cargo;
    std::string _id;  // the twin's, once the train has teleported
    ProductionModel& _station;
    LevelObjectModel& _object;
    const ProductionObjectParameters& _parameters;
    const Kind _kind;
};

}

// Rolls in one car per call and returns true once no more than one is left. With 4 cars, three
// calls return false and the fourth returns true; with one car or none, the first call does.
bool TrainsUpdater::IsTrainArrived(BWModel& model, BWController& controller, int trainId, Vector2I cell,
                                   Direction inDirection) {
    TrainModel& train = model.TrainsModel.Trains[trainId];
    const int arrived = train.ArrivedVagons.V();
    if (arrived >= train.Vagons.Count() - 1)
        return true;

    train.ArrivedVagons.SetV(arrived + 1);
    const float length = controller.Configuration.VagonObjectParameters.at(train.Vagons[arrived].PrefabId.V()).Length;
    // The engine's position goes back by the length of the car that has rolled in. A car shorter
    // than one cell changes just the distance: 0.9 less 0.5 leaves 0.4. A longer one puts the
    // engine on the neighbouring cell and uses up the oldest recorded direction; if none is left,
    // only the count advances.
    const float distance = train.Engine.CellDistance.V() - length;
    if (length < 1) {
        train.Engine.CellDistance.SetV(distance);
    } else if (!train.PassedInDirections.IsEmpty()) {
        const Direction side = train.PassedInDirections[0];
        train.PassedInDirections.RemoveAt(0);
        TrainPlacement::PutEngineOnTrack(model, train, cell + inDirection.Delta(), side, distance);
    }
    return false;
}

void TrainsUpdater::TrainArrived(BWModel& model, BWController& controller, int trainId,
                                 const std::string& arrivedProductionId) {
    // Set at every arrival, so it holds only while the latest train to arrive is the first one.
    // Refused arrivals count too, as this runs before Settle.
    UserStat::FirstArrivedLast = trainId == UserStat::FirstTrainId;
    if (UserStat::FirstArrivedLast)
        ++UserStat::FirstTrainArriveCount;
    Arrival(model, controller, trainId, arrivedProductionId).Settle();
}

int TrainsUpdater::PayForDeliver(BWController& controller, BWModel& model, const TrainModel& trainModel, int maxAmount,
                                 const std::string& levelObjectId) {
    const ResourceType cargo = trainModel.ResourceType.V();
    // No more cars are paid than the train was rewarded for, whatever the caller asks.
    int sum = WrappingMultiply(controller.Configuration.Settings.GetReward(cargo),
                               std::min(maxAmount, trainModel.RewardedVagonsCount.V()));
    // Multiplied before dividing, because integer division first would lose the fraction. A
    // coefficient equal to NeutralCoefficient leaves the sum as it is; one half as large again
    // turns 30 into 45.
    if (ColorTrainsUpdater::IsColoredResource(cargo))
        sum = WrappingMultiply(sum, trainModel.RewardCoefficient.V()) / NeutralCoefficient;

    ChangeFundsActionHandler::ChangeFunds(model, controller, sum);
    LevelHost::Current().ShowFundsChangeAboveLevelObject(sum, levelObjectId);
    // AddResourcesToCities credits this same sum to the cities nearby.
    return sum;
}

void TrainsUpdater::VisitStation(int train, const std::string& station) {
    // A set, so calling at A, B and A again counts as 2. Deliver erases it, which makes the count
    // one of stations within a single run.
    std::set<std::string>& visited = UserStat::VisitedStations[train];
    visited.insert(station);
    UserStat::IncreaseTo(UserStat::Stat::VisitedStations, int(visited.size()));
}

}
