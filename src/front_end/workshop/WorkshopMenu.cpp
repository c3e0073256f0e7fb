// The browser as a whole, and its list.
#include "front_end/workshop/WorkshopMenu.h"

#include <algorithm>

#include "front_end/workshop/ViewParameters.h"
#include "front_end/workshop/WorkshopLevels.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "scene/level/LevelLoader.h"
#include "scene/settings/Hotkey.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

WorkshopMenu::ViewParameters view = WorkshopMenu::ViewParameters::New();
float lastScroll = 0;

const ResetOnShutdown reset{[] {
    view = WorkshopMenu::ViewParameters::New();
    lastScroll = 0;
}};

// Only items that LevelsAmong keeps are counted, so a workshop holding nothing but other objects
// is treated as empty and asked again.
bool ServiceHasLevels() {
    return !WorkshopLevels::LevelsAmong(Vendors::Workshop().WorkshopObjects()).empty();
}

}

void WorkshopMenu::OnWake() {
    ConnectList();
    ConnectDetails();
    On(List.LevelEditor, [] { LevelLoader::LoadGame({.IsEditor = true}); });
    On(List.Close, [this] { Object().SetActive(false); });
    // A list that never arrives must not leave the tabs, the page and its buttons as the layout drew them.
    ShowParameters((std::int64_t{view.Page} - 1) * ResultsCount, 0, 0);
}

void WorkshopMenu::On(const Handle<Button>& button, std::function<void()> action) {
    button->Clicked.Subscribe(*this, std::move(action));
}

void WorkshopMenu::ConnectList() {
    // Wraps a change to `view` so that the list is shown again from the top afterwards. The inner
    // lambda takes whatever the event sends, so buttons, the dropdown and the toggle can share it.
    const auto refreshing = [this](auto change) {
        return [this, change](const auto&... value) {
            change(value...);
            ShowList(true);
        };
    };
    // A tab's index becomes its ContentFilter, so the layout must fill the tabs in the order of
    // that enum.
    for (size_t tab = 0; tab < List.Tabs.size(); ++tab)
        On(List.Tabs[tab], refreshing([tab] { view = view.SetContentFilter(static_cast<ContentFilter>(tab)); }));
    List.Order->Changed.Subscribe(
        *this, refreshing([](int order) { view = view.SetContentOrder(static_cast<ContentOrder>(order)); }));
    List.HidePlayed->Changed.Subscribe(*this, refreshing([](bool hide) { view = view.SetHidePlayedLevels(hide); }));
    On(List.FirstPage, refreshing([] { view = view.SetPage(1); }));
    On(List.PrevPage, refreshing([] { view = view.SetPage(view.Page - 1); }));
    On(List.NextPage, refreshing([] { view = view.SetPage(view.Page + 1); }));
    // Read through `this` at the click, because ShowParameters works out the last page anew for
    // each list.
    On(List.LastPage, refreshing([this] { view = view.SetPage(_lastPage); }));

    const auto search = refreshing([this] { view = view.SetSearchQuery(List.Search->Text()); });
    On(List.SearchButton, search);
    // An edit that leaves the text as it was, or that ends while the menu is inactive, asks for no
    // new list.
    List.Search->EditEnded.Subscribe(*this, [this, search](const std::string& text) {
        if (Object().IsActive() && text != view.SearchQuery)
            search();
    });
    List.CurrentPage->EditEnded.Subscribe(*this, [this](const std::string& text) {
        // Text that is no number falls back to the current page: "abc" typed on page 3 puts 3 back
        // in the field and changes nothing else.
        const int page = ParseInt(text).value_or(view.Page);
        List.CurrentPage->SetValueSilently(std::to_string(page));
        if (Object().IsActive() && page != view.Page) {
            view = view.SetPage(page);
            ShowList(true);
        }
    });
}

void WorkshopMenu::OnEnable() {
    IWorkshop& workshop = Vendors::Workshop();
    // Without a workshop nothing is subscribed to or asked for, and the page stays as it was.
    if (!workshop.Available())
        return;
    // Subscribed before ShowList, which may start a reload, so that even an answer given at once
    // is heard.
    _service = {workshop.OnFinish.Subscribe([this] { WorkshopLevelsLoaded(); }),
                workshop.OnFail.Subscribe([this](const std::string& error) {
                    List.Loader->SetActive(false);
                    Log::Error("{}", error);
                }),
                workshop.OnProgress.Subscribe([this](float, const WorkshopObjectList& levels) {
                    // Until the service itself holds a level, each partial list is built as it
                    // comes. After that, TakeLevels decides whether new ratings are enough.
                    if (!ServiceHasLevels())
                        ShowLevels(levels);
                    else
                        TakeLevels(levels);
                })};
    ShowList(false);
    // What is listed already is shown at once, and what was published since joins it when the service answers.
    if (ServiceHasLevels())
        workshop.ReloadObjects();
}

void WorkshopMenu::OnDisable() {
    _service = {};
    Hotkey::SetSuspend(false);
}

void WorkshopMenu::OnLateUpdate() {
    // The menu beneath must not hear keys, whatever other screens do as they open and close.
    if (!Hotkey::Suspend())
        Hotkey::SetSuspend(true);
    // While RestoreScroll is waiting, the offset is not yet the restored one, and recording it
    // would overwrite the position about to be put back.
    if (!_restoringScroll.IsRunning())
        lastScroll = List.Scroll->Offset;
}

