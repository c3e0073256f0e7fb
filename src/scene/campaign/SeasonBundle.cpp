/*
 * Turns a season's two bundles into structs and back, and works out where they lie on disk. Both
 * keep a JSON record as their first asset: reading starts in ReadRecord and writing goes through
 * RecordAsset, so the record's place and form are settled there. The field names are spelled out
 * in each Read and again in its Write, and have to change together. Paths hang from BundleRoot,
 * which a process-wide override can replace.
 */
#include "scene/campaign/SeasonBundle.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace Branwick::inline Client {
namespace {

#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
constexpr std::string_view PlatformFolder = "Mobile";
#elif defined(__APPLE__)
constexpr std::string_view PlatformFolder = "OSX";
#elif defined(_WIN32)
constexpr std::string_view PlatformFolder = "Windows";
#elif defined(__linux__)
constexpr std::string_view PlatformFolder = "Linux";
#else
constexpr std::string_view PlatformFolder = "";
#endif

// Unset means the default root. Cleared at shutdown, so that an override does not leak into the
// next run of the runtime.
std::optional<std::filesystem::path> otherRoot;
const ResetOnShutdown reset{[] { otherRoot.reset(); }};

/// A season's record takes a line or two for each of its levels; a bundle whose record is larger is refused before any
/// of it is unpacked, since parsing takes many times its size.
constexpr std::size_t LargestRecord = 1U << 20;

// The record is found by its place, not by its name: whatever the bundle lists first is parsed.
Json ReadRecord(const Bundle& bundle) {
    if (bundle.AssetNames().empty())
        throw FileError(fmt::format("Bundle {} is empty", bundle.Path().string()));
    return Json::Parse(bundle.ReadText(bundle.AssetNames().front(), LargestRecord), bundle.Path().string());
}

Bundle::Asset RecordAsset(const JsonWriter& record) {
    return {"season.json", {record.Text().begin(), record.Text().end()}};
}

Color ReadColor(const Json& json) {
    const auto rgba = json.As<Vec4>();
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

std::array<float, 4> Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}

SeasonBundleInfo SeasonBundleInfo::Read(const Bundle& bundle) {
    const Json record = ReadRecord(bundle);
    SeasonBundleInfo info{
        .Index = record.Get<int>("Index"),
        .Name = record.Get<std::string>("Name"),
        .Icon = record.Get<std::string>("Icon"),
        .Color = ReadColor(record["Color"]),
        .UIColor = ReadColor(record["UIColor"]),
        .DlcName = record.Get("DlcName", ""),
        .Ground = record.Get("Ground", ""),
        .AllStrings = record.Get("AllStrings", ""),
        .Prefabs = record.GetList<std::string>("Prefabs"),
    };
    // A record without this list leaves Roadside empty, which already stands for the usual wood.
    if (record.Has("Roadside"))
        info.Roadside = record.GetList<std::string>("Roadside");
    for (const Json& level : record["Levels"].Items())
        info.Levels.push_back({level.Get<std::string>("LevelName"), level.Get("IconPrefab", ""), level.Get("Id", "")});
    return info;
}

void SeasonBundleInfo::Write(const std::filesystem::path& bundleFile) const {
    JsonWriter record;
    record.BeginObject().Key("Levels").BeginArray();
    for (const SeasonBundleItem& level : Levels) {
        record.BeginObject().Member("LevelName", level.LevelName).Member("IconPrefab", level.IconPrefab);
        record.Member("Id", level.Id).EndObject();
    }
    record.EndArray().Member("Index", Index).Member("Name", Name).Member("Icon", Icon);
    record.List("Color", Channels(Color)).List("UIColor", Channels(UIColor));
    record.Member("DlcName", DlcName).Member("AllStrings", AllStrings).List("Prefabs", Prefabs);
    record.List("Roadside", Roadside).Member("Ground", Ground).EndObject();
    Bundle::Write(bundleFile, {RecordAsset(record)});
}

SeaonBundleLevels SeaonBundleLevels::Read(const Bundle& bundle) {
    SeaonBundleLevels season;
    // In this bundle "Levels" is a list of asset names, not of objects. Its order gives the order
    // of the levels, wherever their assets lie in the bundle. LargestRecord bounds the record
    // alone, not the level files.
    for (const std::string& assetName : ReadRecord(bundle)["Levels"].AsList<std::string>())
        season.Levels.push_back(bundle.ReadBytes(assetName));
    return season;
}

void SeaonBundleLevels::Write(const std::filesystem::path& bundleFile) const {
    std::vector<Bundle::Asset> assets;
    JsonWriter record;
    record.BeginObject().Key("Levels").BeginArray();
    for (const std::vector<std::uint8_t>& level : Levels) {
        // The count is taken before the asset is added, so names start at zero:
        // "0.bw2level.bytes", then "1.bw2level.bytes".
        assets.push_back({fmt::format("{}.bw2level.bytes", assets.size()), level});
        record.Value(assets.back().Name);
    }
    // The record is complete only once every level has its name, yet ReadRecord expects it in
    // front. Putting it there before the loop would also make the first level number 1.
    assets.insert(assets.begin(), RecordAsset(record.EndArray().EndObject()));
    Bundle::Write(bundleFile, assets);
}

std::filesystem::path SeasonBundles::BundleRoot() {
    return otherRoot.value_or(Folders::BuiltAssets() / "AssetBundles" / PlatformFolder);
}

void SeasonBundles::SetBundleRoot(std::filesystem::path root) {
    // An empty path counts as an override too; it does not bring the default back.
    otherRoot = std::move(root);
}

std::filesystem::path SeasonBundles::InfoFile(std::string_view season) {
    return BundleRoot() / season / "info";
}

std::filesystem::path SeasonBundles::LevelsFile(std::string_view season) {
    return BundleRoot() / season / "levels";
}

}
