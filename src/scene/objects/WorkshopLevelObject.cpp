/*
 * Turns the folder of a workshop item into an object template in two stages. Load picks a model
 * file, checks its parameters and starts a ModelReading; a frame hook then polls the readings, and
 * Arrive claims the model's share of a common allowance, rebuilds the template and raises
 * ModelArrived. Until then, and after a failure, the template builds objects without a shape. The
 * list of readings and the running totals are shared by all templates, so a template takes itself
 * off both when it is destroyed.
 */
#include "scene/objects/WorkshopLevelObject.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/io/Files.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/CustomAssetLoader.h"
#include "scene/objects/LevelObject.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Client {
namespace {

constexpr int LargestFootprint = 128;
/// The parameters take a line of some sixty characters.
constexpr std::size_t ParametersLimit = 4U << 10;

/// The item's first model in the order of the names. Its author may fill the folder with files, and this runs in a
/// frame, so only so many names are looked at, and only so deep.
std::optional<std::filesystem::path> FindModel(const std::filesystem::path& folder) {
    constexpr std::size_t MostNames = 4096;
    constexpr int MostDepth = 8;
    namespace fs = std::filesystem;
    std::optional<fs::path> first;
    std::size_t names = 0;
    // An error while stepping ends the walk, and the best name found up to then still counts.
    std::error_code error;
    // Every entry counts towards the limit, folders and unsupported files included.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end && ++names <= MostNames; entry.increment(error)) {
        // Direct children have depth 0. A folder at depth 8 is itself looked at but not entered,
        // which has to be settled before the next increment.
        if (entry.depth() >= MostDepth)
            entry.disable_recursion_pending();
        std::error_code unknown;
        // The tests on the name come first, so the file's kind is asked only for a path that would
        // become the new first. A folder or pipe with a model's name is passed over.
        if (ModelImporter::Supports(entry->path()) && (!first || entry->path() < *first) &&
            entry->is_regular_file(unknown))
            first = entry->path();
    }
    return first;
}

/// Read by the way from the item's root, like the model, so that a link put in its place is not followed.
LevelObjectParameters ReadParameters(const std::filesystem::path& root, const std::filesystem::path& way) {
    const std::filesystem::path model = root / way;
    auto parameters = LevelObjectParameters::Parse(
        Trim(Files::ReadTextBelow(root, way.string() + WorkshopLevelObject::ParametersSuffix, ParametersLimit)));
    // The smaller side is held against 1 and the larger against the limit: 1 by 128 passes, while
    // 0 by 5 and 129 by 1 throw. Load catches what is thrown here and sets Failed.
    if (std::min(parameters.Width, parameters.Height) < 1 ||
        std::max(parameters.Width, parameters.Height) > LargestFootprint)
        throw std::invalid_argument("its footprint fits no level");
    // At a leeway of 1 or more, the editor would let the object grow without end, or not at all.
    const float tolerance = parameters.PlacementTolerance;
    // Written as a negation so that NaN, which fails every comparison, is caught too. NaN and -0.2
    // become 0, and 0.9 becomes 0.75.
    if (!(tolerance >= 0 && tolerance <= WorkshopLevelObject::LargestTolerance)) {
        parameters.PlacementTolerance = tolerance > 0 ? WorkshopLevelObject::LargestTolerance : 0;
        Log::Warning("The placement leeway {} of {} is taken as {}", tolerance, model.filename().string(),
                     parameters.PlacementTolerance);
    }
    if (parameters.DestroyFee < 0)
        throw std::invalid_argument("its demolition would pay the player");
    if (EnumName(parameters.Type).empty())
        throw std::invalid_argument("its kind is unknown");
    return parameters;
}

/// Those whose model is being read, polled once a frame.
std::vector<WorkshopLevelObject*> reading;

ModelSize allowance = WorkshopLevelObject::LevelAllowance;
// The sum of the shares held by living templates; only Claim and Release change it.
ModelSize inUse;
// Only the allowance is reset here. The totals fall by themselves as templates release their
// shares.
const ResetOnShutdown resetAllowance{[] { allowance = WorkshopLevelObject::LevelAllowance; }};

}

std::string WorkshopLevelObject::TemplateIdOf(std::uint64_t itemId) {
    return fmt::format("{}-{}", LevelLoader::BundleWorkshop, itemId);
}

std::optional<std::uint64_t> WorkshopLevelObject::ItemIdOf(const std::string& templateId) {
    const auto parts = Split(templateId, '-');
    return parts.size() >= 2 && parts[0] == LevelLoader::BundleWorkshop ? ParseUInt64(parts[1]) : std::nullopt;
}

WorkshopLevelObject* WorkshopLevelObject::Find(std::string_view templateId) {
    const auto& registered = GamePrefabs::WorkshopLevelObjects();
    const auto found = registered.find(templateId);
    // The cast gives null for a registered template of another class, just as for an unknown id.
    return found == registered.end() ? nullptr : dynamic_cast<WorkshopLevelObject*>(found->second.get());
}

WorkshopLevelObject::WorkshopLevelObject(std::uint64_t publishedFieldId, std::string title)
    : Title(std::move(title)), _publishedFieldId(publishedFieldId) {
    // The id must be set before Show, which copies it into the builder.
    PrefabId = TemplateIdOf(publishedFieldId);
    Show({});
}

WorkshopLevelObject::~WorkshopLevelObject() {
    // PollReadings follows the pointers in this list, so a destroyed template must not stay on it.
    std::erase(reading, this);
    Release();
}

