// A tree that is written again gives back the bytes of the records that have not changed since. Whatever changed in
// between must show: each story below is told to one tree that is written after every step, and the writes are held
// against a twin that is told the same steps and written only then, with nothing of its own kept.
#include "model_framework/SampleModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Branwick {
namespace {

class RewriteDepot : public ComplexModelProperty {
public:
    MODEL_RECORD(RewriteDepot);
    DictionaryModelProperty<int, SampleCar> MODEL_FIELD(Sheds);
    ListModelProperty<SampleCar> MODEL_FIELD(Rake);
    ListModelProperty<bool> MODEL_FIELD(Lamps);
    ModelProperty<std::string> MODEL_FIELD(Title);
};

class RewriteYard : public Model {
public:
    MODEL_RECORD(RewriteYard);
    RewriteDepot MODEL_FIELD(North);
    RewriteDepot MODEL_FIELD(South);
    ModelProperty<int> MODEL_FIELD(Funds);
};

using Step = std::function<void(RewriteYard&)>;

std::unique_ptr<RewriteYard> Yard() {
    auto model = std::make_unique<RewriteYard>();
    model->Attach();
    model->BeginUpdate();
    for (int key = 0; key < 4; ++key)
        model->North.Sheds.Add(key, NewCar(10 + key));
    model->North.Rake.Add(NewCar(2));
    model->North.Rake.Add(NewCar(3));
    model->North.Lamps.SetValue({true, false});
    model->South.Sheds.Add(0, NewCar(20));
    model->EndUpdate();
    return model;
}

Step InWindow(Step step) {
    return [step](RewriteYard& model) {
        model.BeginUpdate();
        step(model);
        model.EndUpdate();
    };
}

struct Story {
    const char* Name;
    std::vector<Step> Steps;
};

TEST(Rewrite, EveryChangeSinceTheLastWriteShows) {
    const std::vector<Story> stories{
        {"a value deep in a record",
         {InWindow([](RewriteYard& m) { m.North.Sheds[2].Seats.SetV(99); }),
          InWindow([](RewriteYard& m) { m.North.Rake[1].Seats.SetV(7); })}},
        {"a second write of a value in one window",
         {[](RewriteYard& m) {
              m.BeginUpdate();
              m.North.Sheds[1].Seats.SetV(5);
          },
          [](RewriteYard& m) { m.North.Sheds[1].Seats.SetV(6); },
          [](RewriteYard& m) { m.North.Sheds[1].Seats.SetV(6); }, [](RewriteYard& m) { m.EndUpdate(); }}},
        {"the changed flags that a new window clears",
         {InWindow([](RewriteYard& m) { m.North.Sheds[3].Seats.SetV(1); }), InWindow([](RewriteYard&) {})}},
        {"records added, removed and moved up by an insertion",
         {InWindow([](RewriteYard& m) {
              m.North.Sheds.Remove(0);
              m.North.Sheds.Add(8, NewCar(80));
          }),
          InWindow([](RewriteYard& m) { m.North.Rake.Insert(0, NewCar(1)); }),
          InWindow([](RewriteYard& m) { m.North.Rake.RemoveAt(2); })}},
        {"a record that another container adopts while the first still holds it",
         {InWindow([](RewriteYard& m) { m.South.Sheds[0].Seats.SetV(4); }),
          InWindow([](RewriteYard& m) { m.South.Rake.Add(m.North.Sheds.Share(1)); }),
          InWindow([](RewriteYard& m) { m.North.Sheds[1].Seats.SetV(55); }),
          InWindow([](RewriteYard& m) { m.South.Rake[0].Seats.SetV(56); })}},
        {"a record taken out and put back elsewhere", {InWindow([](RewriteYard& m) {
             auto car = m.North.Sheds.Share(2);
             m.North.Sheds.Remove(2);
             car->Seats.SetV(31);
             m.South.Rake.Add(car);
         })}},
        {"values written past the change reports",
         {InWindow([](RewriteYard& m) { m.South.Sheds[0].Seats.SetV(4); }),
          [](RewriteYard& m) { m.North.Lamps.Untracked()[1] = true; }}},
        {"a text, and a value of the root",
         {InWindow([](RewriteYard& m) { m.South.Title.SetV(std::string(300, 't')); }),
          InWindow([](RewriteYard& m) { m.South.Title.SetV(std::nullopt); }),
          InWindow([](RewriteYard& m) { m.Funds.SetV(3); })}},
    };

    for (const Story& story : stories) {
        const auto model = Yard();
        WriteModel(*model);
        for (std::size_t told = 1; told <= story.Steps.size(); ++told) {
            story.Steps[told - 1](*model);
            const auto twin = Yard();
            for (std::size_t i = 0; i < told; ++i)
                story.Steps[i](*twin);
            EXPECT_EQ(WriteModel(*model), WriteModel(*twin)) << story.Name << ", after step " << told;
        }
    }
}

TEST(Rewrite, AnUnchangedRecordGivesTheVeryPieceItGaveBefore) {
    // So long that its cars are not joined into its own piece.
    const std::string longTitle(BinaryWriter::BlockSize + 1, 'n');
    const auto model = Yard();
    model->BeginUpdate();
    model->North.Title.SetV(longTitle);
    model->EndUpdate();
    const BinaryWriter::Pieces before = WriteTree(*model).TakePieces();
    model->BeginUpdate();
    model->North.Sheds[0].Seats.SetV(1);
    model->EndUpdate();
    const BinaryWriter::Pieces after = WriteTree(*model).TakePieces();

    long shared = 0;
    for (const auto& piece : after)
        shared += std::ranges::count(before, piece);
    EXPECT_EQ(shared, 6) << "the other five cars of the north, and the south";
}

// Each write changes another car, so every chunk of memory comes to hold a few cars that stay as they are.
TEST(Rewrite, HoldsLittleMoreMemoryThanTheStreamAfterManyEdits) {
    constexpr int Cars = 1000;
    const auto model = Yard();
    model->BeginUpdate();
    for (int key = 4; key < Cars; ++key)
        model->North.Sheds.Add(key, NewCar());
    model->EndUpdate();

    std::size_t size = 0, held = 0;
    for (int round = 0; round < 3 * Cars; ++round) {
        model->BeginUpdate();
        model->North.Sheds[round % Cars].Seats.SetV(round);
        model->EndUpdate();
        BinaryWriter::Pieces pieces = WriteTree(*model).TakePieces();
        held = std::max(held, BinaryWriter::HeldBytes(pieces));
        size = 0;
        for (const auto& piece : pieces)
            size += piece.Size;
    }
    EXPECT_LE(held, 3 * size + 5 * BinaryWriter::LargestChunk);
}

}
}  // namespace Branwick
