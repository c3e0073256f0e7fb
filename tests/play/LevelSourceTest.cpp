/*
 * Builds levels from short texts with LevelFromSource. A good text is built twice, compared byte
 * for byte and read back through ModelSerializer, so the checks look at the stored model. Faulty
 * texts must throw a SourceError whose message names the mistake.
 */
#include <gmock/gmock.h>

#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "level_packer/Line.h"
#include "support/RuntimeTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

using LevelSourceTest = RuntimeTest;

TEST_F(LevelSourceTest, BuildsTheSameLevelEveryTime) {
    const char* source = R"(size 40
        stars 150 200 250
        ground 2 rect 20,24 22,26 slope:2  # a low hill
        place station 14,14 face:E as:home
        track home 24,15
        track 21,15 23,17
        scatter oak .5 all)";
    const LevelBytes bytes = LevelFromSource(source);
    EXPECT_EQ(*bytes, *LevelFromSource(source));

    const auto level = ModelSerializer::Deserialize(*bytes);
    // Star times are stored 120 below the ones written: the smallest, 150, becomes 150 - 120 = 30.
    EXPECT_EQ(level->GeneralModel.Time3Stars.V(), 30);
    // With slope:2 the hill drops one level per two cells past its edge at 22: 23 and 24 hold 1,
    // and 25 is level ground again.
    for (const auto& [x, expected] : {std::pair{22, 2}, {23, 1}, {24, 1}, {25, 0}})
        EXPECT_EQ(TerrainModelUtils::GetLevel(level->TerrainModel, x, 25), expected) << x;
    EXPECT_EQ(level->RailsModel.Rails[18 + 15 * 40], RailsUtils::Direction_E_W);
    // Rails lie row by row, so cell 21,15 is 21 + 15 * 40 = 621, where the branch towards 23,17
    // leaves the straight track.
    EXPECT_EQ(level->RailsModel.Rails[21 + 15 * 40], RailsUtils::Direction_NE_E_W);
    for (const auto& [id, object] : level->LevelObjectsModel.Objects)
        EXPECT_TRUE(id == "home" || level->RailsModel.Rails[object.Cell.V().X + object.Cell.V().Y * 40].IsEmpty())
            << id;
}

TEST_F(LevelSourceTest, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"funds lots", "Test.level:1: \"lots\" is not a whole number"},
        {"\nplace unicorn 1,1", "Test.level:2: there is no such template"},
        {"place oak 30,30 colour:red", "\"colour\" means nothing here"},
        {"place sawmill 1,1", "outside the camera's safe area"},
        {"place oak 30,30\nplace pine 30,30", "already"},
        {"track 30,30 34,30 34,34", "no track has that shape"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT([text = source] { LevelFromSource(text); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
}

}
}
