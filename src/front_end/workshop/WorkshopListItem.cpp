/*
 * Paints a workshop level into a list row or the details pane, and keeps a list's rows in step
 * with the levels given to it. Fill refreshes the rows it finds or takes new ones from the pool,
 * and each row's Show stores the level before its view draws it. The author's name comes later,
 * through a callback tied to the current showing. Fill leaves the background unpainted, so
 * SetSelected has to follow it.
 */
#include "front_end/workshop/WorkshopListItem.h"

#include <algorithm>

#include "interface/Captions.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Image.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline Menu {
namespace {

constexpr int AllStars = 5;
constexpr Color SelectedColor = Color::Hex(0x2c588a);
constexpr Color PromotedColor = Color::Hex(0x6b233e);
constexpr Color PlainColor = Color::Hex(0x282828, 178 / 255.f);

}

void WorkshopLevelView::Show(const IWorkshopObject& level) {
    // The old token goes first, so a name still on its way for the previous level is dropped.
    // WhileShown below needs the new one.
    _showing = std::make_shared<Showing>();
    Title->SetText(level.Title());
    Author->SetParameters({"?"});
    level.Author()->GetName(WhileShown([this](const std::string& name) { Author->SetParameters({name}); }));
    Preview->Show(level.Preview());

    const int ownStars = level.UserScore()->TotalStars();
    ShowRating(level);
    // With no stars of the player's own, even the unfilled marks are hidden; a rating of zero
    // still shows five unfilled ones.
    WorkshopListItem::FillStars(*ScoreStars, ownStars, ownStars == 0);
    ScoreValue->SetText(ownStars == AllStars ? FormatTime(level.UserScore()->Result().Time) : "");
}

void WorkshopLevelView::ShowRating(const IWorkshopObject& level) const {
    // The rating is a fraction of one: 0.84 gives 4.2, which rounds to 4 stars.
    WorkshopListItem::FillStars(*Stars, RoundToInt(level.Rating() * AllStars), false);
}

// The same levels in the same order keep their rows, which are only brought up to date: a list that the workshop
// hands over again, as when its votes have been counted, must not swallow a click that a row has half taken.
std::vector<WorkshopListItem*> WorkshopListItem::Fill(SceneObject& list, const ObjectTemplate& row,
                                                      const WorkshopObjectList& levels, const ClickCallback& onClick) {
    std::vector<WorkshopListItem*> rows = list.FindAllInChildren<WorkshopListItem>();
    if (std::ranges::equal(rows, levels, {}, &WorkshopListItem::WorkshopLevel)) {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i]->Show(levels[i], onClick);
        return rows;
    }
    // The pointers in `rows` are to rows that leave the list here, so they are cleared before new
    // ones are collected.
    TransformExtensions::RemoveAllChildren(list);
    rows.clear();
    for (const WorkshopObjectRef& level : levels) {
        rows.push_back(&Pool::Instantiate<WorkshopListItem>(row));
        rows.back()->Object().SetParent(&list);
        rows.back()->Show(level, onClick);
    }
    return rows;
}

void WorkshopListItem::FillStars(const SceneObject& marks, int filled, bool empty) {
    for (int k = 0; k < AllStars; ++k) {
        // With 3 filled, children 0 to 2 show, and of the unfilled ones only 5 and 6, so five
        // marks are visible in all.
        marks.Child(k).SetActive(!empty && k < filled);
        marks.Child(AllStars + k).SetActive(!empty && filled < AllStars - k);
    }
}

void WorkshopListItem::Show(WorkshopObjectRef info, ClickCallback onClick) {
    _clickCallback = std::move(onClick);
    _info = std::move(info);
    _view.Show(*_info);
}

void WorkshopListItem::SetSelected(bool selected) const {
    // Selection wins over promotion; the promotion button below depends on Promoted alone.
    Object().Get<Panel>().Tint = selected ? SelectedColor : Promoted ? PromotedColor : PlainColor;
    if (_promoButton)
        _promoButton->SetActive(Promoted);
}

}
