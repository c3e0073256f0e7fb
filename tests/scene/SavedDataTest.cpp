/*
 * Checks how campaign progress is encoded, stored, reloaded and rescued when damaged, how season
 * bundles are packed and unpacked, and how a value is looked up through several data holders. The
 * progress tests plant or read the raw text of one preference, so they see exactly what Load and
 * Commit leave in storage. Bundle files go under the temporary folder, where the code under test
 * finds them through the bundle root set by the fixture.
 */
#include "scene/persistence/SavedData.h"

#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "scene/campaign/SeasonBundle.h"
#include "scene/persistence/PersistentData.h"
#include "scene/vendors/Vendors.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class SavedDataTest : public RuntimeTest {
protected:
    SavedDataTest() { SeasonBundles::SetBundleRoot(TempFolder() / "bundles"); }

    // Reads the raw text past SavedData; an empty string means that nothing has been stored yet.
    static std::string Stored() { return Preferences::GetString("SavedData.Default"); }
    static void Store(std::string_view text) { Preferences::SetString("SavedData.Default", text); }
};

TEST_F(SavedDataTest, StarMasks) {
    // The low part of a mask is the stars plus one for each flag; 16 marks the first flag and 32
    // the second. So 3 stars with the first flag give 3 + 1 + 16 = 20.
    EXPECT_EQ(SavedData::BuildStarsMask(3, true, false), 20);
    EXPECT_EQ(SavedData::BuildStarsMask(0, false, true), 33);
    // Masks 4 and 5 have neither flag bit, yet a total above three still implies flags: 4 reads as
    // three stars and the first flag, 5 as three stars and both.
    const std::pair<int, EarnedStars> cases[] = {
        {0, {0, 0, false, false}}, {19, {3, 2, true, false}}, {36, {4, 3, false, true}},
        {4, {4, 3, true, false}},  {5, {5, 3, true, true}},
    };
    for (const auto& [mask, stars] : cases)
        EXPECT_EQ(SavedData::ParseStarsMask(mask), stars) << mask;
}

TEST_F(SavedDataTest, ProgressIsOnDiskOnceCommitted) {
    SavedData data = SavedData::Load();
    EXPECT_EQ(Stored(), "");
    data.SetStarsAmount("s1", 0, 3, true, true);
    data.SetStarsAmount("s1", 1, 1, false, false);
    // A later result replaces the earlier one even when it is worse: 2 stars and the first flag
    // leave 2 + 1 + 16 = 19.
    data.SetStarsAmount("s1", 0, 2, true, false);
    data.SetAvailable("s1", 258);
    data.Commit();
    Step();
    EXPECT_EQ(Files::ListRecursively(TempFolder(), "preferences.json").size(), 1u);
    // Shutting down before the next Load makes the values below come from what was saved, not from
    // the object that was filled above.
    Runtime::Shutdown();

    data = SavedData::Load();
    EXPECT_EQ(data.GetStarsCount("s1", 0), (EarnedStars{3, 2, true, false}));
    // A level without a stars entry gives -1, which keeps it apart from one finished with no
    // stars.
    EXPECT_EQ(data.GetTotalStarsCount("s2", 0), -1);
    EXPECT_EQ(data.GetTotalStarsAndLevels().Stars, 4);
    EXPECT_EQ(data.GetTotalStarsAndLevels().Levels, 2);
    // Indices that differ by 256 count as the same level: 258 answers for 2, and the 0 that
    // pack3s1 starts with answers for 256.
    EXPECT_TRUE(data.IsAvailable("s1", 2) && data.IsAvailable("pack3s1", 256) && !data.IsAvailable("s1", 1));
    EXPECT_TRUE(Stored().ends_with(
        R"("StarsData":[{"Bundle":"s1","Index":0,"Value":19},{"Bundle":"s1","Index":1,"Value":1}]})"));
}

TEST_F(SavedDataTest, AnOldRecordGainsTheCampaignsAndListsItLacks) {
    Store(R"({"AvailableLevels":[{"Bundle":"s1","Index":4}]})");
    // Called for its side effect: Load writes the completed record back at once. The entries
    // already there stay in front, and s1 gets no second entry because it has one.
    SavedData::Load();
    EXPECT_EQ(Stored(), R"({"AvailableLevels":[{"Bundle":"s1","Index":4},{"Bundle":"dlc1s1","Index":0},)"
                        R"({"Bundle":"pack1s1","Index":0},{"Bundle":"pack2s1","Index":0},)"
                        R"({"Bundle":"pack3s1","Index":0}],"StarsData":[]})");
}

TEST_F(SavedDataTest, UnreadableProgressIsKeptBeforeItIsReplaced) {
    // The first text is cut off in the middle; the second is valid JSON but an array where an
    // object is expected.
    for (const char* damaged : {"{\"Avail", "[1]"}) {
        Store(damaged);
        const SavedData fresh = SavedData::Load();
        // Load alone must not overwrite the damaged text. The two commits after it may leave only
        // one numbered copy, and the next damaged text takes the next free number.
        EXPECT_EQ(Stored(), damaged);
        fresh.Commit();
        fresh.Commit();
    }
    EXPECT_EQ(Preferences::GetString("SavedData.Default.Unreadable1"), "{\"Avail");
    EXPECT_EQ(Preferences::GetString("SavedData.Default.Unreadable2"), "[1]");
    EXPECT_FALSE(Preferences::Has("SavedData.Default.Unreadable3"));
}

