// A workshop that is a folder, with one numbered folder for each item. Whoever can reach it shares it.
#pragma once

#include <map>

#include "platform/core/Routine.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Client {

class FolderWorkshopItem;

class FolderWorkshop final : public IWorkshop, public Tracked {
public:
    /// The items listed at most, the newest. Anybody can add folders, and each listed item is read whenever the list
    /// is.
    static constexpr std::size_t MostItems = 2000;
    /// The names of the folder looked at, at most, when the items are sought among them.
    static constexpr std::size_t MostNames = 100'000;

    FolderWorkshop(std::filesystem::path folder, std::uint64_t user);

    /// Installs one when the setting BRANWICK_WORKSHOP names a folder, for the user BRANWICK_WORKSHOP_USER or else 1.
    static void InstallIfSet();

    /// Reads the items again a few at a time, over as many frames as it takes, and then raises OnFinish.
    void ReloadObjects() override;
    const WorkshopObjectList& WorkshopObjects() const override { return _listed; }
    std::uint64_t CurrentUserId() const override { return _user; }
    bool Available() const override { return true; }

    void CreateItem(CreateItemCallback callback) override;
    void UpdateItem(std::uint64_t id, const std::filesystem::path& dir, const std::vector<std::string>& files,
                    const std::string& title, const std::string& description, const std::vector<std::string>& tags,
                    UpdateItemCallback callback, bool autoCreate) override;
    void LoadObject(std::uint64_t id, LoadObjectCallback callback) override;

    // It keeps no play times and has no pages, and its list is read faster than any copy of it.
    void StartPlaytimeTracking(std::uint64_t, ResultCallback callback) override;
    void StopPlaytimeTracking(std::uint64_t id, ResultCallback callback) override {
        StartPlaytimeTracking(id, std::move(callback));
    }
    void ShowObjectsListInBrowserByTags(const std::vector<std::string>&) override {}
    void ShowObjectsListInBrowserByAuthor(std::uint64_t) override {}
    std::vector<std::uint8_t> GetObjectsCache() const override { return {}; }
    void LoadFromCache(std::span<const std::uint8_t>) override {}

private:
    bool Exists(std::uint64_t id) const;
    /// The same object every time, so that everyone sees a vote or a score at once.
    const std::shared_ptr<FolderWorkshopItem>& Item(std::uint64_t id);
    std::uint64_t Create();
    /// The newest ids of items in the folder, at most MostItems of them, oldest first.
    std::vector<std::uint64_t> ItemIds() const;
    /// Whether it was read and may be listed.
    bool Read(std::uint64_t id);
    void List();
    Routine ListInSteps();

    std::filesystem::path _folder;
    std::uint64_t _user;
    std::map<std::uint64_t, std::shared_ptr<FolderWorkshopItem>> _items;
    WorkshopObjectList _listed;
    RoutineHandle _listing;
};

}
