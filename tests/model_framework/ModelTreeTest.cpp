/*
 * Checks a tree of model properties through what it reports: which nodes were added, removed or
 * changed in a window, in what order, and how long a changed flag holds. BeginUpdate drops what
 * was reported before it, so tests call it between steps to make each check see only the steps
 * since. The tests on the fixture start in an open window with empty reports. The flag tests build
 * their own roots, and write trees and read them back to see which flags the written form carries.
 */
#include "model_framework/SampleModel.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

class ModelTree : public testing::Test {
protected:
    // Attaching reports the whole tree as added and changed, so a window is opened right after it
    // to start from empty reports. That window stays open, which lets a test write at once.
    ModelTree() {
        model.Attach();
        model.BeginUpdate();
    }

    SampleModel model;
};

class TinyModel : public Model {
public:
    MODEL_RECORD(TinyModel);
    SampleCar MODEL_FIELD(A);
    ListModelProperty<int> MODEL_FIELD(B);
};

TEST(ModelRoot, AttachesParentsFirstAndDetachesChildrenFirst) {
    TinyModel model;
    // Written before the tree is attached, so it sets no flag. The changed paths listed further
    // down therefore come from attaching, not from this write.
    model.A.Seats.SetV(1);
    EXPECT_FALSE(model.A.Seats.IsChanged());

    model.Attach();
    // The empty path is the root itself.
    EXPECT_EQ(Listed(model.AddedProperties()), (Paths{"", "A", "A.Seats", "B"}));
    EXPECT_EQ(ChangedPaths(model), (Paths{"", "A", "A.Seats", "B"}));

    model.BeginUpdate();
    model.SetContainer(nullptr, "", nullptr);
    // Not the attaching order read backwards, which would put B first: siblings keep their order,
    // and only a parent moves behind its children.
    EXPECT_EQ(Listed(model.RemovedProperties()), (Paths{"A.Seats", "A", "B", ""}));
}

TEST_F(ModelTree, AWriteMarksItsAncestorsOnceEvenWhenTheValueIsEqual) {
    model.Settings.Funds.SetV(100);
    model.Settings.Funds.SetV(5);
    model.Settings.Title.SetV("Branch line");
    // The written node comes first, then the root, then the other ancestors. The write to Title
    // adds only its own path, because Settings and the root are already reported in this window.
    EXPECT_EQ(ChangedPaths(model), (Paths{"Settings.Funds", "", "Settings", "Settings.Title"}));

    model.BeginUpdate();
    EXPECT_FALSE(model.IsChanged() || model.Settings.IsChanged() || model.Settings.Funds.IsChanged());

    model.MarkChildrenChanged();
    // The number follows from the properties that SampleModel declares, so declaring another one
    // there changes it.
    EXPECT_EQ(model.ChangedProperties().size(), 13u);
}

TEST_F(ModelTree, OutsideAWindowOnlyANewReportIsRefused) {
    model.Settings.Funds.SetV(1);
    model.EndUpdate();

    // Funds was reported while the window was open, so a second write needs no new report and
    // passes. IsOpen below has no report yet, and its write is refused.
    EXPECT_NO_THROW(model.Settings.Funds.SetV(2));
    try {
        model.Settings.IsOpen.SetV(true);
        // Without this, a write that throws nothing would pass unnoticed.
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "State is readonly.");
    }
    // The value is stored before the report is refused, so it stays written although SetV threw.
    EXPECT_TRUE(model.Settings.IsOpen.V());
}

