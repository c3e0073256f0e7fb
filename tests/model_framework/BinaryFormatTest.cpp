/*
 * Pins down the binary form of model trees: the bytes of each kind of node, what survives being
 * written and read back, and how the reader treats unknown, missing, cut-off or oversized data.
 * Streams are built by hand with Stream and Entry, then fed to ReadModel or compared with what
 * WriteModel gives, so a change of layout fails here even if reader and writer still agree with
 * each other. SampleYard and FilledModel provide trees to store. PackedSettings has the fields of
 * SampleSettings over a block of plain values and must give the same bytes.
 */
#include "model_framework/SampleModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Branwick {
namespace {

using Bytes = std::vector<std::uint8_t>;
using IntLeaf = ModelProperty<int>;

// Spells a stream out by hand: strings get their length, numbers go in as they are.
Bytes Stream(const auto&... items) {
    BinaryWriter writer;
    // The type of an argument decides its width, so 0 takes four bytes and false takes one. Bytes
    // go in raw without a count, which lets finished pieces be nested. Anything else, string
    // literals included, is written as a string.
    const auto write = [&]<class T>(const T& item) {
        if constexpr (std::is_arithmetic_v<T>)
            writer.Write(item);
        else if constexpr (std::is_same_v<T, Bytes>)
            std::ranges::for_each(item, [&](std::uint8_t byte) { writer.Write(byte); });
        else
            writer.WriteString(item);
    };
    (write(items), ...);
    return writer.Bytes();
}

// One field of a record: its name, the name of its type, the flag of an unchanged node, then the
// content. A text needs a true before it in the content, to say that it is present.
Bytes Entry(std::string_view name, const std::string& type, const auto&... content) {
    return Stream(name, type, false, content...);
}

// A root with a value of each kind that the game stores.
class SampleYard : public Model {
public:
    MODEL_RECORD(SampleYard);
    // The yard stream further down lists the fields in this same order.
    DictionaryModelProperty<std::string, SampleCar> MODEL_FIELD(Sheds);
    ModelProperty<SampleFare> MODEL_FIELD(Fare);
    ModelProperty<glm::vec3> MODEL_FIELD(Offset);
    ModelProperty<std::uint64_t> MODEL_FIELD(Item);
    ListModelProperty<Vector4I> MODEL_FIELD(Corners);
    ModelProperty<Vector2I> MODEL_FIELD(Cell);
};

std::unique_ptr<SampleModel> FilledModel() {
    auto model = std::make_unique<SampleModel>();
    model->Attach();
    // Car 3 has to exist before the update begins. Its removal during the update is then reported
    // as "Cars.3.Seats" and "Cars.3", and the round trip must keep both paths.
    model->Cars.Add(3, NewCar());
    model->BeginUpdate();
    // One length byte counts up to 127, so 200 characters need two.
    model->Settings.Title.SetV(std::string(200, 'x'));
    model->Settings.Offset.SetV({1, 2.5f, -3});
    model->Settings.Heading.SetV(Direction::SW);
    model->Fares.Add({SampleWeather::Snow, 7});
    model->Lamps.SetValue({true, false});
    model->Rake.Add(NewCar(8));
    model->Cars.Add(-5, NewCar(9));
    model->Cars.Remove(3);
    return model;
}

TEST(BinaryFormat, NodesAreLaidOutToTheByte) {
    // The first byte of a node is its changed flag. A 2 is read as changed too, but is written
    // back as 1.
    EXPECT_EQ(WriteModel(*ReadModel<IntLeaf>(Bytes{2, 5, 0, 0, 0})), (Bytes{1, 5, 0, 0, 0}));
    // After the flag, a text says whether it is present: an empty one goes on with 1 and the
    // length 0, an absent one stops at 0.
    EXPECT_EQ(WriteModel(ModelProperty<std::string>("")), (Bytes{0, 1, 0}));
    EXPECT_EQ(WriteModel(ModelProperty<std::string>()), (Bytes{0, 0}));
    // A direction is stored with its name, here the length 1 and 'N', and ends with two ints, 0
    // and 1.
    EXPECT_EQ(WriteModel(ModelProperty(Direction::N)), (Bytes{0, 1, 1, 0, 0, 0, 1, 'N', 0, 0, 0, 0, 1, 0, 0, 0}));
    // A list is its flag, a count of four bytes and then the elements, which have no flags of
    // their own.
    EXPECT_EQ(WriteModel(ListModelProperty<DirectionMask>({DirectionMask(17)})),
              (Bytes{0, 1, 0, 0, 0, 1, 17, 0, 0, 0}));
    EXPECT_EQ(WriteModel(DictionaryModelProperty<int, bool>{{-1, true}}),
              (Bytes{0, 1, 0, 0, 0, 255, 255, 255, 255, 1}));

    // A length is split into groups of seven bits, lowest first, and the top bit says that another
    // byte follows: 300 is 44 + 2 * 128, so 0x2C with the top bit set gives 0xAC, and then comes
    // 0x02.
    const Bytes longText = Stream(std::string(300, 'x'));
    EXPECT_EQ(Bytes(longText.begin(), longText.begin() + 3), (Bytes{0xAC, 0x02, 'x'}));
    // This text is longer than two of the writer's blocks, so it has to come through the borders
    // between them whole.
    const std::string pages(2 * BinaryWriter::BlockSize + 5, 'p');
    EXPECT_EQ(ReadModel<ModelProperty<std::string>>(WriteModel(ModelProperty<std::string>(pages)))->V(), pages);

    // The type name is spelt out, not taken from TypeName(), so that a change in how names are
    // built shows up here.
    EXPECT_EQ(WriteModel(SampleCar()),
              Stream(false, 1, "Seats",
                     "Mirrorcast.Implementation.Model.ModelProperty`1[[System.Int32, mscorlib, Version=4.0.0.0, "
                     "Culture=neutral, PublicKeyToken=b77a5c561934e089]], Branwick.Framework, Version=0.0.0.0, "
                     "Culture=neutral, PublicKeyToken=null",
                     false, 40));
}

TEST(BinaryFormat, ARootWithEveryKindOfValueIsReadAndWrittenToTheByte) {
    const std::string ours = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string framework = ", Branwick.Framework" + ours;
    const std::string game = ", Branwick.Game" + ours;
    const std::string standard = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string node = "Mirrorcast.Implementation.Model.";
    const auto leaf = [&](const std::string& type) { return node + "ModelProperty`1[[" + type + "]]" + framework; };
    const std::string int32 = "System.Int32" + standard;
    const std::string single = "System.Single" + standard;
    // The first true marks the key as present, as with any text. The false after the key is the
    // flag of the car itself, and isChanged is that of its Seats.
    const auto car = [&](const char* key, bool isChanged, std::uint8_t seats) {
        return Stream(true, key, false, 1, "Seats", leaf(int32), isChanged, Bytes{seats, 0, 0, 0});
    };
    // After the six fields come three lists of paths, each with its count: added, changed and
    // removed. Only the changed ones differ between what is read and what is written back, so they
    // are the parameter.
    const auto yard = [&](const Bytes& changedPaths) {
        // One field a line.
        // clang-format off
        return Stream(
            true, 6,
            "Sheds",
            node + "DictionaryModelProperty`2[[System.String" + standard + "],[Shared.Model.SampleCar" + game + "]]" +
                framework,
            true, 2, car("b", true, 7), car("a", false, 0),
            "Fare", leaf("Shared.Model.SampleFare" + game), false, 2,
            "Weather", "Shared.Model.SampleWeather" + game, Bytes{10, 0, 0, 0},
            "Price", int32, Bytes{0xFF, 0xFF, 0xFF, 0xFF},
            "Offset", leaf("Branwick.Vector3, Branwick.Runtime.Core" + ours),
            false, 3, "x", single, Bytes{0, 0, 0x80, 0x3F}, "y", single, Bytes{0, 0, 0, 0},
            "z", single, Bytes{0, 0, 0x20, 0xC1},
            "Item", leaf("System.UInt64" + standard), false, Bytes{1, 2, 3, 4, 5, 6, 7, 8},
            "Corners", node + "ListModelProperty`1[[Keel.Types.Vector4I" + framework + "]]" + framework, false, 1,
            true, Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF},
            "Cell", leaf("Keel.Types.Vector2I" + framework), false, true, Bytes{5, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF},
            1, "Sheds.a", changedPaths, 1, "Gone");
        // clang-format on
    };

