/*
 * Chooses the workshop levels to show and keeps the service's data in a cache file. OnEnable
 * subscribes, shows what is at hand or cached, then asks for a reload that reports back through
 * the handlers. Their lists go through UpdateWorkshopBest, which filters, sorts and cuts them
 * before it fills the rows. SaveCache leaves the writing to one SavingCache routine, and OnDisable
 * writes at once what is still marked as unsaved.
 */
#include "front_end/promotions/BestFromWorkshop.h"

#include <algorithm>

#include "front_end/workshop/WorkshopLevels.h"
#include "front_end/workshop/WorkshopListItem.h"
#include "localisation/Locale.h"
#include "platform/core/BackgroundTask.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/store/StoreSdk.h"
#include "scene/level/LevelLoader.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

constexpr size_t RowCount = 3;
/// Between two writes of the cache while the votes are counted, in real seconds.
constexpr float SavingEvery = 3;

/// The cache only saves waiting, so nothing that goes wrong with it matters.
void UseCache(const std::function<void(const std::filesystem::path&)>& use) {
    try {
        use(Folders::Cache() / "workshop.json");
    } catch (const std::exception& error) {
        Log::Debug("The workshop's cache is of no use: {}", error.what());
    }
}

}

bool FeaturedFirstComparer::IsPromoted(const IWorkshopObject& level) const {
    return std::ranges::find(_ids, level.Id()) != _ids.end();
}

int FeaturedFirstComparer::Compare(const IWorkshopObject& x, const IWorkshopObject& y) const {
    // The difference of two bools is the order: with y promoted and x not it is 1 - 0 = 1, so y
    // comes first. Two alike give 0 and go on to the featured test.
    if (const int order = IsPromoted(y) - IsPromoted(x))
        return order;
    return WorkshopLevels::IsFeatured(y) - WorkshopLevels::IsFeatured(x);
}

void BestFromWorkshop::OnEnable() {
    IWorkshop& workshop = Vendors::Workshop();
    if (!workshop.Available())
        return HidePanels();
    // Subscribing comes before the reload, so that no report of it is missed. The banner sets
    // LevelLoader::PromoLevels before it raises Loaded, so the rows are sorted here by the new
    // promotions.
    _subscriptions = {
        workshop.OnProgress.Subscribe(std::bind_front(&BestFromWorkshop::WorkshopOnProgress, this)),
        workshop.OnFinish.Subscribe([this] { WorkshopOnFinish(); }),
        workshop.OnFail.Subscribe([this](const std::string&) { HidePanels(); }),
        _parts.Banner->Loaded.Subscribe([this] { UpdateWorkshopBest(Vendors::Workshop().WorkshopObjects()); })};
    // What the service already holds shows at once, and what the cache held as soon as it is read.
    if (!WorkshopLevels::LevelsAmong(workshop.WorkshopObjects()).empty())
        UpdateWorkshopBest(workshop.WorkshopObjects());
    if (RestoreCache())
        UpdateWorkshopBest(workshop.WorkshopObjects());
    workshop.ReloadObjects();
}

// Leaving the menu for a level, or ending the game, keeps what the count has reached so far.
void BestFromWorkshop::OnDisable() {
    _subscriptions = {};
    if (std::exchange(_unsaved, false))
        UseCache([](const auto& file) { Files::Write(file, Vendors::Workshop().GetObjectsCache()); });
}

void BestFromWorkshop::HidePanels() {
    _parts.FetchingPanel->SetActive(false);
    _parts.Panel->SetActive(false);
}

bool BestFromWorkshop::RestoreCache() {
    bool restored = false;
    UseCache([&restored](const auto& file) {
        if (Files::Exists(file)) {
            Vendors::Workshop().LoadFromCache(Files::ReadBytes(file));
            // Set after the load, so that an exception, which UseCache swallows, leaves it false.
            restored = true;
        }
    });
    return restored;
}

