#include "scene/vendors/folder/FolderWorkshop.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>

#include "platform/core/BackgroundTask.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/io/Environment.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderPreviews.h"

namespace Branwick::inline Client {
namespace {

namespace fs = std::filesystem;

/// How long a thread counts votes before the frame takes what it has.
constexpr auto CountingAtATime = std::chrono::milliseconds(250);

/// Tells the thread to stop after the item at hand when the routine that waits for it ends, which then waits no
/// longer than one item takes.
struct StopWhenGone {
    std::shared_ptr<std::atomic<bool>> Stop;
    ~StopWhenGone() { *Stop = true; }
};

bool HasRecord(const fs::path& item) {
    struct stat status {};
    return ::lstat((item / "item.json").c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}

FolderWorkshop::FolderWorkshop(fs::path folder, std::uint64_t user)
    : _folder(std::move(folder)), _user(user), _previews(std::make_shared<FolderPreviews>()) {}

void FolderWorkshop::InstallIfSet() {
    const std::uint64_t user = ParseUInt64(EnvironmentSetting("BRANWICK_WORKSHOP_USER")).value_or(1);
    if (const std::string folder = EnvironmentSetting("BRANWICK_WORKSHOP"); !folder.empty())
        Vendors::Install(std::make_shared<FolderWorkshop>(folder, user));
}

bool FolderWorkshop::Exists(std::uint64_t id) const {
    return Files::Exists(_folder / std::to_string(id) / "item.json");
}

const std::shared_ptr<FolderWorkshopItem>& FolderWorkshop::Item(std::uint64_t id) {
    auto& item = _items[id];
    if (!item)
        item = std::make_shared<FolderWorkshopItem>(_folder, id, _user, _previews);
    return item;
}

std::vector<std::uint64_t> FolderWorkshop::ItemIds(const fs::path& folder, std::uint64_t& highestId) {
    fs::create_directories(folder);
    std::vector<std::uint64_t> ids;
    std::size_t names = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (++names > MostNames)
            break;
        // A file of a newer number would otherwise push an item out. Only the name's kind is asked for.
        std::error_code unknown;
        if (entry.symlink_status(unknown).type() != fs::file_type::directory)
            continue;
        if (const auto id = ParseUInt64(entry.path().filename().string()))
            ids.push_back(*id);
    }
    std::ranges::sort(ids, std::greater());
    highestId = ids.empty() ? 0 : ids.front();
    // Nor may folders without a record, which anybody can make by the thousand.
    std::vector<std::uint64_t> items;
    for (auto id = ids.begin(); id != ids.end() && items.size() < MostItems; ++id)
        if (HasRecord(folder / std::to_string(*id)))
            items.push_back(*id);
    std::ranges::reverse(items);
    return items;
}

FolderWorkshop::Listing FolderWorkshop::ReadListing(const fs::path& folder, std::uint64_t user,
                                                    const std::atomic<bool>& stop) {
    Listing listing;
    for (const std::uint64_t id : ItemIds(folder, listing.HighestId)) {
        if (stop)
            break;
        try {
            listing.Items.emplace_back(id, FolderWorkshopItem::ReadFolder(folder, id, user));
        } catch (const std::exception& error) {
            listing.Problems.emplace_back(error.what());
        }
    }
    return listing;
}

FolderWorkshop::Counted FolderWorkshop::CountSome(const fs::path& folder, std::uint64_t user, const Stamps& items,
                                                  const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Counted counted;
    for (; counted.Done < items.size() && counted.Done < CountedAtATime && !stop &&
           (counted.Done == 0 || Clock::now() - start < CountingAtATime);
         ++counted.Done) {
        const auto& [id, stamp] = items[counted.Done];
        if (stamp == FolderWorkshopItem::StampOfVotes(folder, id))
            continue;
        FolderWorkshopItem::Votes votes = FolderWorkshopItem::CountVotes(folder, id, user, &stop);
        if (stop)
            break;
        counted.Votes.emplace_back(id, std::move(votes));
    }
    return counted;
}

FolderWorkshop::Stamps FolderWorkshop::InViewFirst(const Stamps& waiting) const {
    Stamps ordered;
    ordered.reserve(waiting.size());
    const auto holds = [](const Stamps& items, std::uint64_t id) {
        return std::ranges::find(items, id, &Stamps::value_type::first) != items.end();
    };
    for (const std::uint64_t id : _inView)
        if (const auto found = std::ranges::find(waiting, id, &Stamps::value_type::first);
            found != waiting.end() && !holds(ordered, id))
            ordered.push_back(*found);
    for (const auto& item : waiting)
        if (std::ranges::find(_inView, item.first) == _inView.end())
            ordered.push_back(item);
    return ordered;
}

// An item that the player has written to since the reading began keeps what it knows. A broken item, or one that has
// no files yet, is left out.
WorkshopObjectList FolderWorkshop::Take(Listing listing, std::uint64_t writesBefore) {
    _highestId = std::max(_highestId, listing.HighestId);
    for (const std::string& problem : listing.Problems)
        Log::Warning("Workshop: {}", problem);
    WorkshopObjectList listed;
    for (auto& [id, reading] : listing.Items) {
        const std::shared_ptr<FolderWorkshopItem>& item = Item(id);
        if (item->LastWrite() <= writesBefore)
            item->Take(std::move(reading));
        if (const auto remembered = _remembered.find(id); remembered != _remembered.end()) {
            if (!item->VotesCountedAt())
                item->Take(remembered->second);
            _remembered.erase(remembered);
        }
        if (item->Installed())
            listed.push_back(item);
    }
    // Those of items no longer listed would otherwise be kept from cache to cache for good.
    _remembered.clear();
    return listed;
}

// Reading two thousand items, each with a thousand players' files, took a minute: the frame waits for none of it.
Routine FolderWorkshop::ListInBackground() {
    // A reading that a fast thread finished before it was awaited would otherwise answer inside the call that asked,
    // and every caller counts on the answer coming in a later frame.
    co_await NextFrame();
    const float began = Clock::RealTime();
    const std::uint64_t writesBefore = FolderWorkshopItem::WritesSoFar();
    const auto stopReading = std::make_shared<std::atomic<bool>>(false);
    BackgroundTask<Listing> reading(
        [folder = _folder, user = _user, stopReading] { return ReadListing(folder, user, *stopReading); });
    const StopWhenGone readingStops{stopReading};
    co_await reading;
    Listing listing;
    if (const WorkshopError error = Attempt([&] { listing = reading.Result(); })) {
        OnFail.Raise(*error);
        co_return;
    }
    WorkshopObjectList listed = Take(std::move(listing), writesBefore);
    // Whoever waits for the first list shows it now, before it counts as the workshop's, and the votes follow.
    OnProgress.Raise(0, listed);
    _listed = std::move(listed);
    Log::Debug("Workshop: {} items listed in {:.2f} s", _listed.size(), Clock::RealTime() - began);

    // What the player sees is counted first, each time anew, and then the newest, as the pages of new levels run.
    Stamps waiting;
    for (auto item = _listed.rbegin(); item != _listed.rend(); ++item)
        waiting.emplace_back((*item)->Id(), Item((*item)->Id())->VotesCountedAt());
    const std::size_t all = waiting.size();
    std::size_t counted = 0;
    while (!waiting.empty()) {
        const auto batch = std::make_shared<const Stamps>(InViewFirst(waiting));
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        // Counting may take a minute the first time.
        BackgroundTask<Counted> counting([folder = _folder, user = _user, batch, stop] {
            GiveWayToTheFrame();
            return CountSome(folder, user, *batch, *stop);
        });
        const StopWhenGone countingStops{stop};
        co_await counting;
        const Counted done = counting.Result();
        for (const auto& [id, votes] : done.Votes)
            Item(id)->Take(votes);
        counted += done.Votes.size();
        std::set<std::uint64_t> looked;
        for (std::size_t k = 0; k < done.Done; ++k)
            looked.insert((*batch)[k].first);
        std::erase_if(waiting, [&](const Stamps::value_type& item) { return looked.contains(item.first); });
        if (_inViewSince && std::ranges::none_of(_inView, [&](std::uint64_t id) {
                return std::ranges::find(waiting, id, &Stamps::value_type::first) != waiting.end();
            }))
            Log::Debug("Workshop: the votes of the {} items in view are counted {:.2f} s after they came into view",
                       _inView.size(), Clock::RealTime() - *std::exchange(_inViewSince, std::nullopt));
        OnProgress.Raise(static_cast<float>(all - waiting.size()) / static_cast<float>(all), _listed);
    }
    Log::Debug("Workshop: the votes of {} items counted in {:.2f} s", counted, Clock::RealTime() - began);
    OnFinish.Raise();
}

void FolderWorkshop::SetItemsInView(std::vector<std::uint64_t> ids) {
    _inView = std::move(ids);
    _inViewSince = Clock::RealTime();
}

void FolderWorkshop::ReloadObjects() {
    _listing.Stop();
    _listing = StartRoutine(*this, ListInBackground());
}

void FolderWorkshop::Show(std::uint64_t id) {
    // An item deleted meanwhile goes too: publishing is rare, and a look at each record costs little next to it.
    std::erase_if(_listed, [this](const WorkshopObjectRef& listed) { return !Exists(listed->Id()); });
    const std::shared_ptr<FolderWorkshopItem>& item = Item(id);
    const auto place = std::ranges::lower_bound(_listed, id, std::less(), &IWorkshopObject::Id);
    if (item->Installed() && (place == _listed.end() || (*place)->Id() != id))
        _listed.insert(place, item);
    if (_listed.size() > MostItems)
        _listed.erase(_listed.begin());
}

// Making a folder succeeds for only one of two players who try at once.
std::uint64_t FolderWorkshop::Create() {
    std::uint64_t id = std::max(_highestId, _items.empty() ? 0 : _items.rbegin()->first) + 1;
    while (id == 0 || !fs::create_directory(_folder / std::to_string(id)))
        ++id;
    _highestId = std::max(_highestId, id);
    Item(id)->Create();
    return id;
}

void FolderWorkshop::CreateItem(CreateItemCallback callback) {
    std::uint64_t id = 0;
    const WorkshopError error = Attempt([&] {
        fs::create_directories(_folder);
        id = Create();
    });
    Runtime::Post([=] { callback(id, error); });
}

void FolderWorkshop::UpdateItem(std::uint64_t id, const fs::path& dir, const std::vector<std::string>& files,
                                const std::string& title, const std::string& description,
                                const std::vector<std::string>& tags, UpdateItemCallback callback, bool autoCreate) {
    if (!Exists(id) && !autoCreate)
        return Runtime::Post([=] { callback(0, "There is no such item.", true); });
    const WorkshopError error = Attempt([&] {
        if (!Exists(id)) {
            fs::create_directories(_folder);
            id = Create();
        }
        Item(id)->Read();
        Item(id)->Submit({dir, files, title, description, tags});
        Show(id);
    });
    Runtime::Post([=] { callback(error ? 0 : id, error, false); });
}

void FolderWorkshop::LoadObject(std::uint64_t id, LoadObjectCallback callback) {
    const WorkshopError error = Exists(id) ? Attempt([&] { Item(id)->Read(); }) : "There is no such item.";
    Runtime::Post([callback, error, item = error ? nullptr : Item(id)] { callback(item, error); });
}

std::vector<std::uint8_t> FolderWorkshop::GetObjectsCache() const {
    JsonWriter json;
    json.BeginObject().Key("votes").BeginArray();
    for (const WorkshopObjectRef& listed : _listed) {
        const FolderWorkshopItem& item = *_items.at(listed->Id());
        if (const auto& stamp = item.VotesCountedAt()) {
            const auto [votesFor, votesAgainst] = item.OthersVotes();
            json.BeginArray().Value(item.Id());
            for (const std::int64_t part : *stamp)
                json.Value(part);
            json.Value(votesFor).Value(votesAgainst).EndArray();
        }
    }
    // Before the items are listed, the counts of the last run stand for them.
    for (const auto& [id, votes] : _remembered) {
        if (const auto item = _items.find(id); item != _items.end() && item->second->VotesCountedAt())
            continue;
        json.BeginArray().Value(id);
        for (const std::int64_t part : votes.Stamp)
            json.Value(part);
        json.Value(votes.For).Value(votes.Against).EndArray();
    }
    const std::string& text = json.EndArray().EndObject().Text();
    return {text.begin(), text.end()};
}

void FolderWorkshop::LoadFromCache(std::span<const std::uint8_t> cache) {
    const Json json = Json::Parse({reinterpret_cast<const char*>(cache.data()), cache.size()}, "the workshop's cache");
    for (const Json& entry : json.Items("votes")) {
        if (_remembered.size() >= MostItems)
            break;
        const auto parts = entry.AsList<std::int64_t>();
        if (parts.size() != 6 || parts[0] <= 0 || parts[4] < 0 || parts[5] < 0 ||
            parts[4] + parts[5] > static_cast<std::int64_t>(FolderWorkshopItem::MostVoters))
            entry.Fail("is no count of votes");
        _remembered[static_cast<std::uint64_t>(parts[0])] = {.Stamp = {parts[1], parts[2], parts[3]},
                                                             .For = static_cast<int>(parts[4]),
                                                             .Against = static_cast<int>(parts[5])};
    }
}

void FolderWorkshop::StartPlaytimeTracking(std::uint64_t, ResultCallback callback) {
    if (callback)
        Runtime::Post([callback] { callback(std::nullopt); });
}

}
