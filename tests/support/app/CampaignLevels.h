// The levels of every season, as the build has packed them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/io/Bundle.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "scene/campaign/SeasonBundle.h"
#include "scene/level/GameRunParameters.h"

namespace Branwick {

struct CampaignLevel {
    std::string Season;
    int Index;
    std::string Source;

    std::string Name() const { return Season + "_" + Source; }
    std::filesystem::path Solution() const { return Folders::Assets() / "levels" / Season / (Source + ".solution"); }
    LevelBytes Bytes() const {
        return ShareLevel(SeaonBundleLevels::Read(Bundle(SeasonBundles::LevelsFile(Season))).Levels.at(Index));
    }
    /// As the menu starts it: with its tutorial, and its stars stored.
    GameRunParameters FromMenu() const { return {.Level = Bytes(), .Bundle = Season, .LevelIndex = Index}; }

    static std::vector<CampaignLevel> All() {
        std::vector<CampaignLevel> levels;
        for (const auto& file : Files::ListRecursively(Folders::Assets() / "levels", "season.json")) {
            const Json season = Json::Load(file);
            int index = 0;
            for (const Json& level : season.Items("levels"))
                levels.push_back({file.parent_path().filename(), index++, level.Get<std::string>("source")});
        }
        return levels;
    }
    /// So that a failure names the level, not its bytes.
    friend void PrintTo(const CampaignLevel& level, std::ostream* out) { *out << level.Name(); }

    static CampaignLevel Of(const std::string& source) {
        for (const CampaignLevel& level : All())
            if (level.Source == source)
                return level;
        throw std::runtime_error("No season has the level " + source);
    }
};

}
