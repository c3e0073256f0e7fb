// The workshop of a build that has none: unavailable and empty. What must call back does so at once.
#pragma once

#include "scene/vendors/DummyWorkshopObject.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Client {

class DummyWorkshop : public IWorkshop {
public:
    // Raises none of the three events, so whoever waits for OnFinish or OnFail after this call
    // waits for good.
    void ReloadObjects() override {}
    const WorkshopObjectList& WorkshopObjects() const override { return _none; }
    std::uint64_t CurrentUserId() const override { return 0; }
    bool Available() const override { return false; }

    // The callback is dropped, so nothing that has to happen may hang on it.
    void StartPlaytimeTracking(std::uint64_t, ResultCallback) override {}
    void StopPlaytimeTracking(std::uint64_t, ResultCallback) override {}

    // The id of 0 alone marks the failure, as the error is none: test the id first. The callback
    // runs before this call returns and must not be empty.
    void CreateItem(CreateItemCallback callback) override { callback(0, std::nullopt); }
    void UpdateItem(std::uint64_t, const std::filesystem::path&, const std::vector<std::string>&, const std::string&,
                    const std::string&, const std::vector<std::string>&, UpdateItemCallback callback, bool) override {
        callback(0, std::nullopt, false);
    }
    void LoadObject(std::uint64_t, LoadObjectCallback callback) override { callback(nullptr, std::nullopt); }

    void ShowObjectsListInBrowserByTags(const std::vector<std::string>&) override {}
    void ShowObjectsListInBrowserByAuthor(std::uint64_t) override {}

    std::vector<std::uint8_t> GetObjectsCache() const override { return {}; }
    void LoadFromCache(std::span<const std::uint8_t>) override {}

    // Makes a new item at each call, whatever the id: its own Id() is 0, and what is set on one
    // does not show in the next.
    std::shared_ptr<DummyWorkshopObject> GetObject(std::uint64_t) const {
        return std::make_shared<DummyWorkshopObject>();
    }

private:
    WorkshopObjectList _none;
};

}
