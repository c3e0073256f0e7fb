/*
 * Finds vehicles of dispatched trains that come too close, breaks the trains that collide and
 * remembers those that only came near. The car layout fills a store of boxes through
 * ForgetLaidOut, BeginLaidOut and AddLaidOut, called in that order; Detect reads from it, or from
 * the model where a train's stored boxes are absent or outdated. FindContacts sorts the boxes into
 * tiles and compares those that share one. Trains found close are kept for the next pass, which
 * awards a close call once one of them has parted unharmed.
 */
#include "simulation/trains/TrainCollisions.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "simulation/BWController.h"
#include "simulation/trains/TrainsUpdater.h"
#include "utility/collections/FlatKeyTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
// Positions 128 apart share a tile, which costs only an extra overlap test. The count must be a
// power of two: tile -1 becomes 4294967295 as unsigned, and its remainder by 64 is 63, the
// neighbour of 0.
constexpr unsigned TilesPerSide = 64;
constexpr int NoEntry = -1;

// Each train's boxes as the car layout made them, one run after another.
struct LaidOutRun {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::uint64_t Curves = 0;
};
std::vector<CollisionBox> LaidOut;
FlatKeyTable<LaidOutRun> LaidOutRuns;
// Null until BeginLaidOut, which therefore has to come before the first AddLaidOut of a pass.
LaidOutRun* CurrentRun = nullptr;

std::uint64_t RunKey(int trainId) {
    return std::uint32_t(trainId);
}

bool _closeCallAchieved = false;
std::set<int> CloseCallPending;  // the trains that were close to another in the previous pass

const ResetOnShutdown reset{[] {
    ForgetLaidOut();
    _closeCallAchieved = false;
    CloseCallPending.clear();
}};

// The ground area within which a box can be in contact with another's.
Rect ReachOf(const CollisionBox& box) {
    const auto& [middle, front, rear] = box.Centers;
    // Two centres 0.5 apart still get overlapping areas, since each side adds 0.26 and 0.52
    // exceeds 0.5.
    const Vec3 low = glm::min(middle, glm::min(front, rear)) - ContactMargin;
    const Vec3 high = glm::max(middle, glm::max(front, rear)) + ContactMargin;
    return {{low.x, low.z}, {high.x, high.z}};
}

void ForEachTile(const Rect& area, auto visit) {
    const auto tileOf = [](float position) { return unsigned(TruncateToInt(position / TileSize)); };
    const unsigned left = tileOf(area.Min.x);
    const unsigned bottom = tileOf(area.Min.y);
    // Capped at 64, so that a very wide area visits no tile twice. The one is added after the cap,
    // as the largest unsigned difference would otherwise wrap to zero. From x 3.5 to 4.6 the tiles
    // are 1 and 2, so two columns.
    const unsigned columns = std::min(tileOf(area.Max.x) - left, TilesPerSide - 1) + 1;
    const unsigned rows = std::min(tileOf(area.Max.y) - bottom, TilesPerSide - 1) + 1;
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned column = 0; column < columns; ++column)
            visit((bottom + row) % TilesPerSide * TilesPerSide + (left + column) % TilesPerSide);
}

bool CanTouch(const CollisionBox& a, const CollisionBox& b) {
    // Coupled neighbours always stand close: vehicles 3 and 4 are skipped, 3 and 5 are tested.
    if (a.TrainId == b.TrainId && std::abs(a.Index - b.Index) <= 1)
        return false;
    const bool bothOnDecks = (a.OnBridge && b.OnBridge) || (a.InTunnel && b.InTunnel);
    return !bothOnDecks || a.Rail == b.Rail;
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
            // A train near itself counts only when it collides. At 0.3 apart the square is 0.09: a
            // close call between two trains, nothing within one.
            if (sqrDistance < (a.TrainId == b.TrainId ? SqrCollisionDistance : SqrCloseCallDistance))
                contacts.push_back({first, int(center), second, sqrDistance < SqrCollisionDistance});
        }
    }
}

CollisionBox BoxOf(const BWModel& model, const BWController& controller, const VagonModel& vehicle, int trainId,
                   int index, bool engine) {
    const int prefab = vehicle.Hot().PrefabNumber;
    const float length = engine ? controller.Configuration.EngineObjectParameters.At(prefab).Length
                                : controller.Configuration.VagonObjectParameters.At(prefab).Length;
    CollisionBox box =
        CreateCollisionBox(RailsModelUtils::GetSingleRailsCurve(model.TerrainModel, model.RailsModel, vehicle),
                           vehicle.CellDistance.V(), length, trainId, index);
    box.Rail = vehicle.RailsMask.V();
    box.OnBridge = vehicle.OnBridge.V();
    box.InTunnel = vehicle.InTunnel.V();
    return box;
}

