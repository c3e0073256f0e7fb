// One tile of the palette. Pressing it takes its template up for placing, or puts it down again.
#pragma once

#include <string>

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class ObjectPreviewUI final : public Component, public PointerHandler {
public:
    struct Parts {
        Handle<Image> Picture;
        Handle<Label> Caption;
        Handle<SceneObject> Selection;
    } Ui;

    /// Of the template.
    std::string Id;

    bool Selected() const { return Ui.Selection->IsActiveSelf(); }
    void SetSelected(bool selected) { Ui.Selection->SetActive(selected); }

    void OnPointerDown(PointerEvent& event) override;

protected:
    void OnEnable() override { SetSelected(false); }
};

}
