/*
 * Lets the user choose a model file, set how the object behaves in a level, and publish it to the
 * workshop. A change of the root folder refills the dropdown, a change of the dropdown starts a
 * routine that reads the file, and the result lands in _model, which is empty while there is no
 * usable model. Edits travel from the controls into _model and back through ShowProperties, which
 * brings the panel in line with the state. Parameters and the published item's id are kept in the
 * preferences under the model's path, so they come back when the same file is chosen again.
 */
#include "editor/publishing/LevelEditorWorkshopObjectVC.h"

#include <algorithm>

#include "editor/objects/LevelEditorPreviewGenerator.h"
#include "editor/publishing/LevelPublisher.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "scene/objects/CustomAssetLoader.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline LevelEditor {
namespace {

namespace fs = std::filesystem;

constexpr const char* RootKey = "WorkshopObjects:RootDirectory";
constexpr int DefaultFee = 1000;
constexpr float LargestTolerance = WorkshopLevelObject::LargestTolerance;

// For "/m/tree.obj" and "W" the key is "Workshop:/m/tree.obj/W". As the path is part of it, a
// moved or renamed model starts with default parameters and counts as not yet published.
std::string KeyOf(const fs::path& model, const char* value) {
    return "Workshop:" + model.string() + "/" + value;
}

// The id has 64 bits, so it is kept as text and not with GetInt. A missing or unreadable entry
// gives 0, which stands for "not published".
std::uint64_t PublishedIdOf(const fs::path& model) {
    return ParseUInt64(Preferences::GetString(KeyOf(model, "ID"), "0")).value_or(0);
}

LevelObjectParameters GetParameters(const fs::path& model, const Bounds& bounds) {
    const auto stored = [&](const char* value, int fallback = 0) {
        return Preferences::GetInt(KeyOf(model, value), fallback);
    };
    LevelObjectParameters parameters{.Width = stored("W", std::max(RoundToInt(bounds.Size().x), 1)),
                                     .Height = stored("H", std::max(RoundToInt(bounds.Size().z), 1)),
                                     .PlacementTolerance = Preferences::GetFloat(KeyOf(model, "PT")),
                                     .IsPermanent = stored("IP") != 0,
                                     .DoNotBlockDeletion = stored("DNBD") != 0,
                                     .DestroyFee = stored("DF", DefaultFee)};
    // Set after the others because it depends on both sides. A stored 1 is ignored for an object
    // of 2 by 3, since only square ones may turn freely.
    parameters.FreeRotation = stored("FR") != 0 && parameters.Width == parameters.Height;
    return parameters;
}

// The short names must match those in GetParameters. Flags are stored as 0 or 1 and read back with
// a comparison to 0.
void SaveParameters(const fs::path& model, const LevelObjectParameters& parameters) {
    const std::pair<const char*, int> values[] = {
        {"DF", parameters.DestroyFee},   {"W", parameters.Width},        {"H", parameters.Height},
        {"FR", parameters.FreeRotation}, {"IP", parameters.IsPermanent}, {"DNBD", parameters.DoNotBlockDeletion}};
    for (const auto& [name, value] : values)
        Preferences::SetInt(KeyOf(model, name), value);
    Preferences::SetFloat(KeyOf(model, "PT"), parameters.PlacementTolerance);
    Preferences::Save();
}

int Percent(float share) {
    return RoundToInt(share * 100);
}

// Makes the item's description for the workshop. The tolerance is written as a whole percentage,
// so 0.25 reads "25%".
std::string Describe(const LevelObjectParameters& parameters) {
    const auto truth = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "Type: Decoration\nWidth: {}\nHeight: {}\nPlacement Tolerance: {}%\nFree Rotation: {}\nDestroy Fee: {}\n"
        "Is Permanent: {}\nDoes Not Block Deletion: {}\n",
        parameters.Width, parameters.Height, Percent(parameters.PlacementTolerance), truth(parameters.FreeRotation),
        parameters.DestroyFee, truth(parameters.IsPermanent), truth(parameters.DoNotBlockDeletion));
}

// Builds the model as a real object just long enough to take its picture.
Bitmap PictureOf(const ImportedModel& model) {
    SceneObject& object = SceneObject::Create("Model");
    // Asked for first, so that the object also goes when building or drawing throws. It can still
    // be used below, as the removal does not happen at once.
    object.Destroy();
    // Keeps the model away from anything near the origin while its picture is taken.
    object.SetPosition(Vec3(1000));
    CustomAssetLoader::BuildOn(object, model);
    Bitmap picture = LevelEditorPreviewGenerator::CreateWorkshopItemPreview(object);
    // Hides the model at once, without waiting for its removal.
    object.SetActive(false);
    return picture;
}

}

