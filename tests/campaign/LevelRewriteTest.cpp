// The writer gives the records of a level that have not changed since it last wrote them as they were. Edits made after
// a write must show in the next one exactly as in a level that was never written before, for every level that ships
// and for a crowded one.
#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "support/app/CampaignLevels.h"
#include "support/app/Levels.h"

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
    ExpectRewrittenToTheByte(*BusyLevel());
}

}
}  // namespace Branwick
