// The main menu's three workshop levels for this player: the promoted ones, then the best that are still unplayed.
#pragma once

#include <array>

#include "front_end/promotions/PromoBanner.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Menu {

/// Orders promoted levels before others, and among equals the featured ones first.
class FeaturedFirstComparer {
public:
    explicit FeaturedFirstComparer(std::vector<std::uint64_t> ids) : _ids(std::move(ids)) {}

    bool IsPromoted(const IWorkshopObject& level) const;
    /// Negative when x comes first.
    int Compare(const IWorkshopObject& x, const IWorkshopObject& y) const;

private:
    std::vector<std::uint64_t> _ids;
};

class BestFromWorkshop final : public Component {
public:
    struct Parts {
        Handle<SceneObject> FetchingPanel, Panel, List;
        /// Says that there is nothing to show, once the list has been fetched empty.
        Handle<SceneObject> Empty;
        Handle<FilledGraphic> FetchingProgress;
        TemplateRef Row;
        Handle<SceneObject> LoaderBlur;
        Handle<PromoBanner> Banner;
    };

    explicit BestFromWorkshop(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void HidePanels();
    /// False when there was no cache to read, or it could not be read.
    bool RestoreCache();
    void WorkshopOnProgress(float progress, const WorkshopObjectList& levels);
    void WorkshopOnFinish();
    /// Keeps what the count of votes has reached, so that a run that ends before the count does loses none of it.
    /// Writes off the frame, one at a time and at most every few seconds.
    void SaveCache();
    Routine SavingCache();
    void UpdateWorkshopBest(const WorkshopObjectList& items);
    void OnBestLevelClick(const WorkshopObjectRef& level);

    Parts _parts;
    std::array<Subscription, 4> _subscriptions;
    /// The counts have changed since the cache was last written.
    bool _unsaved = false;
    RoutineHandle _saving;
};

}