void WorkshopLevelObject::SetLevelAllowance(ModelSize other) {
    // Shares already claimed are not checked again, so the totals may lie above a lowered
    // allowance.
    allowance = other;
}

ModelSize WorkshopLevelObject::InUse() {
    return inUse;
}

void WorkshopLevelObject::Claim(const ModelSize& share, const std::string& name) {
    // The template's own earlier share goes back first, so a model that replaces another is not
    // counted twice.
    Release();
    const auto refuse = [&](const char* what, std::uint64_t used, std::uint64_t more, std::uint64_t allowed) {
        // Subtracting from the allowance, with the used part capped, keeps the unsigned numbers
        // from wrapping. With 1,900,000 of 2,000,000 vertices used, a model of 100,000 fits and
        // one of 100,001 is refused; with more used than allowed, the room left is 0.
        if (more > allowed - std::min(used, allowed))
            throw FileError(
                fmt::format("{}: with its {} {}, the level's user-made objects would have {}, more than "
                            "they may have together ({})",
                            name, more, what, used + more, allowed));
    };
    refuse("vertices", inUse.Vertices, share.Vertices, allowance.Vertices);
    refuse("texture pixels", inUse.TexturePixels, share.TexturePixels, allowance.TexturePixels);
    // Both checks have passed before either total grows, so a refusal leaves nothing half claimed.
    inUse.Vertices += share.Vertices;
    inUse.TexturePixels += share.TexturePixels;
    _share = share;
}

void WorkshopLevelObject::Release() {
    inUse.Vertices -= _share.Vertices;
    inUse.TexturePixels -= _share.TexturePixels;
    // Clearing the share makes a second Release subtract nothing.
    _share = {};
}

bool WorkshopLevelObject::Pending() const {
    const WorkshopObjectRef item = Vendors::Workshop().FindObject(_publishedFieldId);
    return item && !item->Installed();
}

void WorkshopLevelObject::Load() {
    const WorkshopObjectRef item =
        Vendors::Workshop().Available() ? Vendors::Workshop().FindObject(_publishedFieldId) : nullptr;
    // Neither Loaded nor Failed is looked at, so a call after either reads the item's files
    // afresh.
    if (Loading() || !item || Pending() || item->DataPath().empty())
        return;
    const auto file = FindModel(item->DataPath());
    if (!file) {
        // Such as one whose model was replaced by a pipe: offered, it would place nothing to be seen.
        Log::Warning("The workshop object {} cannot be used: it holds no model", _publishedFieldId);
        Failed = true;
        return;
    }
    try {
        const auto& [root, base] = item->DataRoot();
        // The model's path inside the item is put behind the item's path below the root: with base
        // "items/42", a file "m/x" in the item becomes "items/42/m/x".
        const std::filesystem::path way = base / file->lexically_relative(item->DataPath());
        // This may throw, and it comes first so that the earlier parameters, shape and share are
        // then still untouched.
        Parameters = ReadParameters(root, way);
        Show({});
        Release();
        _reading = std::make_unique<ModelReading>(root, way);
        // Listed only once the reading exists, because PollReadings uses it without a test for
        // null.
        reading.push_back(this);
    } catch (const std::exception& error) {
        Log::Warning("The workshop object {} cannot be used: {}", _publishedFieldId, error.what());
        Failed = true;
    }
}

void WorkshopLevelObject::PollReadings() {
    // Walks a copy, since Arrive erases from the list and the handlers of its event may load or
    // destroy templates. The search has to come before the pointer is followed: a template
    // destroyed during this pass is no longer listed.
    for (WorkshopLevelObject* object : std::vector(reading))
        if (std::ranges::find(reading, object) != reading.end() && object->_reading->Poll())
            object->Arrive();
}

void WorkshopLevelObject::Arrive() {
    std::erase(reading, this);
    // Moving the reading out makes Loading() false before the handlers run, so one of them may
    // call Load again, while the local keeps the reading alive until the end.
    const std::unique_ptr<ModelReading> arrived = std::move(_reading);
    const std::string name = arrived->File().filename().string();
    try {
        const GamePrefabs& prefabs = PrefabsHolder::Prefabs();
        // Claim throws out of Take when the model would pass the allowance; Show is then not
        // reached and the shapeless template from Load stays.
        Show(CustomAssetLoader(prefabs.OpaqueMaterial, prefabs.TransparentMaterial)
                 .Take(*arrived, [&](const ModelSize& size) { Claim(size, name); }));
        Loaded = true;
    } catch (const std::exception& error) {
        Release();
        Log::Warning("The workshop object {} cannot be used: {}", _publishedFieldId, error.what());
        Failed = true;
        return;
    }
    // Raised outside the try, so that an exception from a handler is not taken for a broken model.
    ModelArrived.Raise(PrefabId);
}

void WorkshopLevelObject::Show(ImportedModel model) {
    // The builder owns copies of the id and the parameters, so a change to Parameters takes effect
    // only through another Show.
    Object = std::make_shared<ObjectTemplate>(
        Title, [id = PrefabId, parameters = Parameters, model = std::move(model)](SceneObject& object) {
            CustomAssetLoader::BuildOn(object, model);
            object.Add<LevelObject>(id, parameters, "");
        });
}

namespace {

const FrameHook pollReadings(FramePhase::Poll, WorkshopLevelObject::PollReadings);

}

}