    // The paths are kept apart from the flags of the nodes. Sheds has its flag set in the stream,
    // but its own path is not in this list and does not turn up in ChangedPaths later. The empty
    // path is the root.
    const auto read = ReadModel<SampleYard>(yard(Stream(3, "", "Sheds.b.Seats", "Sheds.c")));
    EXPECT_EQ(read->Sheds.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(read->Sheds["b"].Seats.V(), 7);
    EXPECT_TRUE(read->Sheds["b"].Seats.IsChanged() && !read->Sheds["a"].IsChanged());
    // The weather is stored as its value, 10 for Snow, not as its place in the enum. Four bytes of
    // 0xFF are the int -1.
    EXPECT_EQ(read->Fare.V(), (SampleFare{SampleWeather::Snow, -1}));
    // Numbers are stored low byte first: 0, 0, 0x20, 0xC1 is the float 0xC1200000, which is -10.
    EXPECT_EQ(read->Offset.V(), glm::vec3(1, 0, -10));
    EXPECT_EQ(read->Item.V(), 0x0807060504030201u);
    EXPECT_EQ(read->Corners.Value(), std::vector{Vector4I(1, 2, 3, -2)});
    EXPECT_EQ(read->Cell.V(), Vector2I(5, -7));
    EXPECT_EQ(Listed(read->AddedProperties()), Paths{"Sheds.a"});
    EXPECT_EQ(Listed(read->RemovedProperties()), Paths{"Gone"});

    // The changed path that leads nowhere is the only thing lost.
    EXPECT_EQ(ChangedPaths(*read), (Paths{"", "Sheds.b.Seats"}));
    EXPECT_EQ(WriteModel(*read), yard(Stream(2, "", "Sheds.b.Seats")));

    // A key that comes again keeps its first place and takes the last value.
    const auto schedule = ReadModel<DictionaryModelProperty<int, int>>(
        Bytes{1, 3, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 30, 0, 0, 0});
    // The keys came as 3, 1, 3 with the values 10, 20, 30. Two entries remain: 3 with 30, then 1
    // with 20.
    EXPECT_EQ(WriteModel(*schedule), (Bytes{1, 2, 0, 0, 0, 3, 0, 0, 0, 30, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0}));
}

TEST(BinaryFormat, ATreeReadsBackWithItsValuesFlagsAndReports) {
    const auto written = FilledModel();
    const auto read = ReadModel<SampleModel>(WriteModel(*written));

    EXPECT_EQ(read->Settings.Title.V(), written->Settings.Title.V());
    EXPECT_EQ(read->Settings.Offset.V(), glm::vec3(1, 2.5f, -3));
    EXPECT_EQ(read->Settings.Heading.V().Delta(), Vector2I(-1, -1));
    EXPECT_EQ(read->Fares.Value(), written->Fares.Value());
    EXPECT_EQ(read->Cars[-5].Seats.V(), 9);
    EXPECT_TRUE(read->Lamps.IsChanged());
    EXPECT_FALSE(read->Schedule.IsChanged());
    // The leaf is reported before the car that held it, and this order outlives the round trip.
    EXPECT_EQ(Listed(read->RemovedProperties()), (Paths{"Cars.3.Seats", "Cars.3"}));
    EXPECT_EQ(ChangedPaths(*read), ChangedPaths(*written));
    // Comparing the bytes also covers the fields that are not looked at one by one above.
    EXPECT_EQ(WriteModel(*read), WriteModel(*written));
}

TEST(BinaryFormat, UnknownFieldsAreSkippedAndMissingOnesAreBlank) {
    const auto other = FilledModel();
    // The first entry is a whole model with fields of its own. The reader has to step over it to
    // the exact byte, or it would take the middle of it for the name of the next field. IsOpen
    // comes twice to show that the last one counts.
    const Bytes stream = Stream(false, 6, "Gone", SampleModel::TypeName(), WriteModel(*other),
                                Entry("Old", ListModelProperty<double>::TypeName(), 2, 1.0, 2.0),
                                Entry("Funds", ModelProperty<float>::TypeName(), 1.5f),
                                Entry("IsOpen", ModelProperty<bool>::TypeName(), false),
                                Entry("Title", ModelProperty<std::string>::TypeName(), true, ""),
                                Entry("IsOpen", ModelProperty<bool>::TypeName(), true));
    const auto settings = ReadModel<SampleSettings>(stream);
    // Funds is an int but came as a float, so it was skipped. A field that a stream does not
    // supply becomes blank, here 0, and does not keep the 100 that a new record starts with.
    EXPECT_EQ(settings->Funds.V(), 0);
    EXPECT_TRUE(settings->IsOpen.V());
    EXPECT_FALSE(settings->Title.IsAbsent());

    // A missing record keeps its own defaults; a changed path that leads nowhere is dropped.
    const auto model = ReadModel<SampleModel>(Stream(false, 0, -1, 3, "Gone", "Cars.x", "Lamps", -1));
    // The stream had no fields at all. Its lists of added and removed paths have the count -1,
    // which is accepted there, though the same count is an error for the elements of a list.
    EXPECT_EQ(model->Settings.Funds.V(), 100);
    EXPECT_TRUE(model->Schedule.IsEmpty());
    EXPECT_EQ(ChangedPaths(*model), Paths{"Lamps"});

    const std::string intType = TypeNames::Standard("Int32");
    const auto fare = ReadModel<ModelProperty<SampleFare>>(Stream(false, 3, "Zone", TypeNames::Standard("String"), true,
                                                                  "north", "Price", intType, 7, "Weather", intType, 4));
    // Members are matched by name, not by place: Price comes before Weather here and still gets
    // its 7, and the unknown Zone is stepped over.
    EXPECT_EQ(fare->V(), (SampleFare{SampleWeather::Clear, 7}));
}

// SampleSettings with its values in a block of the record's.
class PackedSettings : public ComplexModelProperty {
    // The block has to be declared before the leaves. They are given references to its slots and
    // fill them while they are constructed: TitleNumber starts as -1 but holds the number of ""
    // once the record exists. Declared after them, the block would be initialised last and
    // overwrite what they wrote.
    struct Block {
        int Funds = 0;
        int TitleNumber = -1;
        SampleWeather Weather{};
        glm::vec3 Offset{};
        Direction Heading;
        bool IsOpen = false;
    } _block;

public:
    MODEL_RECORD(PackedSettings);
    PackedModelProperty<int> MODEL_FIELD(Funds, _block.Funds);
    // The block holds only a number for the text. An absent title and an empty one share the
    // number of "", so it takes the leaf itself to tell them apart.
    PackedModelProperty<std::string> MODEL_FIELD(Title, _block.TitleNumber);
    PackedModelProperty<SampleWeather> MODEL_FIELD(Weather, _block.Weather);
    PackedModelProperty<glm::vec3> MODEL_FIELD(Offset, _block.Offset);
    PackedModelProperty<Direction> MODEL_FIELD(Heading, _block.Heading);
    PackedModelProperty<bool> MODEL_FIELD(IsOpen, _block.IsOpen);

