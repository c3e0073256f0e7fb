// A tree that is written again gives back the bytes of the records that have not changed since. Whatever changed in
// between must show: each story below is told to one tree that is written after every step, and the writes are held
// against a twin that is told the same steps and written only then, with nothing of its own kept.
#include "model_framework/SampleModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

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

    // The stretches of the first write that lay one after another in memory were joined into one piece, and how many
    // did depends on the room that earlier writes left in that memory: so a piece counts as given again when it lies
    // within one of the first write.
    const auto isWithin = [](const BinaryWriter::Piece& inner, const BinaryWriter::Piece& outer) {
        return inner.Chunk == outer.Chunk && outer.Offset <= inner.Offset &&
               inner.Offset + inner.Size <= outer.Offset + outer.Size;
    };
    long shared = 0;
    for (const auto& piece : after)
        shared += std::ranges::any_of(before, [&](const auto& old) { return isWithin(piece, old); });
    EXPECT_EQ(shared, 6) << "the other five cars of the north, and the south";
}

class RewriteTrain : public ComplexModelProperty {
public:
    MODEL_RECORD(RewriteTrain);
    ListModelProperty<SampleCar> MODEL_FIELD(Cars);
    ModelProperty<int> MODEL_FIELD(Speed);
};

class RewriteShed : public ComplexModelProperty {
public:
    MODEL_RECORD(RewriteShed);
    DictionaryModelProperty<int, RewriteTrain> MODEL_FIELD(Trains);
    ListModelProperty<SampleCar> MODEL_FIELD(Spare);
    ListModelProperty<int> MODEL_FIELD(Levels);
    ModelProperty<std::string> MODEL_FIELD(Notes);
};

class RewriteWorks : public Model {
public:
    MODEL_RECORD(RewriteWorks);
    RewriteShed MODEL_FIELD(East);
    RewriteShed MODEL_FIELD(West);
    ModelProperty<int> MODEL_FIELD(Funds);
};

// One run of random edits, told alike to every tree that is given the same seed. The edits pick their places from
// what is there, so both trees must stay alike for the run to tell them the same story.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : _chance(seed) {}

    void Tell(RewriteWorks& works, bool writesParts) {
        RewriteShed& shed = Pick(2) == 0 ? works.East : works.West;
        RewriteShed& other = &shed == &works.East ? works.West : works.East;
        switch (Pick(15)) {
            case 0:
                if (RewriteTrain* train = AnyTrain(shed); train && !train->Cars.IsEmpty())
                    train->Cars[Pick(train->Cars.Count())].Seats.SetV(Pick(1000));
                break;
            case 1:
                if (RewriteTrain* train = AnyTrain(shed))
                    train->Speed.SetV(Pick(100));
                break;
            case 2: {
                auto train = std::make_shared<RewriteTrain>();
                for (int car = Pick(3); car > 0; --car)
                    train->Cars.Add(NewCar(Pick(100)));
                shed.Trains.SetAt(Pick(8), train);
                break;
            }
            case 3: shed.Trains.Remove(Pick(8)); break;
            case 4:
                if (RewriteTrain* train = AnyTrain(shed))
                    train->Cars.Insert(Pick(train->Cars.Count() + 1), NewCar(Pick(100)));
                break;
            case 5:
                if (RewriteTrain* train = AnyTrain(shed); train && !train->Cars.IsEmpty()) {
                    const int index = Pick(train->Cars.Count());
                    _loose.push_back(train->Cars.Share(index));
                    train->Cars.RemoveAt(index);
                }
                break;
            case 6:
                // Held by a second container of this tree or the other shed, as a shunt leaves a car in two lists.
                if (RewriteTrain* train = AnyTrain(shed); train && !train->Cars.IsEmpty())
                    (Pick(2) ? other.Spare : shed.Spare).Add(train->Cars.Share(Pick(train->Cars.Count())));
                break;
            case 7:
                if (!_loose.empty()) {
                    auto& car = _loose[Pick(int(_loose.size()))];
                    car->Seats.SetV(car->Seats.V() + 1);
                    if (Pick(2))
                        shed.Spare.Add(car);
                }
                break;
            case 8:
                if (!shed.Spare.IsEmpty())
                    shed.Spare.SetAt(Pick(shed.Spare.Count()), shed.Spare.Share(Pick(shed.Spare.Count())));
                break;
            case 9:
                if (!shed.Spare.IsEmpty())
                    shed.Spare.RemoveAt(Pick(shed.Spare.Count()));
                else
                    shed.Spare.Clear();
                break;
            case 10:
                if (shed.Levels.IsEmpty())
                    shed.Levels.SetValue({1, 2, 3});
                else
                    shed.Levels.Untracked()[std::size_t(Pick(shed.Levels.Count()))] = Pick(50);
                break;
            case 11:
                if (RewriteTrain* train = AnyTrain(shed)) {
                    if (auto* moved = AnyTrain(other); moved && moved != train)
                        other.Trains.SetAt(Pick(8), shed.Trains.Share(KeyOf(shed, *train)));
                }
                break;
            case 12:
                if (RewriteTrain* train = AnyTrain(shed); train && writesParts)
                    WriteModel(*train);
                break;
            case 13: works.Funds.SetV(Pick(10)); break;
            case 14:
                // Long enough that a few of them make the writer encode every record anew.
                shed.Notes.SetV(std::string(std::size_t(BinaryWriter::LargestChunk), char('a' + Pick(26))));
                break;
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_chance); }

    RewriteTrain* AnyTrain(RewriteShed& shed) {
        const std::vector<int> keys = shed.Trains.Keys();
        return keys.empty() ? nullptr : &shed.Trains[keys[std::size_t(Pick(int(keys.size())))]];
    }

    static int KeyOf(RewriteShed& shed, const RewriteTrain& train) {
        for (const int key : shed.Trains.Keys())
            if (&shed.Trains[key] == &train)
                return key;
        return -1;
    }

    std::mt19937 _chance;
    std::vector<std::shared_ptr<SampleCar>> _loose;
};

std::unique_ptr<RewriteWorks> Works() {
    auto works = std::make_unique<RewriteWorks>();
    works->Attach();
    return works;
}

// Each step is a window of a few edits, and the tree is written after every one; the twin is told the same edits from
// the start and written once.
TEST(Rewrite, RandomEditsShowAsInATreeNeverWrittenBefore) {
    constexpr int Seeds = 40;
    constexpr int Steps = 40;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        const auto works = Works();
        RandomEdits edits(seed);
        for (int step = 1; step <= Steps; ++step) {
            {
                const UpdateWindow window(*works);
                for (int edit = 0; edit < 3; ++edit)
                    edits.Tell(*works, true);
            }
            const auto written = WriteModel(*works);

            const auto twin = Works();
            RandomEdits same(seed);
            for (int told = 0; told < step; ++told) {
                const UpdateWindow window(*twin);
                for (int edit = 0; edit < 3; ++edit)
                    same.Tell(*twin, false);
            }
            ASSERT_EQ(written, WriteModel(*twin)) << "seed " << seed << ", after step " << step;
        }
    }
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