void LevelEditorWorkshopObjectVC::OnStart() {
    std::string root = Preferences::GetString(RootKey);
    if (root.empty()) {
        // Without a stored root a "Models" folder is used. A failure to create it is passed over,
        // so the panel still opens with that path in the field.
        root = Folders::Data() / "Models";
        std::error_code ignored;
        fs::create_directories(root, ignored);
    }
    // Setting the text silently raises no event, so the handler is called by hand and runs once.
    Ui.RootDirectory->SetValueSilently(root);
    OnRootDirectoryChange();
}

void LevelEditorWorkshopObjectVC::OnRootDirectoryChange() {
    const std::string root = Ui.RootDirectory->Text();
    // The blank first entry stands for no choice. It also gives index 0 a meaning when the folder
    // holds no models.
    std::vector<std::string> entries{""};
    // An entry names the file below the root, without the separator that a root typed without one leaves in front.
    for (const fs::path& file : Files::ListRecursively(root))
        if (ModelImporter::Supports(file)) {
            // With the root "/m", "/m/a/tree.obj" is cut to "/a/tree.obj" and then to
            // "a/tree.obj". With "/m/" the first cut already gives that, and the second removes
            // nothing.
            std::string entry = file.string().substr(root.size());
            entry.erase(0, entry.find_first_not_of(fs::path::preferred_separator));
            entries.push_back(std::move(entry));
        }
    Ui.ModelDropdown->SetOptions(std::move(entries));
    Ui.ModelDropdown->SetValueSilently(0);
    Preferences::SetString(RootKey, root);
    Preferences::Save();
    // The dropdown was reset silently, so this call is what drops the model of the former root.
    OnModelDropdownChange();
}

void LevelEditorWorkshopObjectVC::OnModelDropdownChange() {
    Ui.PublishResultLabel->SetText("");
    _model.reset();
    // Stops an earlier reading, which could otherwise finish late and replace the newer choice.
    _loading.Stop();
    const fs::path file =
        fs::path(Ui.RootDirectory->Text()) / Ui.ModelDropdown->Options().at(Ui.ModelDropdown->Value());
    if (Files::Exists(file))
        _loading = StartRoutine(LoadModel(file));
    // Shows the panel without a model for now. LoadModel calls this again when it is done.
    ShowProperties();
}

// The path is taken by value because the routine outlives the caller's local variable.
Routine LevelEditorWorkshopObjectVC::LoadModel(fs::path file) {
    Ui.PublishResultLabel->SetText(fmt::format("Reading {}...", file.filename().string()));
    ModelReading reading(file);
    co_await reading;
    Ui.PublishResultLabel->SetText("");
    try {
        const ImportedModel model =
            CustomAssetLoader(Game::Prefabs().OpaqueMaterial, Game::Prefabs().TransparentMaterial).Take(reading);
        // The model, its parameters and its picture are all made before _model is assigned. If one
        // of them throws, _model stays empty and the panel shows only the reason.
        _model = {file, model, GetParameters(file, model.Extent), PictureOf(model)};
        Ui.PreviewImage->Picture = MakeTexture(_model->Picture, TextureFilter::Mipmapped);
    } catch (const std::exception& error) {
        // The importer's refusals begin with the file's name; the maker reads that the model cannot be used, and why.
        const std::string name = file.filename().string();
        std::string_view reason = error.what();
        // "tree.obj: no faces" loses its first part here, so the label reads "tree.obj cannot be
        // used: no faces." and does not name the file twice.
        if (reason.starts_with(name + ": "))
            reason.remove_prefix(name.size() + 2);
        Ui.PublishResultLabel->SetText(fmt::format("{} cannot be used: {}.", name, reason));
    }
    ShowProperties();
}