    const Block& Values() const { return _block; }
};

TEST(BinaryFormat, PackedLeavesAreStoredAsPlainOnesAndTheirBlockFollowsEveryWrite) {
    SampleSettings plain;
    PackedSettings packed;
    EXPECT_EQ(packed.Values().TitleNumber, NameNumbers::Of(""));
    for (auto* record : std::initializer_list<IModelPropertyContainer*>{&plain, &packed}) {
        // Going through the interfaces lets one loop edit both records, whatever the types of
        // their leaves.
        dynamic_cast<IValueProperty&>(*record->GetProperty("Funds")).SetFromText("-7");
        dynamic_cast<IValueProperty&>(*record->GetProperty("Title")).SetFromText("Branch line");
        dynamic_cast<IValueProperty&>(*record->GetProperty("Weather"))
            .SetFromText("1");  // Rain, in the order of values
        dynamic_cast<IValueProperty&>(*record->GetProperty("IsOpen")).SetFromText("True");
    }
    plain.Offset.SetV({1, 2.5f, -3});
    packed.Offset.SetV({1, 2.5f, -3});
    plain.Heading.SetV(Direction::SW);
    packed.Heading.SetV(Direction::SW);
    const Bytes stream = WriteModel(plain);
    EXPECT_EQ(WriteModel(packed), stream);
    EXPECT_EQ(packed.Values().Funds, -7);
    EXPECT_EQ(packed.Values().TitleNumber, NameNumbers::Of("Branch line"));
    EXPECT_EQ(packed.Values().Weather, SampleWeather::Rain);
    EXPECT_TRUE(packed.Values().IsOpen);

    const auto read = ReadModel<PackedSettings>(stream);
    EXPECT_EQ(WriteModel(*read), stream);
    EXPECT_EQ(read->Values().Offset, glm::vec3(1, 2.5f, -3));
    EXPECT_EQ(read->Values().Heading.Delta(), Vector2I(-1, -1));
    EXPECT_EQ(read->Values().TitleNumber, NameNumbers::Of("Branch line"));

    PackedSettings copy;
    // Set takes the value of a leaf in another record, and it must arrive in the slot of the copy,
    // not only in its leaf.
    copy.Title.Set(read->Title);
    copy.Funds.Set(read->Funds);
    EXPECT_EQ(copy.Values().TitleNumber, read->Values().TitleNumber);
    EXPECT_EQ(copy.Values().Funds, -7);
    copy.Title.SetV(std::nullopt);
    EXPECT_EQ(copy.Values().TitleNumber, NameNumbers::Of(""));

    // What a stream lacks is renewed in its slot, as a plain leaf would be.
    const auto sparse = ReadModel<PackedSettings>(Stream(false, 1, Entry("Funds", ModelProperty<int>::TypeName(), 5)));
    // Funds is the only field in this stream. The other slots must still end up with the values of
    // blank leaves.
    EXPECT_EQ(sparse->Values().Funds, 5);
    EXPECT_EQ(sparse->Values().TitleNumber, NameNumbers::Of(""));
    EXPECT_TRUE(sparse->Title.IsAbsent());
    EXPECT_EQ(sparse->Values().Weather, SampleWeather{});
    EXPECT_FALSE(sparse->Values().IsOpen);
}

TEST(BinaryFormat, ARenamedTypeIsFoundThroughTheRemappingTable) {
    const std::string oldType = TypeNames::Generic(TypeNames::Leaf, {TypeNames::Game("SampleClimate")});
    const Bytes stream = Stream(false, 1, Entry("Weather", oldType, 10));
    // The field is known but the enum named in its type is not, and this fails the whole read
    // instead of skipping the field.
    EXPECT_THROW(ReadModel<SampleSettings>(stream), ModelReadError);

    // The table is shared by all records, so it is copied here and put back at the end. Otherwise
    // later tests would read with these entries in place.
    const TypeRemappingTable before = ComplexModelProperty::TypeRemapping();
    // The entries replace parts of a name and work one after the other: SampleClimate becomes
    // SampleSky and then SampleWeather.
    ComplexModelProperty::TypeRemapping().Add("Climate", "Sky");
    ComplexModelProperty::TypeRemapping().Add("Sky", "Weather");
    EXPECT_EQ(ReadModel<SampleSettings>(stream)->Weather.V(), SampleWeather::Snow);
    ComplexModelProperty::TypeRemapping() = before;
}

TEST(BinaryFormat, EveryTruncationIsAnEndOfDataError) {
    const Bytes stream = WriteModel(*FilledModel());
    // This tries every length from no bytes up to one byte short of the whole, so a cut within a
    // number, a name or the last list of paths is covered.
    for (std::size_t size = 0; size < stream.size(); ++size)
        ASSERT_THROW(ReadModel<SampleModel>(std::span(stream).first(size)), EndOfDataError) << size;
}

TEST(BinaryFormat, HostileStreamsAreReadErrors) {
    // Two billion still fits an int, so this count does not stand out by being negative.
    constexpr int Huge = 2'000'000'000;
    constexpr int Depth = 200;
    constexpr int ManyRecords = 20'000;
    const std::string lamps = ListModelProperty<bool>::TypeName();

    Bytes nestedRecords = Stream(0);
    std::string nestedName = TypeNames::Standard("Int32");
    // Each round wraps the result of the last one, so the records and the type name end up 200
    // levels deep. The reader must refuse such depth with an error before it exhausts the stack.
    for (int level = 0; level < Depth; ++level) {
        nestedRecords = Stream(1, Entry("Inner", SampleCar::TypeName(), nestedRecords));
        nestedName = TypeNames::Generic(TypeNames::List, {nestedName});
    }

    // Each costs the stream nine bytes and takes far more than that in memory.
    Bytes emptyCars;
    // An entry is a key of four bytes, a flag of one and a field count of four. 20,000 of them
    // make 180,000 bytes.
    for (int key = 0; key < ManyRecords; ++key)
        std::ranges::copy(Stream(key, false, 0), std::back_inserter(emptyCars));

    // Each record starts at its field count. The length in "huge string" comes to 2147483647, the
    // largest int, and in "endless string length" each byte claims that another follows.
    const std::pair<const char*, Bytes> records[] = {
        {"huge list", Stream(1, Entry("Lamps", lamps, Huge))},
        {"negative list", Stream(1, Entry("Lamps", lamps, -1))},
        {"negative field count", Stream(-1)},
        {"huge string", Stream(1, Bytes{255, 255, 255, 255, 7})},
        {"endless string length", Stream(1, Bytes(6, 128))},
        {"a value where a node belongs", Stream(1, "Lamps", TypeNames::Standard("Int32"), 0)},
        {"nested records", nestedRecords},
        {"nested type name", Stream(1, Entry("Gone", nestedName, 0))},
        {"empty records", Stream(1, Entry("Cars", SampleModel().Cars.TypeName(), ManyRecords, emptyCars))},
    };
    // The flag of the root goes before the record and three empty lists of paths go after it, so
    // whatever is wrong lies in the record.
    for (const auto& [what, record] : records)
        EXPECT_THROW(ReadModel<SampleModel>(Stream(false, record, 0, 0, 0)), ModelReadError) << what;
}

}
}
