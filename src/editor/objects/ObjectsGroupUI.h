// One group of the palette. It makes its tiles only while it is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorState.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline LevelEditor {

class ObjectsGroupUI final : public Component {
public:
    struct Entry {
        std::string Name;
        std::string Id;
    };
    struct Parts {
        Handle<Label> Caption;
        Handle<SceneObject> PendingIndicator, Content;
    } Ui;

    /// Lists them by name.
    void SetLevelObjects(std::vector<Entry> levelObjects);
    /// Makes it a group of user-made objects, named after their author.
    void SetAuthorId(std::shared_ptr<IWorkshopAuthor> author);
    void SetSelectedLevelObjectPrototypeId(const std::string& id);
    bool IsPending() const { return Ui.PendingIndicator->IsActiveSelf(); }

    void OnClick();

protected:
    void OnDisable() override;

private:
    Routine FillPreviews();
    bool LoadWorkshopObjects();
    void AddTile(const Entry& entry);

    std::vector<Entry> _levelObjects;
    std::shared_ptr<IWorkshopAuthor> _authorId;
};

}
