/*
 * Turns keystrokes and presses into edits, and lays text, caret and selection out on the child
 * widgets. The text is kept as UTF-32, so that the caret and selection start are plain character
 * indices, and is UTF-8 to callers. OnUpdate feeds keystrokes to Apply, which hands them on to
 * MoveCaret, Insert or EndEdit, and then Show brings the widgets up to date. One handle shared by
 * all fields names the one being edited.
 */
#include "platform/ui/controls/InputField.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/input/Clipboard.h"
#include "platform/ui/text/Utf8.h"

namespace Branwick {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidth = 2;

Handle<InputField> focused;

}

InputField* InputField::Focused() {
    return focused.Get();
}

std::string InputField::Text() const {
    return EncodeUtf8(_text);
}

void InputField::SetText(const std::string& text) {
    if (text == Text())
        return;
    SetValueSilently(text);
    Changed.Raise(Text());
}

void InputField::SetValueSilently(const std::string& text) {
    _text = DecodeUtf8(text);
    // Both indices are cut to the new length before Show, which inserts the composition at the
    // caret and would throw if that lay beyond the end.
    _caret = std::min(_caret, _text.size());
    _selectionStart = std::min(_selectionStart, _text.size());
    Show();
}

void InputField::Focus() {
    if (IsFocused() || !IsLive())
        return;
    if (focused)
        focused->EndEdit();
    // Whoever heard the other edit end may have hidden this field.
    if (!IsLive())
        return;
    focused = this;
    _textBeforeEdit = Text();
    _selectionStart = 0;
    MoveCaret(_text.size(), true);
    Show();
}

void InputField::EndEdit() {
    if (!IsFocused())
        return;
    // Cleared first: Show then hides the caret instead of beginning text entry again, and a
    // listener that calls EndEdit finds nothing to end.
    focused = nullptr;
    Keyboard::EndTextEntry();
    Show();
    if (!Runtime::IsShuttingDown() && IsLive())
        EditEnded.Raise(Text());
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!Accepts(event))
        return;
    // The press that gives focus leaves everything selected; a later one places the caret, or with
    // Shift extends the selection.
    if (IsFocused())
        MoveCaret(IndexUnder(event.Position), Keyboard::IsShiftHeld());
    Focus();
}

void InputField::OnDrag(PointerEvent& event) {
    MoveCaret(IndexUnder(event.Position), true);
}

void InputField::OnUpdate() {
    if (IsFocused() && (!IsInteractable() || (Pointer::WentDown() && !IsHovered())))
        EndEdit();
    // Focus is asked for again at each keystroke, since Return, Escape or a listener to Changed
    // may end the edit halfway; the rest is then dropped.
    for (const Keystroke& stroke : Keyboard::Keystrokes())
        if (IsFocused())
            Apply(stroke);
    if (IsFocused())
        Show();
}

void InputField::Apply(const Keystroke& stroke) {
    if (!stroke.Text.empty())
        return Insert(stroke.Text);
    if (!Keyboard::Composition().empty())
        return;
    if (stroke.Control)
        return ApplyShortcut(stroke.Key);

    const auto [first, last] = Selected();
    // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of one step on.
    const bool collapses = first != last && !stroke.Shift;
    const size_t previous = _caret - (_caret > 0);
    const Vec2 line{0, Display->FontSize * ShapedText::LineHeight};
    switch (stroke.Key) {
        case KeyCode::LeftArrow: return MoveCaret(collapses ? first : previous, stroke.Shift);
        case KeyCode::RightArrow: return MoveCaret(collapses ? last : _caret + 1, stroke.Shift);
        // PlaceOf gives the top of the caret's line, so these aim at the middle of the line above
        // and the one below: from row 2, at 1.5 and 3.5, which IndexAt floors to 1 and 3.
        case KeyCode::UpArrow: return MoveCaret(IndexAt(PlaceOf(_caret) - line * 0.5f), stroke.Shift);
        case KeyCode::DownArrow: return MoveCaret(IndexAt(PlaceOf(_caret) + line * 1.5f), stroke.Shift);
        case KeyCode::Home: return MoveCaret(0, stroke.Shift);
        case KeyCode::End: return MoveCaret(_text.size(), stroke.Shift);
        case KeyCode::Backspace:
        case KeyCode::Delete:
            // With nothing selected, the neighbouring character is selected first and then
            // replaced with nothing. Backspace at the start selects none, so nothing changes.
            if (first == last)
                MoveCaret(stroke.Key == KeyCode::Delete ? _caret + 1 : previous, true);
            return Insert("");
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return Multiline ? Insert("\n") : EndEdit();
        case KeyCode::Escape: SetText(_textBeforeEdit); return EndEdit();
        default: return;
    }
}

void InputField::ApplyShortcut(KeyCode key) {
    const auto [first, last] = Selected();
    if ((key == KeyCode::C || key == KeyCode::X) && first != last)
        Clipboard::SetText(EncodeUtf8(_text.substr(first, last - first)));
    if (key == KeyCode::X || key == KeyCode::V)
        Insert(key == KeyCode::V ? Clipboard::Text() : "");
    if (key == KeyCode::A) {
        _selectionStart = 0;
        MoveCaret(_text.size(), true);
    }
}

