// The panel that turns a model file on the user's disk into a user-made object, and publishes it.
#pragma once

#include <optional>
#include <string>

#include "editor/EditorState.h"
#include "platform/render/import/ModelImporter.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline LevelEditor {

class LevelEditorWorkshopObjectVC final : public Component {
public:
    struct Parts {
        Handle<InputField> RootDirectory, DestroyFee;
        Handle<Dropdown> ModelDropdown;
        Handle<Image> PreviewImage;
        Handle<Button> PublishButton;
        Handle<Label> PublishButtonLabel, PublishResultLabel, WidthValue, HeightValue, PlacementToleranceValue;
        Handle<Slider> Width, Height, PlacementTolerance;
        Handle<Toggle> FreeRotation, IsPermanent, DoNotBlockDeletion;
        Handle<SceneObject> ParametersPanel;
    } Ui;

    /// Lists the model files below the root folder.
    void OnRootDirectoryChange();
    void OnModelDropdownChange();
    void OnParametersChange();
    void OnPublishButtonClick();

protected:
    void OnStart() override;

private:
    struct Loaded {
        std::filesystem::path File;
        ImportedModel Model;
        LevelObjectParameters Parameters;
        Bitmap Picture;
    };

    /// The model's reader may take seconds, so it is read while the editor goes on.
    Routine LoadModel(std::filesystem::path file);
    void ShowProperties();
    void Publish();
    void OnPublished(const std::filesystem::path& file, std::uint64_t id, const WorkshopError& error);

    std::optional<Loaded> _model;
    RoutineHandle _loading;
    bool _isPublishing = false;
};

}