// A train that the layout has not handed over in this pass, or whose curves have changed since, is read from the
// model.
const std::vector<CollisionBox>& BuildBoxes(const BWModel& model, const BWController& controller) {
    static std::vector<CollisionBox> boxes;
    boxes.clear();
    const std::uint64_t curves = RailsModelUtils::RailCurvesGeneration(model.TerrainModel, model.RailsModel);
    for (const auto& [id, train] : model.TrainsModel.Trains) {
        if (!train.Engine.Hot().IsDispatched)
            continue;
        if (const LaidOutRun* run = LaidOutRuns.Find(RunKey(id)); run && run->Curves == curves) {
            boxes.insert(boxes.end(), LaidOut.begin() + std::ptrdiff_t(run->Begin),
                         LaidOut.begin() + std::ptrdiff_t(run->End));
            continue;
        }
        int index = 0;
        boxes.push_back(BoxOf(model, controller, train.Engine, id, index, true));
        // Cars that have arrived are passed over, and the index counts only those on the field, as
        // LayOutCars numbers them. With two arrived, the third car gets index 1.
        for (int car = std::max(train.ArrivedVagons.V(), 0); car < train.Vagons.Count(); ++car)
            if (train.Vagons[car].Hot().IsDispatched)
                boxes.push_back(BoxOf(model, controller, train.Vagons[car], id, ++index, false));
    }
    return boxes;
}

void Collide(TrainsModel& trains, const CollisionBox& a, const CollisionBox& b, Vec3 point) {
    TrainModel& first = trains.Trains[a.TrainId];
    TrainModel& second = trains.Trains[b.TrainId];
    // Only the first train is given a cell, that of its own touching centre. When a train hits
    // itself, both names mean the same train.
    TrainsUpdater::BreakTrain(first, TerrainModelUtils::GetCell(point));
    TrainsUpdater::BreakTrain(second, std::nullopt);

    // The last car has an index equal to the car count only while the whole train is on the field.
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
    // A train qualifies when it was close in the last pass, is close to none now, still exists and
    // is not broken.
    _closeCallAchieved = std::ranges::any_of(CloseCallPending, [&](int id) {
        const TrainModel* const train = trains.Trains.Find(id);
        return !closeNow.contains(id) && train && !train->IsBroken.V();
    });
    if (_closeCallAchieved)
        UserStat::SetAchievement(UserStat::Achievement::AchievementCloseCall);
    CloseCallPending = std::move(closeNow);
}

}

CollisionBox CreateCollisionBox(const BSpline3& curve, float cellDistance, float length, int trainId, int index) {
    // Not-a-number spreads to the centres, and each distance comparison with it is false, so such
    // a vehicle touches nothing. Otherwise 0.3 along a curve of length 1.2 gives 0.25.
    const float u =
        curve.Length() < ShortestRail ? std::numeric_limits<float>::quiet_NaN() : cellDistance / curve.Length();
    const Vec3 middle = curve.GetPoint(u);
    // For a length of 1.5 the outer centres lie 0.5 from the middle, on a straight line even where
    // the rail bends.
    const Vec3 reach = (length * 0.5f - CenterInset) * Normalized(curve.GetForward(u));
    return {trainId, index, {middle, middle + reach, middle - reach}};
}

void ForgetLaidOut() {
    LaidOut.clear();
    LaidOutRuns.Clear();
    CurrentRun = nullptr;
}

void BeginLaidOut(int trainId, std::uint64_t curves) {
    // A train begun twice gets a new empty run at the end; its earlier boxes stay in LaidOut but
    // nothing points to them.
    CurrentRun = &LaidOutRuns.TryEmplace(RunKey(trainId)).first;
    *CurrentRun = {LaidOut.size(), LaidOut.size(), curves};
}

void AddLaidOut(const CollisionBox& box) {
    LaidOut.push_back(box);
    CurrentRun->End = LaidOut.size();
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
    // A box is compared with those entered before it and only then entered itself, so First is
    // below Second and no box meets itself.
    for (int box = 0; box < std::ssize(boxes); ++box) {
        const Rect reach = ReachOf(boxes[std::size_t(box)]);
        ForEachTile(reach, [&](unsigned tile) {
            for (int entry = newestInTile[tile]; entry != NoEntry; entry = entries[std::size_t(entry)].Next)
                if (const TileEntry& earlier = entries[std::size_t(entry)]; earlier.Reach.Overlaps(reach))
                    AddContacts(boxes, earlier.Box, box, contacts);
            // The size before the push is the index of the new entry. It becomes the head of the
            // tile's chain, and the old head becomes its Next.
            entries.push_back({reach, box, std::exchange(newestInTile[tile], int(entries.size()))});
        });
    }

    // Two boxes may share several tiles.
    std::ranges::sort(contacts);
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

void Detect(BWModel& model, const BWController& controller) {
    // The boxes are copies, so breaking a train below does not disturb the contacts still to come.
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
    // Comes after the collisions, so that trains broken in this pass are already off the pending
    // list.
    WatchCloseCalls(model.TrainsModel, std::move(closeNow));
}

void ForgetCloseCalls() {
    CloseCallPending.clear();
}

}