void BestFromWorkshop::WorkshopOnProgress(float progress, const WorkshopObjectList& levels) {
    _parts.FetchingProgress->FillAmount = progress;
    // Once the list has more than one child, progress does not reorder the rows under the player's
    // pointer.
    if (_parts.List->ChildCount() <= 1)
        UpdateWorkshopBest(levels);
    // The first report lists the items, and the later ones bring counts.
    if (progress > 0)
        SaveCache();
}

void BestFromWorkshop::WorkshopOnFinish() {
    // Hidden before the update, because UpdateWorkshopBest shows the empty note only while this
    // panel is inactive.
    _parts.FetchingPanel->SetActive(false);
    UpdateWorkshopBest(Vendors::Workshop().WorkshopObjects());
    SaveCache();
}

void BestFromWorkshop::SaveCache() {
    // A routine that is already running finds the flag at its next turn, so no second one is
    // started.
    _unsaved = true;
    if (!_saving.IsRunning())
        _saving = StartRoutine(SavingCache());
}

Routine BestFromWorkshop::SavingCache() {
    // The flag is cleared before the bytes are taken, so a report during the write or the wait
    // sets it again and brings another turn with newer data.
    while (std::exchange(_unsaved, false)) {
        std::filesystem::path file;
        UseCache([&file](const auto& path) { file = path; });
        // The service is asked for its bytes here, as the lambda is made, and not from the
        // background. An error comes back as text and is logged after the await.
        BackgroundTask<std::string> writing([file, bytes = Vendors::Workshop().GetObjectsCache()] {
            try {
                Files::Write(file, bytes);
                return std::string();
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        });
        co_await writing;
        if (const std::string error = writing.Result(); !error.empty())
            Log::Debug("The workshop's cache is of no use: {}", error);
        co_await RealSeconds(SavingEvery);
    }
}

void BestFromWorkshop::UpdateWorkshopBest(const WorkshopObjectList& items) {
    const FeaturedFirstComparer comparer(LevelLoader::PromoLevels);
    WorkshopObjectList best = WorkshopLevels::LevelsAmong(items);
    std::erase_if(best, [&](const WorkshopObjectRef& level) {
        return WorkshopLevels::HasResult(*level) && !comparer.IsPromoted(*level);
    });
    std::ranges::stable_sort(best, [&](const WorkshopObjectRef& x, const WorkshopObjectRef& y) {
        if (const int order = comparer.Compare(*x, *y))
            return order < 0;
        // The greater pair goes first: a rating of 0.9 beats 0.8 whatever the dates, and equal
        // ratings put the later update first.
        return std::pair(x->Rating(), x->TimeUpdated()) > std::pair(y->Rating(), y->TimeUpdated());
    });
    best.resize(std::min(best.size(), RowCount));

    const auto onClick = std::bind_front(&BestFromWorkshop::OnBestLevelClick, this);
    for (WorkshopListItem* row : WorkshopListItem::Fill(*_parts.List, *_parts.Row, best, onClick)) {
        row->Promoted = comparer.IsPromoted(*row->WorkshopLevel());
        row->SetSelected(false);
    }
    if (_parts.Empty)
        _parts.Empty->SetActive(best.empty() && !_parts.FetchingPanel->IsActiveSelf());
}

void BestFromWorkshop::OnBestLevelClick(const WorkshopObjectRef& level) {
    _parts.LoaderBlur->SetActive(true);
    // Shared by both paths below: a level already subscribed to passes no error and loads at once,
    // and a failed subscription takes the overlay away again.
    const auto play = WhileAlive([this, level](const WorkshopError& error) {
        if (error) {
            Log::Error("{}", *error);
            ToastUtils::showToast(Locale::SubscriptionNotSaved());
            return _parts.LoaderBlur->SetActive(false);
        }
        StartRoutine(WorkshopLevels::LoadLevel(level, _parts.LoaderBlur));
    });
    if (level->IsSubscribed())
        play(std::nullopt);
    else
        level->Subscribe(play);
}

}