// Brings every control in line with _model and _isPublishing. Values are set silently, since
// OnParametersChange ends by calling this and an event would start it again.
void LevelEditorWorkshopObjectVC::ShowProperties() {
    Ui.PreviewImage->Object().SetActive(_model.has_value());
    Ui.ParametersPanel->SetActive(_model.has_value());
    Ui.PublishButton->SetInteractable(_model && !_isPublishing);
    Ui.PublishButtonLabel->SetText(_isPublishing                                ? "Publishing..."
                                   : _model && PublishedIdOf(_model->File) != 0 ? "Update"
                                                                                : "Publish");
    if (!_model)
        return;

    const LevelObjectParameters& parameters = _model->Parameters;
    Ui.Width->SetValueSilently(static_cast<float>(parameters.Width));
    Ui.WidthValue->SetText(std::to_string(parameters.Width));
    Ui.Height->SetValueSilently(static_cast<float>(parameters.Height));
    Ui.HeightValue->SetText(std::to_string(parameters.Height));
    Ui.PlacementTolerance->SetValueSilently(parameters.PlacementTolerance);
    Ui.PlacementToleranceValue->SetText(fmt::format("{}%", Percent(parameters.PlacementTolerance)));
    Ui.FreeRotation->SetValueSilently(parameters.FreeRotation);
    // Controls without an effect are hidden: free rotation unless the sides are equal, the fee for
    // a permanent object, and the last switch for one that is not permanent.
    Ui.FreeRotation->Object().SetActive(parameters.Width == parameters.Height);
    Ui.DestroyFee->SetValueSilently(std::to_string(parameters.DestroyFee));
    Ui.DestroyFee->Object().Parent()->SetActive(!parameters.IsPermanent);
    Ui.IsPermanent->SetValueSilently(parameters.IsPermanent);
    Ui.DoNotBlockDeletion->SetValueSilently(parameters.DoNotBlockDeletion);
    Ui.DoNotBlockDeletion->Object().SetActive(parameters.IsPermanent);
}

void LevelEditorWorkshopObjectVC::OnParametersChange() {
    if (!_model)
        return;
    LevelObjectParameters& parameters = _model->Parameters;
    // A slider at 2.6 gives 3, and ShowProperties then moves the slider to 3 too.
    parameters.Width = RoundToInt(Ui.Width->Value());
    parameters.Height = RoundToInt(Ui.Height->Value());
    // A negative fee would pay for the demolition, and the object would be refused where it is used.
    parameters.DestroyFee = std::max(ParseInt(Ui.DestroyFee->Text()).value_or(0), 0);
    // Needs the new sides, so it comes after them. Going from 2 by 2 to 2 by 3 clears the flag,
    // and going back does not set it again because the switch was cleared as well.
    parameters.FreeRotation = Ui.FreeRotation->IsOn() && parameters.Width == parameters.Height;
    parameters.PlacementTolerance = std::clamp(Ui.PlacementTolerance->Value(), 0.f, LargestTolerance);
    parameters.IsPermanent = Ui.IsPermanent->IsOn();
    parameters.DoNotBlockDeletion = Ui.DoNotBlockDeletion->IsOn();
    ShowProperties();
}

// The parameters are remembered once the service has been asked, and also when it could not be.
void LevelEditorWorkshopObjectVC::OnPublishButtonClick() {
    // Needs a loaded model, which ShowProperties ensures by enabling the button only then. The
    // copy is compared further down, so parameters are not saved under another file's name.
    const fs::path file = _model->File;
    if (Vendors::Workshop().Available()) {
        _isPublishing = true;
        ShowProperties();
        try {
            Publish();
        } catch (const std::exception& error) {
            // An exception ends like a refusal from the service. The id 0 leaves a stored id
            // untouched.
            OnPublished(file, 0, error.what());
        }
    }
    if (_model && _model->File == file)
        SaveParameters(file, _model->Parameters);
}

// Writes the picture and the parameters first, because the service is then asked to take them from
// the disk. The parameters go beside the model, as the item's files are named relative to its
// folder.
void LevelEditorWorkshopObjectVC::Publish() {
    const fs::path file = _model->File;
    const std::string name = file.filename();
    Files::Write(LevelPublisher::PreviewFile(), _model->Picture.EncodePng());
    Files::Write(file.string() + WorkshopLevelObject::ParametersSuffix, _model->Parameters.ToString());

    std::vector<std::string> files{name};
    files.insert(files.end(), _model->Model.UsedFiles.begin(), _model->Model.UsedFiles.end());
    files.push_back(name + WorkshopLevelObject::ParametersSuffix);
    // The file is captured by value, so the answer is stored for the model that was sent, even if
    // another one has been chosen since.
    const auto published =
        WhileAlive([this, file](std::uint64_t id, const WorkshopError& error, bool) { OnPublished(file, id, error); });
    Vendors::Workshop().UpdateItem(PublishedIdOf(file), file.parent_path(), files, name, Describe(_model->Parameters),
                                   {WorkshopLevelObject::Tag}, published, true);
}

// After a failure the item's id is kept, so that another try does not make a second item.
void LevelEditorWorkshopObjectVC::OnPublished(const fs::path& file, std::uint64_t id, const WorkshopError& error) {
    _isPublishing = false;
    if (id != 0) {
        Preferences::SetString(KeyOf(file, "ID"), std::to_string(id));
        Preferences::Save();
    }
    if (error)
        Log::Error("{}", *error);
    // An error is shown as it is. Without one the label reads "Published" for a real id and stays
    // empty for 0.
    Ui.PublishResultLabel->SetText(error.value_or(id != 0 ? "Published" : ""));
    ShowProperties();
}

}
