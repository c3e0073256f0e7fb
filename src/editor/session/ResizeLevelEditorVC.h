// The dialog that changes the terrain's size, and moves what is on it.
#pragma once

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class ResizeLevelEditorVC final : public Component {
public:
    struct Parts {
        Handle<Slider> Size;
        Handle<Label> SizeValue;
        Handle<InputField> OffsetX, OffsetY;
    } Ui;

    void OnSizeChange();
    void OnCancelClick() { Object().SetActive(false); }
    void OnResizeClick();

protected:
    void OnEnable() override;
};

}