TEST_F(ModelTree, PathsLeadOnlyToNodes) {
    model.Rake.Add(NewCar());
    model.Cars.Add(7, NewCar());
    model.Lamps.Add(true);

    EXPECT_EQ(model.FindProperty(""), &model);
    EXPECT_EQ(model.FindProperty("Rake.0.Seats"), &model.Rake[0].Seats);
    // The key is read as a number, with a leading blank and a plus sign accepted, so this text
    // finds key 7.
    EXPECT_EQ(model.FindProperty("Cars. +7"), &model.Cars[7]);
    // Lamps.0 names an element that exists, but a plain bool is no node and has no path. A bad
    // list index such as Rake.x gives null, while a dictionary key that cannot be read as an int
    // throws, as checked below.
    for (const char* path : {"Z", "Settings.", ".Settings", "Settings..Funds", "Settings.Funds.x", "Rake.1", "Rake.-1",
                             "Rake.x", "Lamps.0", "Cars.8", "Schedule.0"})
        EXPECT_EQ(model.FindProperty(path), nullptr) << path;
    EXPECT_THROW(model.FindProperty("Cars.x"), std::invalid_argument);
    EXPECT_THROW(model.FindProperty("Cars.99999999999"), std::out_of_range);
}

TEST_F(ModelTree, AListReportsOnlyTheRecordThatCameOrWent) {
    model.Rake.AddRange({NewCar(1), NewCar(2), NewCar(3)});
    model.BeginUpdate();

    // The cars behind the gap move up without being reported. Car 3 goes from Rake.2 to Rake.1,
    // and its Seats already answers with the new path.
    model.Rake.RemoveAt(0);
    EXPECT_EQ(Listed(model.RemovedProperties()), (Paths{"Rake.0.Seats", "Rake.0"}));
    EXPECT_TRUE(model.AddedProperties().empty());
    EXPECT_EQ(model.Rake[1].Seats.Name(), "Rake.1.Seats");

    model.BeginUpdate();
    // The list is now 2, 9, 3: only the new car is reported, and car 3 is found at index 2 again.
    model.Rake.Insert(1, NewCar(9));
    EXPECT_EQ(Listed(model.AddedProperties()), (Paths{"Rake.1", "Rake.1.Seats"}));
    EXPECT_EQ(model.FindProperty("Rake.2.Seats")->ToString(), "3");

    model.BeginUpdate();
    // A replacement is a removal and an addition at one path, so both reports hold Rake.0.
    model.Rake.SetAt(0, NewCar());
    EXPECT_TRUE(model.AddedProperties().Contains("Rake.0") && model.RemovedProperties().Contains("Rake.0"));
}

TEST_F(ModelTree, AListWithoutItsTypeTakesOnlyItsOwnElementsAndPassesThemOn) {
    model.Lamps.AddRange({true, false});
    model.BeginUpdate();
    IUntypedList&& lamps = model.Lamps.Untyped();
    EXPECT_EQ(lamps.Add(true), 2);
    EXPECT_EQ(std::any_cast<bool>(lamps.Get(1)), false);
    EXPECT_EQ(lamps.IndexOf(false), 1);
    EXPECT_TRUE(model.Lamps.IsChanged());

    model.BeginUpdate();
    // An int is not converted to bool. A wrong type and an empty std::any fail with different
    // exceptions, and neither leaves a mark on the list.
    EXPECT_THROW(lamps.Add(1), std::bad_any_cast);
    EXPECT_THROW(lamps.Insert(0, std::any()), std::invalid_argument);
    EXPECT_THROW(lamps.Contains(std::any()), std::invalid_argument);
    EXPECT_FALSE(model.Lamps.IsChanged());
    EXPECT_EQ(model.Lamps.Count(), 3);

    const auto car = NewCar(7);
    IUntypedList&& rake = model.Rake.Untyped();
    EXPECT_EQ(rake.Add(car), 0);
    EXPECT_EQ(std::any_cast<std::shared_ptr<SampleCar>>(rake.Get(0)), car);
    EXPECT_EQ(model.FindProperty("Rake.0.Seats")->ToString(), "7");
    EXPECT_FALSE(rake.Contains(NewCar(7))) << "a record is equal only to itself";
    // For a list of records an empty std::any is merely not contained, whereas the list of bools
    // above throws. Adding one is refused by both kinds.
    EXPECT_FALSE(rake.Contains(std::any()));
    EXPECT_THROW(rake.Add(std::any()), std::invalid_argument);
    std::vector<std::any> copy(2);
    rake.CopyTo(copy, 1);
    EXPECT_EQ(std::any_cast<std::shared_ptr<SampleCar>>(copy[1]), car);
    rake.Remove(car);
    EXPECT_EQ(rake.Count(), 0);
}