void WorkshopMenu::ShowList(bool resetScroll) {
    if (resetScroll)
        lastScroll = 0;
    if (ServiceHasLevels()) {
        ViewParameters::LearnAuthorNames(Vendors::Workshop().WorkshopObjects());
        return ShowLevels(Vendors::Workshop().WorkshopObjects());
    }
    // The loader stays until ShowLevels or the failure handler hides it.
    List.Loader->SetActive(true);
    Vendors::Workshop().ReloadObjects();
}

void WorkshopMenu::WorkshopLevelsLoaded() {
    ViewParameters::LearnAuthorNames(Vendors::Workshop().WorkshopObjects());
    TakeLevels(Vendors::Workshop().WorkshopObjects());
}

// Counting every vote can take a minute, and the rows must not change places under the player meanwhile, nor when it
// ends: the order of the new counts is taken when the player next asks for a list.
void WorkshopMenu::TakeLevels(const WorkshopObjectList& items) {
    if (items != _shownFrom)
        return ShowLevels(items);
    ShowRatings();
}

void WorkshopMenu::ShowRatings() const {
    for (const WorkshopListItem* row : List.Scroll->Object().FindAllInChildren<WorkshopListItem>())
        row->ShowRating();
    // The chosen level may be on another page or filtered out, so the pane is updated apart from
    // the rows.
    if (_currentWorkshopItem)
        Details.Level.ShowRating(*_currentWorkshopItem);
}

void WorkshopMenu::ShowLevels(const WorkshopObjectList& items) {
    List.Loader->SetActive(false);
    const WorkshopObjectList all = view.Select(items);
    const std::int64_t total = std::ssize(all);
    // A typed page, or one kept from a longer list, is brought to the pages there are.
    const std::int64_t pages = std::max<std::int64_t>(1, (total + ResultsCount - 1) / ResultsCount);
    // 120 levels make (120 + 49) / 50 = 3 pages; page 3 starts at index 100 and holds the last 20.
    // An empty list still counts as one page, so the page number never falls below 1.
    view.Page = static_cast<int>(std::clamp<std::int64_t>(view.Page, 1, pages));
    const std::int64_t first = (std::int64_t{view.Page} - 1) * ResultsCount;
    const std::int64_t start = std::clamp<std::int64_t>(first, 0, total);
    const WorkshopObjectList page(all.begin() + start, all.begin() + std::min(start + ResultsCount, total));

    // Kept as handed in, before filtering and paging, since TakeLevels compares it with the next
    // whole list.
    _shownFrom = items;
    std::vector<std::uint64_t> inView;
    for (const WorkshopObjectRef& level : page)
        inView.push_back(level->Id());
    Vendors::Workshop().SetItemsInView(std::move(inView));

    ShowParameters(first, std::ssize(page), total);
    WorkshopListItem::Fill(List.Scroll->Content->Object(), *List.Row, page,
                           [this](const WorkshopObjectRef& level) { OnListItemClick(level); });
    List.Empty->SetActive(page.empty());
    // Fill paints no backgrounds, whether it kept the rows or took new ones, so this has to come
    // after it.
    MarkSelectedRow();
    // The handle is kept so that OnLateUpdate can tell when the scroll position is its own to
    // record again.
    _restoringScroll = StartRoutine(RestoreScroll());
}

void WorkshopMenu::ShowParameters(std::int64_t first, std::int64_t shown, std::int64_t total) {
    // `first` counts from zero and the text from one: 20 levels shown from index 100 of 120 read
    // as 101, 120 and 120. With no levels the first number is 0.
    List.Info->SetParameters(
        {std::to_string(total > 0 ? first + 1 : 0), std::to_string(first + shown), std::to_string(total)});
    for (const auto& back : {List.FirstPage, List.PrevPage})
        back->SetInteractable(view.Page > 1);
    for (const auto& on : {List.NextPage, List.LastPage})
        on->SetInteractable(first + shown < total);
    // Zero for an empty list, but the button that uses it is disabled then.
    _lastPage = static_cast<int>((total + ResultsCount - 1) / ResultsCount);

    // Set silently, because the handlers from ConnectList would otherwise call ShowList and come
    // back here.
    List.HidePlayed->SetValueSilently(view.HidePlayed);
    List.CurrentPage->SetValueSilently(std::to_string(view.Page));
    List.Search->SetValueSilently(view.SearchQuery);
    List.Order->SetValueSilently(static_cast<int>(view.ContentOrder));
    for (size_t i = 0; i < List.Tabs.size(); ++i) {
        Button& tab = *List.Tabs[i];
        const bool isCurrent = static_cast<ContentFilter>(i) == view.ContentFilter;
        tab.SetInteractable(!isCurrent);
        tab.Object().Get<Widget>().Opacity = 1;
        SetButtonKind(tab.Object(), isCurrent ? ButtonKind::Primary : ButtonKind::Plain);
    }
}

void WorkshopMenu::MarkSelectedRow() const {
    // Until a level has been chosen the current item is null, which matches no listed level, so
    // every row is painted as unselected.
    for (const WorkshopListItem* row : List.Scroll->Object().FindAllInChildren<WorkshopListItem>())
        row->SetSelected(row->WorkshopLevel() == _currentWorkshopItem);
}

// The rows have their sizes only at the end of the frame.
Routine WorkshopMenu::RestoreScroll() const {
    co_await EndOfFrame();
    // Read after the wait, so that a reset made by ShowList in the meantime still counts.
    List.Scroll->Offset = lastScroll;
}

}
