// The workshop browser: other players' levels by tab, order, search and page, beside the details of the chosen one.
// What it lists, and how far it is scrolled, last for the whole run.
#pragma once

#include <array>

#include "front_end/workshop/WorkshopListItem.h"
#include "platform/ui/Layout.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline UI {
class VictoryScreenVC;
}

namespace Branwick::inline Menu {

class WorkshopMenu final : public Component {
public:
    enum class ContentFilter { All, Featured, Subscribed, CreatedByUser };
    /// In the order of the browser's dropdown.
    enum class ContentOrder { PopularFirst, NewFirst, RecentlyPlayed, ByAuthor };
    struct ViewParameters;

    static constexpr int ResultsCount = 50;

    struct ListParts {
        /// By ContentFilter.
        std::array<Handle<Button>, 4> Tabs;
        Handle<Dropdown> Order;
        Handle<InputField> Search, CurrentPage;
        Handle<Toggle> HidePlayed;
        Handle<ScrollView> Scroll;
        TemplateRef Row;
        /// Said in place of the rows when a page has none.
        Handle<SceneObject> Empty;
        Handle<Button> SearchButton, FirstPage, PrevPage, NextPage, LastPage, LevelEditor, Close;
        /// Takes the first and the last position shown, and the total.
        Handle<Localized> Info;
        Handle<SceneObject> Loader;
    };

    struct DetailParts {
        Handle<SceneObject> Panel;
        WorkshopLevelView Level;
        Handle<Label> Description, AdvancedDescription;
        /// The actions before subscribing, once the level is on the device, and in between.
        Handle<SceneObject> Unsubscribed, Subscribed, Downloading;
        Handle<Button> Subscribe, Unsubscribe, CancelDownload, Play, VoteUp, VoteDown, Comment, WorldCharts;
        Handle<VictoryScreenVC> Ratings;
    };

    /// Filled by the layout before the browser wakes.
    ListParts List;
    DetailParts Details;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void On(const Handle<Button>& button, std::function<void()> action);
    void ConnectList();
    void ShowList(bool resetScroll);
    void WorkshopLevelsLoaded();
    /// Builds the page anew, in the order of the moment.
    void ShowLevels(const WorkshopObjectList& items);
    /// A list of other items is shown anew; the same items with new counts only show their new ratings where they are.
    void TakeLevels(const WorkshopObjectList& items);
    void ShowRatings() const;
    void ShowParameters(std::int64_t first, std::int64_t shown, std::int64_t total);
    void MarkSelectedRow() const;
    Routine RestoreScroll() const;

    void ConnectDetails();
    void OnListItemClick(WorkshopObjectRef level);
    void UpdateAdvancedDescription();
    void ChangeSubscription(void (IWorkshopObject::*change)(ResultCallback));
    void CastVote(Vote vote, Button& button);
    void ApplyVote(Vote vote) const;
    void OnWorldChartsClick() const;

    WorkshopObjectRef _currentWorkshopItem;
    /// What the page was built from.
    WorkshopObjectList _shownFrom;
    int _lastPage = 0;
    std::array<Subscription, 3> _service;
    RoutineHandle _restoringScroll;
};

}
