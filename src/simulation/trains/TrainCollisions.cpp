#include "simulation/trains/TrainCollisions.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "simulation/BWController.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace Branwick::inline Server::TrainCollisions {

namespace {

// How far inside a vehicle's ends its outer centres lie.
constexpr float CenterInset = 0.25f;

// An engine that has run off the rails stands on a curve with no length.
constexpr float ShortestRail = 0.01f;

// Half the close-call distance, and a little more against rounding.
constexpr float ContactMargin = 0.26f;

// Boxes are sorted into square tiles, which repeat so that any position has one.
constexpr float TileSize = 2;
constexpr unsigned TilesPerSide = 64;
constexpr int NoEntry = -1;

bool _closeCallAchieved = false;
std::set<int> CloseCallPending;  // the trains that were close to another in the previous pass

const ResetOnShutdown reset{[] {
    _closeCallAchieved = false;
    CloseCallPending.clear();
}};

// The ground area within which a box can be in contact with another's.
Rect ReachOf(const CollisionBox& box) {
    const auto& [middle, front, rear] = box.Centers;
    const Vec3 low = glm::min(middle, glm::min(front, rear)) - ContactMargin;
    const Vec3 high = glm::max(middle, glm::max(front, rear)) + ContactMargin;
    return {{low.x, low.z}, {high.x, high.z}};
}

void ForEachTile(const Rect& area, auto visit) {
    const auto tileOf = [](float position) { return unsigned(TruncateToInt(position / TileSize)); };
    const unsigned left = tileOf(area.Min.x);
    const unsigned bottom = tileOf(area.Min.y);
    const unsigned columns = std::min(tileOf(area.Max.x) - left, TilesPerSide - 1) + 1;
    const unsigned rows = std::min(tileOf(area.Max.y) - bottom, TilesPerSide - 1) + 1;
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned column = 0; column < columns; ++column)
            visit((bottom + row) % TilesPerSide * TilesPerSide + (left + column) % TilesPerSide);
}

bool CanTouch(const CollisionBox& a, const CollisionBox& b) {
    if (a.TrainId == b.TrainId && std::abs(a.Index - b.Index) <= 1)
        return false;
    const VagonModel& first = *a.Model;
    const VagonModel& second = *b.Model;
    const bool bothOnDecks = (first.OnBridge.V() && second.OnBridge.V()) || (first.InTunnel.V() && second.InTunnel.V());
    return !bothOnDecks || first.RailsMask.V() == second.RailsMask.V();
}

void AddContacts(std::span<const CollisionBox> boxes, int first, int second, std::vector<Contact>& contacts) {
    const CollisionBox& a = boxes[std::size_t(first)];
    const CollisionBox& b = boxes[std::size_t(second)];
    if (!CanTouch(a, b))
        return;

    for (std::size_t center = 0; center < a.Centers.size(); ++center) {
        for (const Vec3& other : b.Centers) {
            const Vec3 gap = a.Centers[center] - other;
            const float sqrDistance = glm::dot(gap, gap);
            if (sqrDistance < (a.TrainId == b.TrainId ? SqrCollisionDistance : SqrCloseCallDistance))
                contacts.push_back({first, int(center), second, sqrDistance < SqrCollisionDistance});
        }
    }
}

const std::vector<CollisionBox>& BuildBoxes(const BWModel& model, const BWController& controller) {
    static std::vector<CollisionBox> boxes;
    boxes.clear();
    for (const auto& [id, train] : model.TrainsModel.Trains) {
        if (!train.Engine.IsDispatched.V())
            continue;
        int index = 0;
        boxes.push_back(CreateCollisionBox(model, controller, train.Engine, id, index, true));
        for (int car = std::max(train.ArrivedVagons.V(), 0); car < train.Vagons.Count(); ++car)
            if (train.Vagons[car].IsDispatched.V())
                boxes.push_back(CreateCollisionBox(model, controller, train.Vagons[car], id, ++index, false));
    }
    return boxes;
}