void InputField::Insert(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters,
                  [&](char32_t c) { return (c < U' ' && !(c == U'\n' && Multiline)) || (Allows && !Allows(c)); });
    // Text of which nothing was allowed leaves the selection alone, whereas an empty text is a
    // request to delete it.
    if (characters.empty() && !text.empty())
        return;
    const auto [first, last] = Selected();
    // The selection is about to go, so it does not count: with a limit of 10, 9 characters and 2
    // of them selected, 7 are kept and 3 more fit. Text set from code may exceed the limit; the
    // inner min then gives 0 instead of wrapping round.
    if (const size_t kept = _text.size() - (last - first); CharacterLimit > 0)
        characters.resize(std::min(characters.size(), CharacterLimit - std::min(kept, CharacterLimit)));

    const std::u32string before = _text;
    _text.replace(first, last - first, characters);
    MoveCaret(first + characters.size(), false);
    Show();
    if (_text != before)
        Changed.Raise(Text());
}

void InputField::MoveCaret(size_t index, bool selecting) {
    _caret = std::min(index, _text.size());
    if (!selecting)
        _selectionStart = _caret;
    _lastEditTime = Clock::RealTime();
}

Vec2 InputField::PlaceOf(size_t index) {
    const auto& lines = Display->LinesFor(Display->Object().Get<Widget>().Size().x);
    size_t row = 0;
    // Finds the last line that begins at or before the index: with lines beginning at 0 and 6,
    // index 5 is in row 0 and 6 in row 1.
    while (row + 1 < lines.size() && lines[row + 1].Begin <= index)
        ++row;
    const ShapedText& text = Display->Shaped();
    // Offsets run on through the whole text, in ems, so that of the line's beginning is taken off.
    const float x = text.OffsetOf(std::min(index, text.Length())) - text.OffsetOf(lines[row].Begin);
    return Vec2(x, static_cast<float>(row) * ShapedText::LineHeight) * Display->FontSize;
}

size_t InputField::IndexAt(const Vec2& place) {
    const auto& lines = Display->LinesFor(Display->Object().Get<Widget>().Size().x);
    const Vec2 ems = place / Display->FontSize;
    const TextLine& line =
        lines[std::clamp(FloorToInt(ems.y / ShapedText::LineHeight), 0, static_cast<int>(lines.size()) - 1)];
    const ShapedText& text = Display->Shaped();
    return std::clamp(text.NearestBoundary(text.OffsetOf(line.Begin) + ems.x), line.Begin,
                      &line == &lines.back() ? text.Length() : line.End);
}

size_t InputField::IndexUnder(const Vec2& screenPoint) {
    const Widget& widget = Display->Object().Get<Widget>();
    const Vec2 point = widget.FromScreen(screenPoint).value_or(Vec2(0));
    return IndexAt({point.x - widget.LocalRect().Min.x, widget.LocalRect().Max.y - point.y});
}

void InputField::Show() {
    if (!Display)
        return;
    const std::u32string composing = IsFocused() ? DecodeUtf8(Keyboard::Composition()) : U"";
    // The composition goes into a copy: it is seen at the caret but is no part of Text.
    Display->SetText(EncodeUtf8(std::u32string(_text).insert(_caret, composing)));
    Placeholder->SetActive(Display->Text().empty());
    FocusRing->SetActive(IsFocused());
    Selection->Object().SetActive(IsFocused() && _caret != _selectionStart);
    Caret->Object().SetActive(IsFocused() && Repeat(Clock::RealTime() - _lastEditTime, BlinkPeriod) < BlinkPeriod / 2);
    if (IsFocused())
        ShowCaret(_caret + composing.size());
    else
        Display->Object().Get<Widget>().Position = {};
}

void InputField::ShowCaret(size_t index) {
    const float lineHeight = Display->FontSize * ShapedText::LineHeight;
    Widget& text = Display->Object().Get<Widget>();
    const auto cover = [&](Widget& mark, const Vec2& topLeft, const Vec2& size) {
        mark.Position = {topLeft.x, -topLeft.y};
        mark.Width = size.x;
        mark.Height = size.y;
    };
    const Vec2 caret = PlaceOf(index), first = PlaceOf(Selected().first), last = PlaceOf(Selected().second);
    cover(*Caret, caret, {CaretWidth, lineHeight});
    // Over several lines, the whole of each is marked.
    if (first.y == last.y)
        cover(*Selection, first, {last.x - first.x, lineHeight});
    else
        cover(*Selection, {0, first.y}, {text.Size().x, last.y - first.y + lineHeight});

    // The text slides no further than it takes to keep the caret in view.
    const Vec2 room = glm::max(text.Size() - Vec2(CaretWidth, lineHeight), 0.f);
    // With 100 units of room, a caret at 130 slides the text by 30; moving back to 50 leaves it
    // there, and moving to 20 brings the slide down to 20.
    const Vec2 slid = glm::clamp(Vec2(-text.Position.x, text.Position.y), glm::max(caret - room, 0.f), caret);
    text.Position = {-slid.x, slid.y};
    // Comes after the slide, which moves the caret on the screen too.
    Keyboard::BeginTextEntry(Caret->ScreenPosition());
}

}
