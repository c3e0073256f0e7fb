// A workshop that is a folder, with one numbered folder for each item. Whoever can reach it shares it.
#pragma once

#include <atomic>
#include <map>

#include "platform/core/Routine.h"
#include "scene/vendors/IWorkshop.h"
#include "scene/vendors/folder/FolderWorkshopItem.h"

namespace Branwick::inline Client {

class FolderPreviews;

class FolderWorkshop final : public IWorkshop, public Tracked {
public:
    /// The items listed at most, the newest that have a record. Anybody can add folders, and each listed item is read
    /// whenever the list is.
    static constexpr std::size_t MostItems = 2000;
    /// The names of the folder looked at, at most, when the items are sought among them.
    static constexpr std::size_t MostNames = 100'000;

    /// Lists nothing until it is asked to.
    FolderWorkshop(std::filesystem::path folder, std::uint64_t user);

    /// Installs one when the setting BRANWICK_WORKSHOP names a folder, for the user BRANWICK_WORKSHOP_USER or else 1.
    static void InstallIfSet();

    /// Items whose votes are counted in one go at most, before the frame takes their counts.
    static constexpr std::size_t CountedAtATime = 100;

    /// Reads the items on a thread of its own, and raises OnProgress with them. Then it counts the votes of each item
    /// whose players' folder has changed since they were last counted, a few items at a time, those in view first and
    /// then the newest, and raises OnProgress after each few and OnFinish at the end.
    void ReloadObjects() override;
    const WorkshopObjectList& WorkshopObjects() const override { return _listed; }
    void SetItemsInView(std::vector<std::uint64_t> ids) override;
    std::uint64_t CurrentUserId() const override { return _user; }
    bool Available() const override { return true; }

    void CreateItem(CreateItemCallback callback) override;
    void UpdateItem(std::uint64_t id, const std::filesystem::path& dir, const std::vector<std::string>& files,
                    const std::string& title, const std::string& description, const std::vector<std::string>& tags,
                    UpdateItemCallback callback, bool autoCreate) override;
    void LoadObject(std::uint64_t id, LoadObjectCallback callback) override;

    /// The counts of votes, with the stamps of the folders they were counted in, so that the next run need count only
    /// where a folder has changed. It may be asked for at any time: what the count has reached is in it, and until the
    /// items are listed, what the cache it was given held.
    std::vector<std::uint8_t> GetObjectsCache() const override;
    /// Takes counts for the items it has not counted itself; what it cannot read it passes over.
    void LoadFromCache(std::span<const std::uint8_t> cache) override;

    // It keeps no play times and has no pages.
    void StartPlaytimeTracking(std::uint64_t, ResultCallback callback) override;
    void StopPlaytimeTracking(std::uint64_t id, ResultCallback callback) override {
        StartPlaytimeTracking(id, std::move(callback));
    }
    void ShowObjectsListInBrowserByTags(const std::vector<std::string>&) override {}
    void ShowObjectsListInBrowserByAuthor(std::uint64_t) override {}

private:
    struct Listing {
        std::vector<std::pair<std::uint64_t, FolderWorkshopItem::Reading>> Items;
        /// Why the others could not be read.
        std::vector<std::string> Problems;
        /// Of any numbered folder, with a record or without.
        std::uint64_t HighestId = 0;
    };
    using Stamps = std::vector<std::pair<std::uint64_t, std::optional<FolderWorkshopItem::FolderStamp>>>;
    struct Counted {
        std::vector<std::pair<std::uint64_t, FolderWorkshopItem::Votes>> Votes;
        /// How many of the items it was given it has looked at, from the first.
        std::size_t Done = 0;
    };

    bool Exists(std::uint64_t id) const;
    /// The same object every time, so that everyone sees a vote or a score at once.
    const std::shared_ptr<FolderWorkshopItem>& Item(std::uint64_t id);
    std::uint64_t Create();
    /// Lists a new or updated item among the others at once, and forgets those that have gone.
    void Show(std::uint64_t id);

    // These read nothing but the folder, so that they may run on another thread.
    /// The newest ids of items in the folder that have a record, at most MostItems of them, oldest first.
    static std::vector<std::uint64_t> ItemIds(const std::filesystem::path& folder, std::uint64_t& highestId);
    /// Stops after the item at hand once it is told to.
    static Listing ReadListing(const std::filesystem::path& folder, std::uint64_t user, const std::atomic<bool>& stop);
    /// Counts the votes of the items, from the first, whose players' folders differ from their stamps, for a fraction
    /// of a second, CountedAtATime items or until it is told to stop.
    static Counted CountSome(const std::filesystem::path& folder, std::uint64_t user, const Stamps& items,
                             const std::atomic<bool>& stop);
    /// The items in view, in their order, then the others as they come.
    Stamps InViewFirst(const Stamps& waiting) const;

    Routine ListInBackground();
    WorkshopObjectList Take(Listing listing, std::uint64_t writesBefore);

    std::filesystem::path _folder;
    std::uint64_t _user;
    std::shared_ptr<FolderPreviews> _previews;
    std::map<std::uint64_t, std::shared_ptr<FolderWorkshopItem>> _items;
    std::uint64_t _highestId = 0;
    /// Votes counted in an earlier run, until the items are read.
    std::map<std::uint64_t, FolderWorkshopItem::Votes> _remembered;
    WorkshopObjectList _listed;
    std::vector<std::uint64_t> _inView;
    /// When they came into view, until the log has been told that their votes are counted.
    std::optional<float> _inViewSince;
    RoutineHandle _listing;
};

}