void Collide(TrainsModel& trains, const CollisionBox& a, const CollisionBox& b, Vec3 point) {
    TrainModel& first = trains.Trains[a.TrainId];
    TrainModel& second = trains.Trains[b.TrainId];
    TrainsUpdater::BreakTrain(first, TerrainModelUtils::GetCell(point));
    TrainsUpdater::BreakTrain(second, std::nullopt);

    const bool isRearEnd =
        (a.Index == 0 && b.Index == second.Vagons.Count()) || (b.Index == 0 && a.Index == first.Vagons.Count());
    if (a.TrainId == b.TrainId)
        UserStat::SetAchievement(UserStat::Achievement::AchievementOuroboros);
    else if (isRearEnd)
        UserStat::SetAchievement(UserStat::Achievement::AchievementGetOutMyWay);

    CloseCallPending.erase(a.TrainId);
    CloseCallPending.erase(b.TrainId);
}

void WatchCloseCalls(const TrainsModel& trains, std::set<int> closeNow) {
    if (_closeCallAchieved)
        return;
    _closeCallAchieved = std::ranges::any_of(CloseCallPending, [&](int id) {
        const TrainModel* const train = trains.Trains.Find(id);
        return !closeNow.contains(id) && train && !train->IsBroken.V();
    });
    if (_closeCallAchieved)
        UserStat::SetAchievement(UserStat::Achievement::AchievementCloseCall);
    CloseCallPending = std::move(closeNow);
}

}

CollisionBox CreateCollisionBox(const BWModel& model, const BWController& controller, const VagonModel& vagon,
                                int trainId, int index, bool engine) {
    const BSpline3 curve = RailsModelUtils::GetSingleRailsCurve(model.TerrainModel, model.RailsModel, vagon);
    const float u = curve.Length() < ShortestRail ? std::numeric_limits<float>::quiet_NaN()
                                                  : vagon.CellDistance.V() / curve.Length();

    const std::string& prefabId = vagon.PrefabId.V();
    const float length = engine ? controller.Configuration.EngineObjectParameters.at(prefabId).Length
                                : controller.Configuration.VagonObjectParameters.at(prefabId).Length;
    const Vec3 middle = curve.GetPoint(u);
    const Vec3 reach = (length * 0.5f - CenterInset) * Normalized(curve.GetForward(u));
    return {trainId, index, {middle, middle + reach, middle - reach}, &vagon};
}

std::vector<Contact> FindContacts(std::span<const CollisionBox> boxes) {
    struct TileEntry {
        Rect Reach;
        int Box;
        int Next;
    };
    std::array<int, TilesPerSide * TilesPerSide> newestInTile;
    newestInTile.fill(NoEntry);
    std::vector<TileEntry> entries;
    entries.reserve(boxes.size() * 4);

    std::vector<Contact> contacts;
    for (int box = 0; box < std::ssize(boxes); ++box) {
        const Rect reach = ReachOf(boxes[std::size_t(box)]);
        ForEachTile(reach, [&](unsigned tile) {
            for (int entry = newestInTile[tile]; entry != NoEntry; entry = entries[std::size_t(entry)].Next)
                if (const TileEntry& earlier = entries[std::size_t(entry)]; earlier.Reach.Overlaps(reach))
                    AddContacts(boxes, earlier.Box, box, contacts);
            entries.push_back({reach, box, std::exchange(newestInTile[tile], int(entries.size()))});
        });
    }

    // Two boxes may share several tiles.
    std::ranges::sort(contacts);
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

void Detect(BWModel& model, const BWController& controller) {
    const std::vector<CollisionBox>& boxes = BuildBoxes(model, controller);

    std::set<int> closeNow;
    for (const Contact& contact : FindContacts(boxes)) {
        const CollisionBox& first = boxes[std::size_t(contact.First)];
        const CollisionBox& second = boxes[std::size_t(contact.Second)];
        if (contact.Collides)
            Collide(model.TrainsModel, first, second, first.Centers[std::size_t(contact.FirstCenter)]);
        else
            closeNow.insert({first.TrainId, second.TrainId});
    }
    WatchCloseCalls(model.TrainsModel, std::move(closeNow));
}

void ForgetCloseCalls() {
    CloseCallPending.clear();
}

}