// One field of the wrong kind used to cost the player every level of the campaign.
TEST_F(SavedDataTest, AnEntryThatCannotBeReadCostsOnlyItself) {
    const std::string damaged = R"({"AvailableLevels":[{"Bundle":"s1","Index":"one"},{"Bundle":"s1","Index":3}],)"
                                R"("StarsData":[{"Bundle":7},{"Bundle":"s1","Index":2,"Value":19}]})";
    Store(damaged);
    const SavedData data = SavedData::Load();
    EXPECT_TRUE(data.IsAvailable("s1", 3) && data.IsAvailable("dlc1s1", 0));
    EXPECT_EQ(data.GetTotalStarsCount("s1", 2), 3);
    EXPECT_EQ(data.GetTotalStarsAndLevels().Levels, 1);
    // The whole original text is kept even though most of it could be read, since the skipped
    // entries survive nowhere else.
    EXPECT_EQ(Preferences::GetString("SavedData.Default.Unreadable1"), damaged);
}

TEST_F(SavedDataTest, WinningOpensTheNextLevelOrSeasonEvenWithoutABundle) {
    // Season s9 has two levels, so winning level 0 opens level 1 and winning level 1 opens level 0
    // of s10. With no bundle for missing1 the count is unknown, and the index simply goes up from
    // 4 to 5.
    SeasonBundleInfo{.Levels = {{}, {}}}.Write(SeasonBundles::InfoFile("s9"));
    SavedData data;
    data.SetAvailableNext("s9", 0);
    data.SetAvailableNext("s9", 1);
    data.SetAvailableNext("missing1", 4);
    EXPECT_EQ(data.AvailableLevels, (std::vector<LevelIndex>{{"s9", 1}, {"s10", 0}, {"missing1", 5}}));
}

TEST_F(SavedDataTest, SeasonBundlesReadBackWhatWasPacked) {
    const SeasonBundleInfo packed{.Levels = {{"Level1", "mine", "a"}},
                                  .Index = 2,
                                  .Name = "Season2",
                                  .Icon = "seasons/s2",
                                  .Color = Color::Hex(0x336699),
                                  .UIColor = Color::Clear(),
                                  .DlcName = "dlc1"};
    packed.Write(SeasonBundles::InfoFile("s2"));
    // An empty level and one holding a single zero byte must both survive, so neither may be taken
    // for a missing level or a terminator.
    const SeaonBundleLevels levels{{{1, 2, 3}, {}, {0}}};
    levels.Write(SeasonBundles::LevelsFile("s2"));

    const SeasonBundleInfo read = SeasonBundleInfo::Read(Bundle(SeasonBundles::InfoFile("s2")));
    const auto fields = [](const SeasonBundleInfo& i) {
        return std::tie(i.Levels, i.Index, i.Name, i.Icon, i.Color, i.UIColor, i.DlcName);
    };
    EXPECT_EQ(fields(read), fields(packed));
    EXPECT_EQ(SeaonBundleLevels::Read(Bundle(SeasonBundles::LevelsFile("s2"))).Levels, levels.Levels);
}

// A record that names one level many times unpacks it each time, until the bundle's limit stops it.
TEST_F(SavedDataTest, ABundleUnpacksNoMoreThanItsLimit) {
    std::string names;
    for (int i = 0; i < 60; ++i)
        names += std::string(i ? "," : "") + R"("level")";
    const std::vector<std::uint8_t> level(1000, 7);
    const auto file = TempFolder() / "bundle";
    const std::string text = R"({"Levels": [)" + names + "]}";
    Bundle::Write(file, {{"season.json", {text.begin(), text.end()}}, {"level", level}});

    // The limit is inclusive and also counts season.json: 60 copies of 1000 bytes plus the text
    // just fit. With room for 59 copies, the last one throws.
    EXPECT_EQ(SeaonBundleLevels::Read(Bundle(file, 60 * 1000 + text.size())).Levels.size(), 60U);
    EXPECT_THROW(SeaonBundleLevels::Read(Bundle(file, 59 * 1000 + text.size())), FileError);
}

/// Holds one int, whatever the key.
struct CloudHolder final : IPersistentDataHolder {
    std::optional<int> Value;
    bool Synchronizes = false;

    std::optional<std::string> ReadString(std::string_view) override { return {}; }
    std::optional<int> ReadInt(std::string_view) override { return Value; }
    std::optional<float> ReadFloat(std::string_view) override { return {}; }
    void Write(std::string_view, std::string_view) override {}
    void Write(std::string_view, int value) override { Value = value; }
    void Write(std::string_view, float) override {}
    void Delete(std::string_view) override { Value.reset(); }
    void Flush() override {}
    bool SynchronizationRequired() const override { return Synchronizes; }
};

using PersistentDataTest = RuntimeTest;

TEST_F(PersistentDataTest, TheFirstHolderWithTheKeyAnswersAndIsCopiedOnlyOnRequest) {
    const auto cloud = std::make_shared<CloudHolder>();
    // The holder already in front stays first and is the one backed by Preferences; the cloud is
    // asked after it.
    Vendors::Install({Vendors::DataHolders().front(), cloud});
    Preferences::SetInt("zero", 0);
    cloud->Value = 7;

    // A stored zero is an answer, not a gap: neither the cloud's 7 nor the default 1 may replace
    // it.
    EXPECT_EQ(PersistentData::GetInt("zero", 1), 0);
    EXPECT_EQ(PersistentData::GetInt("remote", 1), 7);
    EXPECT_FALSE(Preferences::Has("remote"));

    cloud->Synchronizes = true;
    // The result is ignored; the read itself copies the cloud's 7 into the first holder once
    // synchronization is required.
    PersistentData::GetInt("remote", 1);
    EXPECT_EQ(Preferences::GetInt("remote"), 7);

    // Deleting must reach both holders, or the cloud would answer 7 again and the read would copy
    // it back.
    PersistentData::Delete("remote");
    EXPECT_EQ(PersistentData::GetInt("remote", 1), 1);
    EXPECT_FALSE(Preferences::Has("remote"));
}

}
}
