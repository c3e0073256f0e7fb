/*
 * Holds the options and the chosen index, and on a click builds a list on a canvas of its own. The
 * list lives only while it is open: choosing an option, clicking outside it or disabling the
 * control destroys it, and the next click builds it anew.
 */
#include "platform/ui/controls/Dropdown.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/ui/Layout.h"

namespace Branwick {
namespace {

constexpr int ListOrder = 1000;
constexpr float RowsInView = 8;

}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueSilently(value);
    if (_value != before)
        Changed.Raise(_value);
}

void Dropdown::SetValueSilently(int value) {
    // With three options, 7 becomes 2 and a negative index other than Nothing becomes 0. Without
    // options the index is 0 too, so it must not be used before checking that the list has
    // entries.
    _value = value == Nothing ? Nothing : std::max(std::min(value, static_cast<int>(_options.size()) - 1), 0);
    if (Caption)
        Caption->SetText(_options.empty() || _value == Nothing ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event) && !_options.empty())
        Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Open() {
    Layout screen = Layout::NewCanvas("DropdownList", ListOrder);
    _list = screen.Object();
    const float scale = Object().Scale().x;
    // The same scale as the control's, so pixels divided by it are units of the new canvas.
    screen.Get<Canvas>().ScaleFactor = scale;
    // Added before the card, so it lies beneath it.
    screen.Add("Outside").Fill().Attach<Button>().Clicked.Subscribe(*this, [this] { Close(); });

    // Below the control, or above it when there is more room there.
    const Rect own = Object().Get<Widget>().ScreenRect();
    const bool opensUp = own.Center().y < Screen::Size().y / 2;
    const float room = (opensUp ? Screen::Size().y - own.Max.y : own.Min.y) / scale - Theme::Edge;
    // With 20 options and a room of 200, five rows of 36 fit.
    const float rows =
        std::min({static_cast<float>(_options.size()), RowsInView, std::floor(room / Theme::SmallTarget)});
    Layout card = screen.Card("List").Pad(Theme::TightGap).Radius(Theme::ControlRadius);
    card.At(Anchor::BottomLeft, Vec2(own.Min.x, opensUp ? own.Max.y : own.Min.y) / scale)
        .Pivot({0, opensUp ? 0 : 1})
        .Size(own.Width() / scale, rows * Theme::SmallTarget + 2 * Theme::TightGap);

    Layout list = card.Scroll("Options").Gap(0);
    // Brings the chosen row to about the middle: index 10 with 8 rows in view starts at 6 rows, or
    // 216.
    list.Object().Parent()->Get<ScrollView>().Offset =
        (static_cast<float>(std::max(_value, 0)) - std::floor(rows / 2)) * Theme::SmallTarget;
    for (int index = 0; index < std::ssize(_options); ++index) {
        list.TextButton(fmt::format("Option{}", index), _options[index],
                        index == _value ? ButtonKind::Soft : ButtonKind::Flat)
            .Height(Theme::SmallTarget)
            .Along(Align::Start)
            .OnClick(*this, [this, index] {
                // Closed first, so those who hear of the change find no open list.
                Close();
                SetValue(index);
            });
    }
    // The view keeps its offset within its content, which must have a size by then.
    screen->ArrangeNow();
}

void Dropdown::Close() {
    // The handle is emptied first, so closing twice does nothing.
    if (SceneObject* list = std::exchange(_list, {}).Get()) {
        list->SetActive(false);
        list->Destroy();
    }
}

}
