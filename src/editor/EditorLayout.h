// The editor's canvas and templates, and the pieces that its panels are laid out with.
#pragma once

#include <string>

#include "editor/EditorState.h"
#include "model_framework/bindings/BindedWidgets.h"

namespace Branwick::inline Client {
class GameCanvasVC;
class GamePrefabs;
}

namespace Branwick::inline LevelEditor {

class LevelEditorController;

/// Builds the editor on the game canvas when the level is to be edited. In every run it sees to the user-made objects.
void FurnishEditor(GameCanvasVC& canvas);
void AddEditorTemplates(GamePrefabs& prefabs);

namespace EditorLayout {

inline constexpr float PanelWidth = 310;
/// What a panel's content may take up.
inline constexpr float ContentWidth = PanelWidth - 2 * Theme::Edge - Theme::Gap;

/// A card down one side of the screen, below the toolbar.
Layout SidePanel(const Layout& root, std::string name, bool onTheRight);
Layout Dialog(const Layout& root, std::string name, std::string title);
/// The row of a dialog's two buttons, "Cancel" and "Ok".
Layout DialogButtons(const Layout& card, std::string okText);
/// Red, and hidden until there is one.
Layout Problem(const Layout& card);

/// Each returns the control, whose parent is the captioned row.
Layout FieldRow(const Layout& parent, std::string name, std::string caption);
Layout DropdownRow(const Layout& parent, std::string name, std::string caption, std::vector<std::string> options = {});
/// The row also has a label "Value".
Layout SliderRow(const Layout& parent, std::string name, std::string caption, float min, float max,
                 bool wholeNumbers = true);
Layout SwitchRow(const Layout& parent, std::string name, std::string caption);
Layout SmallButton(const Layout& parent, std::string name, std::string text, Sprite icon = {});
inline Layout RowOf(const Layout& control) {
    return Layout(*control.Object().Parent());
}

void BuildPalette(const Layout& panel, const Layout& properties, const Layout& root);
void AddPaletteTemplates(GamePrefabs& prefabs);
void BuildSettings(const Layout& panel);
void BuildWorkshopObjects(const Layout& panel);
Layout BuildPublishDialog(const Layout& root, LevelEditorController& controller);

}

}
