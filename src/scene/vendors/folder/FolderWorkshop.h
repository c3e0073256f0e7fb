// A workshop that is a folder, with one numbered folder for each item. Whoever can reach it shares it.
#pragma once

#include <map>

#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Client {

class FolderWorkshopItem;

class FolderWorkshop final : public IWorkshop, public Tracked {
public:
    FolderWorkshop(std::filesystem::path folder, std::uint64_t user);

    /// Installs one when the setting BRANWICK_WORKSHOP names a folder, for the user BRANWICK_WORKSHOP_USER or else 1.
    static void InstallIfSet();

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
    void List();

    std::filesystem::path _folder;
    std::uint64_t _user;
    std::map<std::uint64_t, std::shared_ptr<FolderWorkshopItem>> _items;
    WorkshopObjectList _listed;
};

}
