// A control in which text is typed: with a caret, a selection, the clipboard and the system's input method.
#pragma once

#include <functional>
#include <string>

#include "platform/input/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Control.h"

namespace Branwick {

class InputField final : public Control {
public:
    /// With every edit, and when the text is changed from code.
    Event<const std::string&> Changed;
    /// By Return, by a press elsewhere, or by Escape, which first restores the text.
    Event<const std::string&> EditEnded;

    /// Which characters may be typed; all, when it is empty.
    std::function<bool(char32_t)> Allows;
    /// In characters; 0 for none.
    size_t CharacterLimit = 0;
    bool Multiline = false;

    /// Its widget slides in a clipping parent. The caret and the selection are its children.
    Handle<Label> Display;
    Handle<Widget> Caret, Selection;
    Handle<SceneObject> Placeholder, FocusRing;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetValueSilently(const std::string& text);

    /// The field being edited, if any.
    static InputField* Focused();
    bool IsFocused() const { return Focused() == this; }
    /// Selects the whole text.
    void Focus();
    void EndEdit();

    bool TakesDrag() const override { return IsFocused(); }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    /// After those that ask whether a key is meant for a field.
    int UpdateOrder() const override { return 1000; }

private:
    void Apply(const Keystroke& stroke);
    void ApplyShortcut(KeyCode key);
    void Insert(const std::string& text);
    void MoveCaret(size_t index, bool selecting);
    std::pair<size_t, size_t> Selected() const { return std::minmax(_caret, _selectionStart); }

    /// From the top left of the text to the top of the caret before that character; y counts downwards.
    Vec2 PlaceOf(size_t index);
    size_t IndexAt(const Vec2& place);
    size_t IndexUnder(const Vec2& screenPoint);
    void Show();
    void ShowCaret(size_t index);

    std::u32string _text;
    std::string _textBeforeEdit;
    size_t _caret = 0, _selectionStart = 0;
    float _lastEditTime = 0;
};

}
