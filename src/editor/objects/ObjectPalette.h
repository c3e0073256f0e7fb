// The list of templates to place: the game's own in their groups, or user-made ones by author.
#pragma once

#include <optional>
#include <string>

#include "editor/objects/ObjectsGroupUI.h"

namespace Branwick::inline LevelEditor {

class ObjectPalette final : public Component {
public:
    struct Parts {
        Handle<SceneObject> ObjectsList, WorkshopPanel;
        Handle<Button> OriginalButton, WorkshopButton;
    } Ui;

    void ShowOriginalModels();
    void ShowWorkshopModels();
    void ReloadWorkshopObjects();
    static void OnSubscribeWorkshopClick();

    /// Highlights that template's tile.
    void SetPlacingLevelObject(const std::optional<std::string>& id);

protected:
    void OnEnable() override { ShowOriginalModels(); }

private:
    void StartList(bool workshop);
    void OnObjectsFetched(const WorkshopError& error);
    ObjectsGroupUI& AddGroup(const std::string& name, std::vector<ObjectsGroupUI::Entry> entries);
};

}
