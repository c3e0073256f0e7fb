/*
 * Runs the dialog that publishes the open level. A click stores the title and description in the
 * model and starts a routine that clears the selection, takes the item's picture and hands over to
 * LevelPublisher. The routine then waits until OnPublished has received the result. The flag
 * _isPublishing ties these together: it blocks a second click, tells a reopened dialog to show the
 * loader, and ends the wait.
 */
#include "editor/publishing/PublishLevelEditorVC.h"

#include "editor/publishing/LevelPublisher.h"
#include "editor/session/LevelEditorController.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"
#include "scene/camera/CameraVC.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline LevelEditor {
namespace {

constexpr int PictureWidth = 896, PictureHeight = 504;

/// For as long as it exists the screen shows the level as a player first sees it.
class CleanView {
public:
    // The members below are initialised before this body runs, so _position already holds the
    // user's view when the camera moves.
    CleanView() {
        _editor.Opacity = 0;
        _camera.SetToInitialPosition();
        _camera.SetSafeAreaRendererActive(false);
        for (LevelObjectReplica* replica : _replicas) {
            replica->Update();
            if (IObjectMarker* marker = replica->Marker())
                marker->SetWarningVisible(false);
        }
        // The picture is taken right after this, so the layout cannot wait for the next frame.
        _editor.ArrangeNow();
    }
    // Also runs when taking or writing the picture throws, so the editor does not stay invisible.
    ~CleanView() {
        _editor.Opacity = 1;
        _camera.Object().SetPosition(_position);
        _camera.UpdatePosition();
        _camera.SetSafeAreaRendererActive(true);
        // The constructor did not note which warnings were visible, so the marked objects are
        // placed again from the model.
        for (LevelObjectReplica* replica : _replicas)
            if (replica->Marker())
                replica->Place(Game::Model().LevelObjectsModel.Objects[replica->LevelObject()->RuntimeId],
                               Game::Model());
    }

private:
    Widget& _editor = Game::GameCanvasVC().LevelEdtitorCanvas->Get<Widget>();
    CameraVC& _camera = Game::Camera().Object().Get<CameraVC>();
    Vec3 _position = _camera.Object().Position();
    std::vector<LevelObjectReplica*> _replicas = Game::ModelObserver().GetReplicaInstances<LevelObjectReplica>();
};

void WritePicture() {
    // Has to be a named variable: a temporary would restore the editor before the capture.
    const CleanView view;
    Files::Write(LevelPublisher::PreviewFile(),
                 Graphics::CaptureScreen().Scaled(PictureWidth, PictureHeight).EncodePng());
}

}

void PublishLevelEditorVC::OnEnable() {
    const GeneralModel& general = Game::Model().GeneralModel;
    Ui.Title->SetText(general.Title.V().empty() ? general.LevelName.V() : general.Title.V());
    Ui.Description->SetText(general.Description.V());
    // Publishing goes on while the dialog is closed, so the loader may be needed as soon as it
    // opens.
    Ui.Loader->SetActive(_isPublishing);
    Ui.Problem->Object().SetActive(false);
    Ui.PublishButtonText->SetText(general.PublishedFileId.V() != 0 ? "Update" : "Publish");
}

void PublishLevelEditorVC::OnPublishClick() {
    if (!Vendors::Workshop().Available() || _isPublishing)
        return;
    {
        // Stored before the title is checked, so a description is kept even when the title is
        // empty.
        const UpdateWindow window(Game::Model());
        Game::Model().GeneralModel.Title.SetV(Ui.Title->Text());
        Game::Model().GeneralModel.Description.SetV(Ui.Description->Text());
    }
    if (Ui.Title->Text().empty())
        return ShowProblem("The level needs a title.");
    // Started on the game and not on this dialog, which may be closed before the service answers.
    Game::Instance()->StartRoutine(TakeScreenshotAndPublish());
}

Routine PublishLevelEditorVC::TakeScreenshotAndPublish() {
    _isPublishing = true;
    Ui.Problem->Object().SetActive(false);
    Ui.Loader->SetActive(true);
    EditorState().SelectedLevelObject = nullptr;
    EditorState().SelectedVertices.clear();
    EditorState().NotifyChanged();
    // Lets a frame without the selection be drawn before the picture is taken.
    co_await EndOfFrame();

    // Subscribed before Publish, as the result may come at once. The subscription lives as long as
    // this routine, so the wait at the end keeps it in place until the answer.
    const Subscription result = LevelPublisher::PublishResult.Subscribe(
        [this](std::uint64_t id, const WorkshopError& error) { OnPublished(id, error); });
    try {
        WritePicture();
        LevelPublisher::Publish(false);
    } catch (const std::exception& error) {
        OnPublished(0, error.what());
    }
    co_await While([&] { return _isPublishing; });
}

void PublishLevelEditorVC::OnPublished(std::uint64_t id, const WorkshopError& error) {
    // Cleared before anything else, since ShowProblem may reopen the dialog and OnEnable reads it.
    _isPublishing = false;
    Ui.Loader->SetActive(false);
    if (id == 0) {
        Log::Error("{}", error.value_or(""));
        // An item that was made before the failure must be remembered, or the next visit makes a second one.
        if (Game::Model().GeneralModel.PublishedFileId.V() != 0)
            Ui.Controller->Save();
        return ShowProblem(error.value_or(""));
    }
    {
        const UpdateWindow window(Game::Model());
        Game::Model().GeneralModel.PublishedFileId.SetV(id);
        Game::Model().GeneralModel.AuthorSteamId.SetV(Vendors::Workshop().CurrentUserId());
    }
    OnCancelClick();
    Ui.Controller->OnSaveClick();
}

// The dialog comes back for it if it was closed meanwhile.
void PublishLevelEditorVC::ShowProblem(const std::string& problem) {
    // Comes first because activating the dialog runs OnEnable, which hides the problem label
    // again.
    Object().SetActive(true);
    Ui.Problem->SetText(problem);
    Ui.Problem->Object().SetActive(true);
}

}
