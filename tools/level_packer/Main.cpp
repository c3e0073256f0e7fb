// Packs the level sources: each folder with a "season.json" becomes a season's two bundles, and each source that lies
// beside those folders becomes a level file.
#include <cstdio>

#include "game_state/files/ModelSerializer.h"
#include "level_packer/LevelBuilder.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/render/HtmlColor.h"
#include "platform/render/recipes/RecipeLine.h"
#include "scene/campaign/SeasonBundle.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

// Builds the level in memory from the source's text and its file name without the extension, then
// serializes it. Loose level files and the entries of a season's bundle both get their bytes here.
std::vector<std::uint8_t> Pack(const fs::path& source, const GamePrefabs& prefabs) {
    return ModelSerializer::Serialize(*LevelBuilder::Build(Files::ReadText(source), source.stem(), prefabs));
}

Color ReadColor(const Json& value) {
    if (const auto color = ParseHtmlColor(value.As<std::string>()))
        return *color;
    // Fail has to throw, because no colour is returned after it.
    value.Fail("expected a colour");
}

void PackSeason(const fs::path& description, const GamePrefabs& prefabs) {
    const Json season = Json::Load(description);
    season.AllowOnly({"campaign", "index", "name", "color", "buttonColor", "roadside", "ground", "levels"});
    // Only the last part of the folder's path names the icon and both bundles, so season folders
    // at different depths still need names of their own.
    const std::string folder = description.parent_path().filename();
    SeasonBundleInfo info{.Index = season.Get<int>("index"),
                          .Name = season.Get<std::string>("name"),
                          .Icon = "seasons/" + folder,
                          .Color = ReadColor(season["color"]),
                          .UIColor = ReadColor(season["buttonColor"]),
                          .DlcName = season.Get("campaign", "")};
    if (season.Has("roadside"))
        for (const Json& tree : season["roadside"].Items()) {
            // Checked while packing, so that a misspelt template is reported at its place in the
            // description.
            if (!prefabs.FindLevelObject(tree.As<std::string>()))
                tree.Fail("there is no such template");
            info.Roadside.push_back(tree.As<std::string>());
        }
    if (season.Has("ground")) {
        info.Ground = season.Get<std::string>("ground");
        try {
            // Called only for its exception: the colour itself is dropped and the bundle keeps the
            // name. A RecipeError becomes a failure at the "ground" entry.
            prefabs.Models.PaletteColor(info.Ground);
        } catch (const RecipeError&) {
            season["ground"].Fail("there is no such colour in the palette");
        }
    }
    SeaonBundleLevels files;
    // Each pass adds one entry to both lists, so the same index means the same level in the info
    // and in the levels bundle.
    for (const Json& level : season.Items("levels")) {
        level.AllowOnly({"source", "name", "icon"});
        const std::string source = level.Get<std::string>("source");
        const std::string icon = level.Get<std::string>("icon");
        if (!prefabs.FindLevelObject(icon) && !prefabs.Models.Has(icon))
            level["icon"].Fail("there is no such template or model");
        info.Levels.push_back({.LevelName = level.Get<std::string>("name"), .IconPrefab = icon, .Id = source});
        files.Levels.push_back(Pack(description.parent_path() / (source + ".level"), prefabs));
    }
    // Both bundles are written after the last level has been packed, so a source that fails leaves
    // this season's earlier bundles as they were.
    info.Write(SeasonBundles::InfoFile(folder));
    files.Write(SeasonBundles::LevelsFile(folder));
}

void PackEverything() {
    const GamePrefabs prefabs(Folders::Assets());
    const fs::path sources = Folders::Assets() / "levels";
    for (const fs::path& source : Files::List(sources, ".level"))
        Files::Write(
            Folders::BuiltAssets() / "levels" / source.filename().replace_extension(ModelSerializer::FileExtension),
            Pack(source, prefabs));
    for (const fs::path& season : Files::ListRecursively(sources, "season.json"))
        PackSeason(season, prefabs);
}

}
}

int main() {
    try {
        Branwick::PackEverything();
        return 0;
    } catch (const std::exception& error) {
        // Any standard exception from the packing ends here as a message and status 1; files
        // written before the failure remain.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
