// The writer gives the records of a level that have not changed since it last wrote them as they were. Edits made after
// a write must show in the next one exactly as in a level that was never written before, for every level that ships
// and for a crowded one.
#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "support/app/CampaignLevels.h"
#include "support/app/Levels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Branwick {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::unique_ptr<BWModel> Opened(const Bytes& file) {
    auto model = ModelSerializer::Deserialize(file);
    model->Attach();
    return model;
}

Bytes Written(BWModel& model) {
    Bytes bytes;
    for (const auto& piece : ModelSerializer::Write(model))
        bytes.insert(bytes.end(), piece.Bytes().begin(), piece.Bytes().end());
    return bytes;
}

// A value deep in one object, an object gone, a height of the ground, and then a window that changes nothing but
// clears the flags of the one before.
void Edit(BWModel& model) {
    {
        const UpdateWindow window(model);
        auto& objects = model.LevelObjectsModel.Objects;
        const std::vector<std::string> ids = objects.Keys();
        objects[ids.front()].Rotation.SetV(objects[ids.front()].Rotation.V() + 90);
        if (ids.size() > 1)
            objects.Remove(ids.back());
        model.TerrainModel.Levels.SetAt(0, model.TerrainModel.Levels[0] + 1);
    }
    const UpdateWindow window(model);
}

void ExpectRewrittenToTheByte(const Bytes& file) {
    ASSERT_EQ(WriteModel(*ModelSerializer::Deserialize(file)), file) << "read and written again";

    const auto level = Opened(file);
    const Bytes first = Written(*level);
    EXPECT_EQ(Written(*level), first) << "written twice without a change";

    Edit(*level);
    const auto twin = Opened(file);
    Edit(*twin);
    EXPECT_EQ(Written(*level), WriteModel(*twin)) << "after the edits";
}

class LevelRewrite : public testing::TestWithParam<CampaignLevel> {};

TEST_P(LevelRewrite, ShowsEveryEditToTheByte) {
    ExpectRewrittenToTheByte(*GetParam().Bytes());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRewrite, testing::ValuesIn(CampaignLevel::All()),
                         [](const auto& level) { return level.param.Name(); });

// The busy level of the benchmarks: two thousand objects and eight lines of track.
TEST(CrowdedLevelRewrite, ShowsEveryEditToTheByte) {
    constexpr int Lines = 8;
    std::string source = fmt::format("engines {0} {0}\nepochs 2 2\n", Lines);
    for (int line = 0; line < Lines; ++line)
        source += fmt::format("place station 24,{1} face:E as:from{0} stock:9\ntrack from{0} 68,{2}\n", line,
                              18 + 2 * line, 19 + 2 * line);
    ExpectRewrittenToTheByte(*LevelFromSource(source + R"(place city_3 32,36 wants:Boards*9
        place city_4 40,44 wants:Coal*9
        place sawmill 48,38
        place coal_mine 50,46
        place lumber_camp 44,54
        ground -2 circle 16,50 6
        place water_32 0,34 level:0
        scatter sheep,cow,windmill .01 all
        scatter oak,pine,birch,bush,boulder .43 all)"));
}

}
}  // namespace Branwick
