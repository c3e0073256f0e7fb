/*
 * Turns a level tree into bytes and back, and keeps level files in one storage folder. Reading
 * ends up in Deserialize, which bounds the size, registers the old type names, decodes and then
 * validates. Writing first brings the version up to date, and Save also validates before it
 * touches a file. The folder is the one piece of shared state here, and the functions that work by
 * level name reach it through EditorStoragePath.
 */
#include "game_state/files/ModelSerializer.h"

#include "game_state/files/LevelValidation.h"
#include "game_state/model/BWModel.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

#include <fmt/format.h>

namespace Branwick::inline Shared {

namespace ModelSerializer {

namespace {

// Empty means that no folder has been set, so the data folder applies.
std::filesystem::path storagePath;

const ResetOnShutdown reset{[] { storagePath.clear(); }};

// Challenges were once called quests, and old levels still name their types so.
void AcceptOldTypeNames() {
    // Registered before each read, because the reader has to know the old names by the time it
    // meets them.
    ComplexModelProperty::TypeRemapping().Add("QuestType", "ChallengeType");
    ComplexModelProperty::TypeRemapping().Add("QuestInfoProperty", "ChallengeInfoProperty");
}

// Joins the name as it stands, so callers test it with Files::IsPlainName first.
std::filesystem::path FileOf(const std::string& levelName) {
    return EditorStoragePath() / (levelName + std::string(FileExtension));
}

}

std::filesystem::path EditorStoragePath() {
    return storagePath.empty() ? Folders::Data() : storagePath;
}

void SetEditorStoragePath(std::filesystem::path folder) {
    storagePath = std::move(folder);
}

// Version is not set here; the first write stamps it.
std::unique_ptr<BWModel> Create(const std::string& name, const std::string& bridgeId) {
    auto model = std::make_unique<BWModel>();
    model->GeneralModel.LevelName.SetV(name);
    model->GeneralModel.BridgeId.SetV(bridgeId);
    return model;
}

std::unique_ptr<BWModel> Deserialize(std::span<const std::uint8_t> bytes) {
    // The reader keeps what it makes within a few times the stream's size, so this bounds the memory a level takes.
    if (bytes.size() > LevelLimits::FileBytes)
        throw InvalidLevelError(
            fmt::format("The level is not valid: it is {} bytes long, more than the {} a level may be.", bytes.size(),
                        LevelLimits::FileBytes));
    AcceptOldTypeNames();
    auto model = ReadModel<BWModel>(bytes);
    // A stream can decode without error and still hold an unplayable level, so the tree is checked
    // before a caller gets it.
    ValidateLevel(*model);
    return model;
}

std::unique_ptr<BWModel> Load(const std::filesystem::path& file) {
    return Deserialize(Files::ReadBytes(file, LevelLimits::FileBytes));
}

namespace {

void StampVersion(BWModel& model) {
    if (model.GeneralModel.Version.V() != ActualVersion) {
        // A window that is open already is its owner's to close.
        std::optional<UpdateWindow> window;
        // The window is held by the optional outside this condition, so it stays open across SetV
        // and closes at the end of the block.
        if (model.IsReadonly())
            window.emplace(model);
        model.GeneralModel.Version.SetV(ActualVersion);
    }
}

}

std::vector<std::uint8_t> Serialize(BWModel& model) {
    StampVersion(model);
    return WriteModel(model);
}

BinaryWriter::Pieces Write(BWModel& model) {
    StampVersion(model);
    return WriteTree(model).TakePieces();
}

std::optional<std::vector<std::uint8_t>> OpenStream(const std::string& name) {
    if (!Files::IsPlainName(name) || !Files::Exists(FileOf(name)))
        return std::nullopt;
    return Files::ReadBytes(FileOf(name), LevelLimits::FileBytes);
}

void Save(BWModel& model) {
    const std::string& name = model.GeneralModel.LevelName.V();
    if (!Files::IsPlainName(name))
        throw FileError(fmt::format("\"{}\" cannot be the name of a level file.", name));
    Save(model, FileOf(name));
}

void Save(BWModel& model, const std::filesystem::path& fileName) {
    // Checked before Serialize, so a rejected level leaves both the file and the model's version
    // as they were.
    ValidateLevel(model);
    Files::Write(fileName, Serialize(model));
}

std::vector<std::string> LevelNames() {
    // A folder that cannot be made holds no levels; saving into it will tell the reason.
    std::error_code ignored;
    std::filesystem::create_directories(EditorStoragePath(), ignored);

    std::vector<std::string> names;
    for (const std::filesystem::path& file : Files::List(EditorStoragePath(), FileExtension)) {
        const std::string fileName = file.filename().string();
        // Cuts the whole double extension: "Hill.bw2level.bytes" has 19 characters, less 15 leaves
        // "Hill". Path::stem would drop only ".bytes".
        names.push_back(fileName.substr(0, fileName.size() - FileExtension.size()));
    }
    return names;
}

}

}
