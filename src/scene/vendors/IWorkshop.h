// The user-content service: levels and 3D objects that players share. Every event and callback comes on the
// main thread, at once or later, so a component wraps its callbacks in WhileAlive.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline Client {

using WorkshopObjectList = std::vector<WorkshopObjectRef>;

using Finished = Event<>;
/// From 0 to 1, with the items known so far.
using Progress = Event<float, const WorkshopObjectList&>;
using Failed = Event<const std::string&>;

/// An id of 0, or no object, is a failure.
using CreateItemCallback = std::function<void(std::uint64_t id, const WorkshopError& error)>;
using UpdateItemCallback = std::function<void(std::uint64_t id, const WorkshopError& error, bool notFound)>;
using LoadObjectCallback = std::function<void(const WorkshopObjectRef& workshopObject, const WorkshopError& error)>;

class IWorkshop {
public:
    virtual ~IWorkshop() = default;

    /// Refreshes WorkshopObjects in the background: OnProgress any number of times, then OnFinish or OnFail.
    virtual void ReloadObjects() = 0;
    /// Levels and objects alike; their tags tell them apart.
    virtual const WorkshopObjectList& WorkshopObjects() const = 0;
    /// The items the player sees now, best first, which a service that brings its items up to date by and by
    /// brings up to date before the others. Each call replaces the last.
    virtual void SetItemsInView(std::vector<std::uint64_t> ids) { static_cast<void>(ids); }

    Finished OnFinish;
    Failed OnFail;
    Progress OnProgress;

    /// 0 when nobody is signed in.
    virtual std::uint64_t CurrentUserId() const = 0;
    /// Every feature that needs the service stays hidden or idle while this is false.
    virtual bool Available() const = 0;

    /// The callback may be empty.
    virtual void StartPlaytimeTracking(std::uint64_t id, ResultCallback callback) = 0;
    virtual void StopPlaytimeTracking(std::uint64_t id, ResultCallback callback) = 0;

    virtual void CreateItem(CreateItemCallback callback) = 0;
    /// Submits the named files of the folder, with "screenshot.png" of the cache folder as the preview.
    /// autoCreate lets the service create an item that is missing.
    virtual void UpdateItem(std::uint64_t id, const std::filesystem::path& dir, const std::vector<std::string>& files,
                            const std::string& title, const std::string& description,
                            const std::vector<std::string>& tags, UpdateItemCallback callback, bool autoCreate) = 0;
    /// Also finds items that are not among WorkshopObjects.
    virtual void LoadObject(std::uint64_t id, LoadObjectCallback callback) = 0;

    virtual void ShowObjectsListInBrowserByTags(const std::vector<std::string>& tags) = 0;
    virtual void ShowObjectsListInBrowserByAuthor(std::uint64_t authorId) = 0;

    /// A snapshot of WorkshopObjects in the service's own format.
    virtual std::vector<std::uint8_t> GetObjectsCache() const = 0;
    virtual void LoadFromCache(std::span<const std::uint8_t> cache) = 0;

    /// The first of WorkshopObjects with that id, or none.
    WorkshopObjectRef FindObject(std::uint64_t id) const {
        for (const WorkshopObjectRef& item : WorkshopObjects())
            if (item->Id() == id)
                return item;
        return nullptr;
    }
};

}
