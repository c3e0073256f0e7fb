// A level is written again and again while it runs, for the undo history and for saved progress. Whatever the trains
// and the player changed since the last write must show in the next one exactly as in a write that encodes every
// record anew.
#include "game_state/files/ModelSerializer.h"
#include "model_framework/format/BinaryWriter.h"
#include "simulation/BWController.h"
#include "simulation/trains/TrainStory.h"

namespace Branwick {
namespace {

using enum ResourceType;
using RunningRewrite = TrainStory;

std::vector<std::uint8_t> Kept(BWModel& model) {
    std::vector<std::uint8_t> bytes;
    for (const auto& piece : ModelSerializer::Write(model))
        bytes.insert(bytes.end(), piece.Bytes().begin(), piece.Bytes().end());
    return bytes;
}

std::vector<std::uint8_t> Anew(const BWModel& model) {
    BinaryWriter writer;
    writer.RenewAll();
    model.Serialize(writer);
    return writer.Bytes();
}

TEST_F(RunningRewrite, TrainsOnTheMoveShowInEveryWrite) {
    BuildLineTo("Smelter");
    PlaceStation("Smelter", {24, 14}, Direction::W);
    LayTrack({{12, Line}, {16, 14}, {24, 14}});
    StartAndDispatch(Coal, 6);
    BWModel& level = Controller().Model();
    std::vector<std::uint8_t> last = Kept(level);
    int changed = 0;
    for (int write = 0; write < 80; ++write) {
        if (write == 20)
            SendOut(mine, IronOre, 3, 1);
        if (write == 40)
            SendOut(mine, Coal, 2, TrainsUpdater::NewSpecialTrain);
        Play(0.25f);
        const std::vector<std::uint8_t> written = Kept(level);
        changed += written != last;
        ASSERT_EQ(written, Anew(level)) << "write " << write;
        last = written;
    }
    EXPECT_GT(changed, 60) << "the trains should be moving all along";
}

}
}  // namespace Branwick
