// One level in a list of the workshop. Rows are pooled, so answers that were meant for an earlier level are dropped.
#pragma once

#include <functional>

#include "front_end/workshop/PreviewPicture.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Label.h"
#include "platform/ui/pointer/PointerHandler.h"
#include "scene/canvas/Localized.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Menu {

/// What a row and the details pane both show of a level.
struct WorkshopLevelView {
    Handle<PreviewPicture> Preview;
    Handle<Label> Title;
    /// Takes the name.
    Handle<Localized> Author;
    /// Each has five filled marks, and then five unfilled ones.
    Handle<SceneObject> Stars, ScoreStars;
    Handle<Label> ScoreValue;

    void Show(const IWorkshopObject& level);
    /// The stars of the level's rating alone, which a vote changes.
    void ShowRating(const IWorkshopObject& level) const;

    /// Wraps a callback so that it is dropped once the view shows something else, or is gone.
    template <class Callback>
    auto WhileShown(Callback callback) const {
        return _showing->WhileAlive(std::move(callback));
    }

private:
    struct Showing : Tracked {};
    std::shared_ptr<Showing> _showing;
};

class WorkshopListItem final : public Component, public PointerHandler {
public:
    using ClickCallback = std::function<void(const WorkshopObjectRef&)>;

    /// The object has a Panel, its background.
    WorkshopListItem(WorkshopLevelView view, Handle<SceneObject> promoButton)
        : _view(std::move(view)), _promoButton(promoButton) {}

    /// Gives the list's rows back to the pool, and takes one for each level.
    static std::vector<WorkshopListItem*> Fill(SceneObject& list, const ObjectTemplate& row,
                                               const WorkshopObjectList& levels, const ClickCallback& onClick);
    static void FillStars(const SceneObject& marks, int filled, bool empty);

    void Show(WorkshopObjectRef info, ClickCallback onClick);
    const WorkshopObjectRef& WorkshopLevel() const { return _info; }
    void ShowRating() const { _view.ShowRating(*_info); }
    /// Paints the row, so Promoted is set first.
    void SetSelected(bool selected) const;
    bool Promoted = false;

    void OnPointerClick(PointerEvent&) override { _clickCallback(_info); }

private:
    WorkshopLevelView _view;
    Handle<SceneObject> _promoButton;
    ClickCallback _clickCallback;
    WorkshopObjectRef _info;
};

}
