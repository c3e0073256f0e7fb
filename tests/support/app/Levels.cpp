/*
 * Makes level bytes for tests in two ways: by building them from source text, or by reading a file
 * that is already packed. Campaign and busy levels both go through LevelFromSource, so they
 * exercise the level builder as well, while SampleLevel bypasses it.
 */
#include "support/app/Levels.h"

#include "game_state/files/ModelSerializer.h"
#include "level_packer/LevelBuilder.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"

#include <fmt/format.h>

namespace Branwick {

LevelBytes LevelFromSource(std::string_view source, const std::string& name) {
    // The prefabs are loaded anew on each call, which a test that builds many levels pays for each
    // time.
    const GamePrefabs prefabs(Folders::Assets());
    return ShareLevel(ModelSerializer::Serialize(*LevelBuilder::Build(source, name, prefabs)));
}

GameRunParameters CampaignLevelOf(const std::string& season, int index) {
    const std::filesystem::path folder = Folders::Assets() / "levels" / season;
    const Json info = Json::Load(folder / "season.json");
    // The index counts from 0 in the order of season.json, and the same number goes on as
    // LevelIndex.
    const auto source = info["levels"][static_cast<std::size_t>(index)].Get<std::string>("source");
    return {
        .Level = LevelFromSource(Files::ReadText(folder / (source + ".level"))), .Bundle = season, .LevelIndex = index};
}

LevelBytes SampleLevel() {
    return ShareLevel(Files::ReadBytes(Folders::BuiltAssets() / "levels/sample.bw2level.bytes"));
}

LevelBytes BusyLevel() {
    std::string source = fmt::format("engines {0} {0}\nepochs 2 2\n", BusyLevelLines);
    for (int line = 0; line < BusyLevelLines; ++line)
        source += fmt::format("place station 24,{1} face:E as:from{0} stock:9\ntrack from{0} 68,{2}\n", line,
                              18 + 2 * line, 19 + 2 * line);
    return LevelFromSource(source + R"(place city_3 32,36 wants:Boards*9
        place city_4 40,44 wants:Coal*9
        place sawmill 48,38
        place coal_mine 50,46
        place lumber_camp 44,54
        ground -2 circle 16,50 6
        place water_32 0,34 level:0
        scatter sheep,cow,windmill .01 all
        scatter oak,pine,birch,bush,boulder .43 all)");
}

}
