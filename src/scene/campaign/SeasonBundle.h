// A season is a folder with two bundles: "info" describes its levels to the selector, "levels" holds their files.
// The first asset of each is a JSON record with the fields below. Reading throws FileError or JsonError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/Bundle.h"

namespace Branwick::inline Client {

struct SeasonBundleItem {
    /// A translation key.
    std::string LevelName;
    /// The name of the object template, or of the model, that stands on the level's panel.
    std::string IconPrefab;
    std::string Id;

    bool operator==(const SeasonBundleItem&) const = default;
};

struct SeasonBundleInfo {
    std::vector<SeasonBundleItem> Levels;
    /// The season's place in its campaign.
    int Index = 0;
    /// A translation key.
    std::string Name;
    /// An icon's name, such as "seasons/s1".
    std::string Icon;
    /// Of the season's panels, and of its button.
    Branwick::Color Color;
    Branwick::Color UIColor;
    /// Empty for the main campaign.
    std::string DlcName;
    /// The templates of the trees that line the road beside its levels; empty for the usual wood.
    std::vector<std::string> Roadside;
    /// The palette's name of the grass under its levels' pictures; empty for the usual lawn.
    std::string Ground;
    std::string AllStrings;
    std::vector<std::string> Prefabs;

    static SeasonBundleInfo Read(const Bundle& bundle);
    void Write(const std::filesystem::path& bundleFile) const;
};

struct SeaonBundleLevels {
    /// The level files, in the order of the season's items.
    std::vector<std::vector<std::uint8_t>> Levels;

    static SeaonBundleLevels Read(const Bundle& bundle);
    void Write(const std::filesystem::path& bundleFile) const;
};

namespace SeasonBundles {

/// Where the seasons' folders lie: "AssetBundles/<platform>" among the built assets.
std::filesystem::path BundleRoot();
/// Points it elsewhere until the runtime shuts down.
void SetBundleRoot(std::filesystem::path root);

std::filesystem::path InfoFile(std::string_view season);
std::filesystem::path LevelsFile(std::string_view season);

}
}
