#include "scene/vendors/folder/FolderWorkshop.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/io/Environment.h"
#include "platform/io/Files.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshopItem.h"

namespace Branwick::inline Client {

FolderWorkshop::FolderWorkshop(std::filesystem::path folder, std::uint64_t user)
    : _folder(std::move(folder)), _user(user) {
    Attempt([this] { List(); });
}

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
        item = std::make_shared<FolderWorkshopItem>(_folder, id, _user);
    return item;
}

std::vector<std::uint64_t> FolderWorkshop::ItemIds() const {
    std::filesystem::create_directories(_folder);
    std::vector<std::uint64_t> ids;
    std::size_t names = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (++names > MostNames)
            break;
        // A file of a newer number would otherwise push an item out. Only the name's kind is asked for.
        std::error_code unknown;
        if (entry.symlink_status(unknown).type() != std::filesystem::file_type::directory)
            continue;
        if (const auto id = ParseUInt64(entry.path().filename().string()))
            ids.push_back(*id);
    }
    std::ranges::sort(ids);
    if (ids.size() > MostItems)
        ids.erase(ids.begin(), ids.end() - MostItems);
    return ids;
}

// A broken item, or one that has no files yet, is left out.
bool FolderWorkshop::Read(std::uint64_t id) {
    return Exists(id) && !Attempt([&] { Item(id)->Read(); }) && Item(id)->Installed();
}

void FolderWorkshop::List() {
    WorkshopObjectList listed;
    for (const std::uint64_t id : ItemIds())
        if (Read(id))
            listed.push_back(Item(id));
    _listed = std::move(listed);
}

// Reading a few thousand items, each with its players' files, takes seconds: a frame reads for a few milliseconds.
Routine FolderWorkshop::ListInSteps() {
    using Clock = std::chrono::steady_clock;
    constexpr auto ReadingPerFrame = std::chrono::milliseconds(4);
    // Like a real service, it answers in a later frame.
    co_await NextFrame();
    std::vector<std::uint64_t> ids;
    if (const WorkshopError error = Attempt([&] { ids = ItemIds(); })) {
        OnFail.Raise(*error);
        co_return;
    }
    WorkshopObjectList listed;
    auto frameStart = Clock::now();
    for (const std::uint64_t id : ids) {
        if (Clock::now() - frameStart > ReadingPerFrame) {
            co_await NextFrame();
            frameStart = Clock::now();
        }
        if (Read(id))
            listed.push_back(Item(id));
    }
    _listed = std::move(listed);
    OnProgress.Raise(1, _listed);
    OnFinish.Raise();
}

void FolderWorkshop::ReloadObjects() {
    _listing.Stop();
    _listing = StartRoutine(*this, ListInSteps());
}

// Making a folder succeeds for only one of two players who try at once.
std::uint64_t FolderWorkshop::Create() {
    std::uint64_t id = _items.empty() ? 1 : _items.rbegin()->first + 1;
    while (id == 0 || !std::filesystem::create_directory(_folder / std::to_string(id)))
        ++id;
    Item(id)->Create();
    return id;
}

void FolderWorkshop::CreateItem(CreateItemCallback callback) {
    std::uint64_t id = 0;
    const WorkshopError error = Attempt([&] { id = Create(); });
    Runtime::Post([=] { callback(id, error); });
}

void FolderWorkshop::UpdateItem(std::uint64_t id, const std::filesystem::path& dir,
                                const std::vector<std::string>& files, const std::string& title,
                                const std::string& description, const std::vector<std::string>& tags,
                                UpdateItemCallback callback, bool autoCreate) {
    if (!Exists(id) && !autoCreate)
        return Runtime::Post([=] { callback(0, "There is no such item.", true); });
    const WorkshopError error = Attempt([&] {
        if (!Exists(id))
            id = Create();
        Item(id)->Read();
        Item(id)->Submit({dir, files, title, description, tags});
        List();
    });
    Runtime::Post([=] { callback(error ? 0 : id, error, false); });
}

void FolderWorkshop::LoadObject(std::uint64_t id, LoadObjectCallback callback) {
    const WorkshopError error = Exists(id) ? Attempt([&] { Item(id)->Read(); }) : "There is no such item.";
    Runtime::Post([callback, error, item = error ? nullptr : Item(id)] { callback(item, error); });
}

void FolderWorkshop::StartPlaytimeTracking(std::uint64_t, ResultCallback callback) {
    if (callback)
        Runtime::Post([callback] { callback(std::nullopt); });
}

}
