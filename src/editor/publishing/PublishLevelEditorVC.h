// The publish dialog: takes the title, the description and a clean picture of the level, and waits for the publisher.
#pragma once

#include "editor/EditorState.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline LevelEditor {

class LevelEditorController;

class PublishLevelEditorVC final : public Component {
public:
    struct Parts {
        Handle<InputField> Title, Description;
        Handle<SceneObject> Loader;
        Handle<Label> PublishButtonText, Problem;
        Handle<LevelEditorController> Controller;
    } Ui;

    void OnPublishClick();
    /// A publish that is running goes on.
    void OnCancelClick() { Object().SetActive(false); }

protected:
    void OnEnable() override;

private:
    Routine TakeScreenshotAndPublish();
    void OnPublished(std::uint64_t id, const WorkshopError& error);
    void ShowProblem(const std::string& problem);

    bool _isPublishing = false;
};

}