TEST_F(ModelTree, RefusedAndEmptyOperationsReportNothing) {
    EXPECT_THROW(model.Lamps.SetAt(0, true), std::out_of_range);
    EXPECT_THROW(model.Lamps.Insert(1, true), std::out_of_range);
    EXPECT_THROW(model.Lamps.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(model.Rake.Add(nullptr), std::invalid_argument);
    // Key 0 is there from the start, so Add refuses it as a duplicate.
    EXPECT_THROW(model.Schedule.Add(0, 1), std::invalid_argument);
    EXPECT_THROW(model.Schedule[1], std::out_of_range);
    EXPECT_FALSE(model.Fares.Remove({}));
    model.Schedule.SetAt(0, 15);
    // One check covers the calls above: had a single one of them reported a change, the root's
    // flag would be set.
    EXPECT_FALSE(model.IsChanged());

    // Key 1 is absent, yet the failed removal marks the dictionary. A set flag is therefore no
    // proof that an entry went.
    EXPECT_FALSE(model.Schedule.Remove(1));
    EXPECT_TRUE(model.Schedule.IsChanged());
}

TEST_F(ModelTree, ADictionaryReusesTheSlotFreedLast) {
    for (const int key : {1, 2, 3, 4})
        model.Cars.Add(key, NewCar(key));
    // Keys 1 to 4 fill slots 0 to 3. Removing 1 and then 3 frees slot 0 and then slot 2, so 5
    // takes slot 2, 6 takes slot 0, and 7 gets a new slot at the end. Walking the slots gives 6,
    // 2, 5, 4, 7.
    model.Cars.Remove(1);
    model.Cars.Remove(3);
    for (const int key : {5, 6, 7})
        model.Cars.Add(key, NewCar(key));
    model.Cars.SetAt(2, NewCar(2));

    std::vector<int> walked;
    // A key paired with the wrong car shows up as -1.
    for (auto& [key, car] : model.Cars)
        walked.push_back(key == car.Seats.V() ? key : -1);
    EXPECT_EQ(walked, (std::vector{6, 2, 5, 4, 7}));
    EXPECT_EQ(model.Cars.Keys(), walked);
}

TEST_F(ModelTree, ChangingAContainerEndsItsWalk) {
    model.Lamps.SetValue({true, false});
    model.Cars.SetValue({{1, NewCar()}, {2, NewCar()}});

    EXPECT_THROW(for (const bool lit : model.Lamps) model.Lamps.Add(lit), std::logic_error);
    // Writing inside a car leaves the container's own entries alone, so the walk goes on.
    EXPECT_NO_THROW(for (SampleCar& car : model.Cars.Values()) car.Seats.SetV(1));
    EXPECT_THROW(for (auto& entry : model.Cars) model.Cars.Remove(entry.first), std::logic_error);
}

TEST_F(ModelTree, ARemovedRecordLivesUntilTheNextWindow) {
    model.Cars.Add(1, NewCar());
    // A weak pointer, so that the test itself does not keep the car alive.
    const std::weak_ptr<SampleCar> car = model.Cars.Share(1);
    model.Cars.Clear();
    EXPECT_FALSE(car.expired());

    model.BeginUpdate();
    EXPECT_TRUE(car.expired());
}

// A window clears the flags of the one before without visiting the nodes, which a record taken out of the tree no
// longer hears of.
TEST_F(ModelTree, ARecordThatLeavesWhileChangedIsClearedWithTheNextWindow) {
    model.Cars.Add(1, NewCar());
    model.Rake.Add(NewCar());
    model.BeginUpdate();
    const std::shared_ptr<SampleCar> removed = model.Cars.Share(1);
    const std::shared_ptr<SampleCar> kept = model.Rake.Share(0);
    removed->Seats.SetV(5);
    kept->Seats.SetV(6);
    model.Cars.Remove(1);
    model.Rake.Clear();
    // The car comes back to the path it left, and Rake.0.Seats is still listed once.
    model.Rake.Add(kept);
    EXPECT_TRUE(removed->IsChanged() && removed->Seats.IsChanged());
    EXPECT_EQ(ChangedPaths(model), (Paths{"Cars.1.Seats", "", "Cars.1", "Cars", "Rake.0.Seats", "Rake.0", "Rake"}));

    model.BeginUpdate();
    EXPECT_FALSE(removed->IsChanged() || removed->Seats.IsChanged());
    EXPECT_FALSE(kept->IsChanged() || kept->Seats.IsChanged() || model.IsChanged());
    // The written form carries the flags, so equal bytes also show that no flag is left on the
    // removed car.
    EXPECT_EQ(WriteModel(*removed), WriteModel(*NewCar(5)));
}

TEST_F(ModelTree, ARecordAdoptedWithItsFlagsSetKeepsBeingReported) {
    {
        SampleModel source;
        source.Attach();
        source.Cars.Add(1, NewCar());
        const auto snapshot = ReadModel<SampleModel>(WriteModel(source));
        // The source opened no window after attaching, so its flags are still set and come through
        // the write. Without them the adoption below would prove nothing.
        ASSERT_TRUE(snapshot->Cars[1].Seats.IsChanged());
        model.Cars.Add(1, snapshot->Cars.Share(1));
    }
    model.BeginUpdate();
    // A node already flagged in the current window is not reported again. If the flag it was read
    // with still counted here, this write would be missing from the list.
    model.Cars[1].Seats.SetV(2);
    EXPECT_EQ(ChangedPaths(model), (Paths{"Cars.1.Seats", "", "Cars.1", "Cars"}));
}

// What a node's flag reads from one window to the next, wherever the node has gone meanwhile, and what a write keeps
// of it. Each case changes a car in a window, does something with it, and reads the flag once the window has closed
// and again once the next has opened.
TEST(ModelFlags, AFlagCountsUntilTheNextWindowOfTheRootThatClearsIt) {
    enum class Move { Stay, Leave, LeaveAndReturn, LeaveAndReturnLater, GoToOtherRoot, AdoptedByOtherRoot };
    struct Case {
        const char* name;
        Move move;
        bool changedBetween;      // the car's flag after EndUpdate
        bool changedAfter;        // the car's flag after the next BeginUpdate of the first root
        bool changedInOtherRoot;  // the car's flag after the next BeginUpdate of the other root only
    };
    // The other root's window clears the flag only where that root took the car in. The flag is
    // set after the first root's next window only where the car is added again inside that window.
    const Case cases[] = {
        {"stays", Move::Stay, true, false, true},
        {"leaves", Move::Leave, true, false, true},
        {"leaves and returns", Move::LeaveAndReturn, true, false, true},
        {"returns in a later window", Move::LeaveAndReturnLater, true, true, true},
        {"goes to another root", Move::GoToOtherRoot, true, false, false},
        {"is adopted by another root", Move::AdoptedByOtherRoot, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SampleModel first;
        SampleModel other;
        first.Attach();
        other.Attach();
        first.BeginUpdate();
        other.BeginUpdate();
        first.Cars.Add(1, NewCar());
        // Closing and reopening the window clears the flags set by adding the car, so that the
        // write of 5 is what sets them.
        first.EndUpdate();
        first.BeginUpdate();
        const std::shared_ptr<SampleCar> car = first.Cars.Share(1);
        car->Seats.SetV(5);
        // An adopted car is not removed first, so both roots hold it at once.
        if (test.move != Move::Stay && test.move != Move::AdoptedByOtherRoot)
            first.Cars.Remove(1);
        if (test.move == Move::LeaveAndReturn)
            first.Cars.Add(2, car);
        if (test.move == Move::GoToOtherRoot || test.move == Move::AdoptedByOtherRoot)
            other.Cars.Add(1, car);
        first.EndUpdate();
        other.EndUpdate();
        EXPECT_EQ(car->Seats.IsChanged(), test.changedBetween);
        EXPECT_EQ(car->IsChanged(), test.changedBetween);
        EXPECT_EQ(ReadModel<SampleCar>(WriteModel(*car))->Seats.IsChanged(), test.changedBetween);

        // The other root's window says nothing of a car that left the first one.
        other.BeginUpdate();
        EXPECT_EQ(car->Seats.IsChanged(), test.changedInOtherRoot);

        first.BeginUpdate();
        // Done after the window has opened: it is this addition that sets the flag anew, not the
        // write of 5.
        if (test.move == Move::LeaveAndReturnLater)
            first.Cars.Add(2, car);
        EXPECT_EQ(car->Seats.IsChanged(), test.changedAfter);
        EXPECT_EQ(car->IsChanged(), test.changedAfter);
        EXPECT_EQ(ReadModel<SampleCar>(WriteModel(*car))->Seats.IsChanged(), test.changedAfter);
        EXPECT_FALSE(first.Settings.IsChanged());
    }
}

// A tree written between windows, with some of its records kept from an earlier write, reads back with exactly the
// flags and reports of the window it was written in, and the window after writes none of them.
TEST(ModelFlags, AWriteCarriesTheFlagsOfItsWindowOnly) {
    SampleModel model;
    model.Attach();
    model.BeginUpdate();
    model.Cars.Add(1, NewCar());
    model.Cars.Add(2, NewCar());
    model.EndUpdate();
    model.BeginUpdate();
    // Only car 2 changes in this window. Car 1 must read back unflagged, although its own addition
    // was flagged one window earlier.
    model.Cars[2].Seats.SetV(3);
    model.EndUpdate();

    const auto between = ReadModel<SampleModel>(WriteModel(model));
    EXPECT_TRUE(between->IsChanged() && between->Cars.IsChanged() && between->Cars[2].Seats.IsChanged());
    EXPECT_FALSE(between->Cars[1].IsChanged() || between->Cars[1].Seats.IsChanged() || between->Settings.IsChanged());
    EXPECT_EQ(ChangedPaths(*between), (Paths{"Cars.2.Seats", "", "Cars.2", "Cars"}));

    model.BeginUpdate();
    const auto after = ReadModel<SampleModel>(WriteModel(model));
    EXPECT_FALSE(after->IsChanged() || after->Cars.IsChanged() || after->Cars[2].IsChanged() ||
                 after->Cars[2].Seats.IsChanged());
    EXPECT_TRUE(after->ChangedProperties().empty());
}

// A tree read back is unattached, and a window opened on it clears the flags that it was read with, as a window of an
// attached tree would.
TEST(ModelFlags, AWindowOfATreeReadBackClearsWhatItWasReadWith) {
    SampleModel source;
    source.Attach();
    source.BeginUpdate();
    source.Settings.Funds.SetV(7);
    source.EndUpdate();
    const auto copy = ReadModel<SampleModel>(WriteModel(source));
    ASSERT_TRUE(copy->IsChanged() && copy->Settings.Funds.IsChanged());

    copy->BeginUpdate();
    EXPECT_FALSE(copy->IsChanged() || copy->Settings.IsChanged() || copy->Settings.Funds.IsChanged());
    // A second round trip shows that the cleared flag is gone from the written form too.
    EXPECT_FALSE(ReadModel<SampleModel>(WriteModel(*copy))->Settings.Funds.IsChanged());
}

TEST_F(ModelTree, ValuesHaveTextForms) {
    EXPECT_EQ(model.Settings.Title.ToString(), "null");
    EXPECT_EQ(model.Settings.IsOpen.ToString(), "False");
    EXPECT_EQ(ModelProperty<float>(0.1f).ToString(), "0.1");
    EXPECT_EQ(ModelProperty(SampleWeather::Rain).ToString(), "Rain");
    // A value without a name in the enumeration is shown as its number.
    EXPECT_EQ(ModelProperty(SampleWeather(3)).ToString(), "3");
}

}  // namespace
}  // namespace Branwick
