#include "scene/vendors/folder/FolderWorkshop.h"

#include <limits>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"
#include "support/RuntimeTest.h"
#include "support/StepWhileWaiting.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace Branwick {
namespace {

class FolderWorkshopTest : public RuntimeTest {
protected:
    FolderWorkshopTest() { Files::Write(TempFolder() / "level" / "bw2level.bytes", "level"); }

    /// The error of an update to one's own item, or the empty text.
    std::string Update(std::uint64_t id) {
        std::string answer = "no answer";
        Workshop.UpdateItem(
            id, TempFolder() / "level", {"bw2level.bytes"}, "Title", "", {},
            [&](std::uint64_t, const WorkshopError& error, bool) { answer = error ? *error : ""; }, false);
        Step();
        return answer;
    }

    /// A new item of one's own, published once.
    std::uint64_t Publish() {
        std::uint64_t id = 0;
        Workshop.CreateItem([&](std::uint64_t made, const WorkshopError&) { id = made; });
        Step();
        EXPECT_EQ(Update(id), "");
        return id;
    }

    /// The error of loading the item, or the empty text.
    std::string Load(std::uint64_t id) {
        std::string answer = "no answer";
        Workshop.LoadObject(
            id, [&](const WorkshopObjectRef&, const WorkshopError& error) { answer = error ? *error : ""; });
        Step();
        return answer;
    }

    /// Lists the items anew, and says whether the list was finished.
    bool Reload() { return Reload(Workshop); }
    static bool Reload(FolderWorkshop& workshop) {
        bool finished = false;
        const Subscription watch = workshop.OnFinish.Subscribe([&] { finished = true; });
        workshop.ReloadObjects();
        EXPECT_FALSE(finished) << "it answers in a later frame";
        return StepWhileWaitingFor([&] { return finished; });
    }

    void WriteVote(std::uint64_t id, int user, Vote vote) const {
        std::filesystem::create_directories(Folder(id) / "users");
        std::ofstream(Folder(id) / "users" / fmt::format("{}.json", user))
            << fmt::format(R"({{"subscribed": false, "vote": {}, "timeStars": 0, "challengeA": false,
                "challengeB": false, "time": 0, "funds": 0, "realtime": 0}})",
                           static_cast<int>(vote));
    }

    std::filesystem::path Folder(std::uint64_t id) const { return TempFolder() / "workshop" / std::to_string(id); }
    std::filesystem::path Outside() const { return TempFolder() / "outside"; }

    FolderWorkshop Workshop{TempFolder() / "workshop", 1};
};

// Whoever shares the folder may put links in it, which must lead the game to no file of the player's.
TEST_F(FolderWorkshopTest, LinksInAnItemAreNeitherReadNorWrittenThrough) {
    namespace fs = std::filesystem;
    const struct {
        const char* Case;
        std::function<void(const fs::path& item, const fs::path& outside)> Tamper;
    } cases[] = {
        {"the item's folder",
         [](const fs::path& item, const fs::path& outside) {
             fs::rename(item, outside / "item");
             fs::create_directory_symlink(outside / "item", item);
         }},
        {"the item's record",
         [](const fs::path& item, const fs::path& outside) {
             fs::rename(item / "item.json", outside / "item.json");
             fs::create_symlink(outside / "item.json", item / "item.json");
         }},
        {"the folder of the files",
         [](const fs::path& item, const fs::path& outside) {
             fs::rename(item / "files1", outside / "files1");
             fs::create_directory_symlink(outside / "files1", item / "files1");
         }},
        {"a file among the files",
         [](const fs::path& item, const fs::path& outside) {
             fs::rename(item / "files1" / "bw2level.bytes", outside / "bw2level.bytes");
             fs::create_symlink(outside / "bw2level.bytes", item / "files1" / "bw2level.bytes");
         }},
        {"the users' folder",
         [](const fs::path& item, const fs::path& outside) { fs::create_directory_symlink(outside, item / "users"); }},
    };
    for (const auto& [name, tamper] : cases) {
        SCOPED_TRACE(name);
        const std::uint64_t id = Publish();
        WorkshopObjectRef item;
        Workshop.LoadObject(id, [&](const WorkshopObjectRef& loaded, const WorkshopError&) { item = loaded; });
        Step();
        ASSERT_NE(item, nullptr);
        fs::create_directories(Outside());
        Files::Write(Outside() / "1.json", "the player's own");
        tamper(Folder(id), Outside());

        item->UserVote()->SetVote(Vote::Positive, {});
        EXPECT_NE(Load(id), "");
        ASSERT_TRUE(Reload());
        for (const WorkshopObjectRef& listed : Workshop.WorkshopObjects())
            EXPECT_NE(listed->Id(), id);
        EXPECT_EQ(Files::ReadText(Outside() / "1.json"), "the player's own");
        EXPECT_EQ(Files::ListRecursively(Outside(), "1.json"), std::vector{Outside() / "1.json"}) << "no vote outside";
        fs::remove_all(Outside());
    }
}

// A title of many megabytes once took gigabytes to show.
TEST_F(FolderWorkshopTest, TitlesDescriptionsAndTagsAreBoundedAndRecordsOfOthersSmall) {
    const std::uint64_t id = Publish();
    const std::string longTitle = std::string(MaxWorkshopTitleBytes - 1, 'x') + "长";
    JsonWriter record;
    record.BeginObject().Member("author", 2).Member("revision", 1).Member("updated", 0);
    record.Member("title", longTitle).Member("description", std::string(20'000, 'y'));
    record.List("tags", std::vector<std::string>(40, std::string(200, 't'))).List("children", std::vector<int>());
    Files::Write(Folder(id) / "item.json", record.EndObject().Text());

    ASSERT_EQ(Load(id), "");
    ASSERT_EQ(Workshop.WorkshopObjects().size(), 1U);
    const IWorkshopObject& item = *Workshop.WorkshopObjects().front();
    EXPECT_EQ(item.Title(), longTitle.substr(0, MaxWorkshopTitleBytes - 1)) << "no character is cut in two";
    EXPECT_EQ(item.Description().size(), MaxWorkshopDescriptionBytes);
    EXPECT_LE(item.Tags().size() * item.Tags().front().size(), 1024U);

    Files::Write(Folder(id) / "item.json", R"({"padding": ")" + std::string(1U << 20, ' ') + R"("})");
    EXPECT_THAT(Load(id), testing::HasSubstr("larger than"));
}

// A link swapped in for the item's files after they were checked leads the reader nowhere.
TEST_F(FolderWorkshopTest, AnItemsFilesAreReadByAWayThatALinkSwappedInCannotBend) {
    const std::uint64_t id = Publish();
    const WorkshopObjectRef item = Workshop.FindObject(id);
    ASSERT_TRUE(item);
    const auto [root, way] = item->DataRoot();
    EXPECT_EQ(Files::ReadTextBelow(root, way / "bw2level.bytes", 100), "level");

    Files::Write(Outside() / "bw2level.bytes", "the player's own");
    std::filesystem::remove_all(item->DataPath());
    std::filesystem::create_directory_symlink(Outside(), item->DataPath());
    EXPECT_THROW(Files::ReadTextBelow(root, way / "bw2level.bytes", 100), FileError);
}

// Whoever shares the folder can add any number of items, and each listed one is read whenever the list is.
TEST_F(FolderWorkshopTest, OnlyTheNewestItemsAreListed) {
    constexpr std::size_t Extra = 3;
    for (std::size_t id = 1; id <= FolderWorkshop::MostItems + Extra; ++id) {
        std::filesystem::create_directories(Folder(id) / "files1");
        std::ofstream(Folder(id) / "item.json") << R"({"author": 2, "revision": 1, "updated": 0, "title": "t"})";
    }
    // Files of newer numbers are no items, nor are folders without a record, and neither pushes any out.
    for (std::size_t id = FolderWorkshop::MostItems + Extra + 1; id <= 2 * FolderWorkshop::MostItems + Extra; ++id)
        std::ofstream(Folder(id)) << "{}";
    for (std::size_t id = 2 * FolderWorkshop::MostItems + Extra + 1; id <= 3 * FolderWorkshop::MostItems + Extra; ++id)
        std::filesystem::create_directories(Folder(id) / "users");
    ASSERT_TRUE(Reload());
    ASSERT_EQ(Workshop.WorkshopObjects().size(), FolderWorkshop::MostItems);
    EXPECT_EQ(Workshop.WorkshopObjects().front()->Id(), Extra + 1);
    EXPECT_EQ(Workshop.WorkshopObjects().back()->Id(), FolderWorkshop::MostItems + Extra);
}

// Two thousand items with a thousand players' files each held the window black for a minute at every start, and each
// reload read every file again.
TEST_F(FolderWorkshopTest, VotesAreCountedOffTheFrameAndOnlyAgainOnceTheirFolderHasChanged) {
    const std::uint64_t id = Publish();
    for (int user = 2; user < 12; ++user)
        WriteVote(id, user, user % 2 == 0 ? Vote::Positive : Vote::Negative);
    FolderWorkshop fresh(TempFolder() / "workshop", 1);
    EXPECT_TRUE(fresh.WorkshopObjects().empty()) << "nothing is read before the list is asked for";
    std::vector<std::size_t> shown;
    const Subscription watch =
        fresh.OnProgress.Subscribe([&](float, const WorkshopObjectList& items) { shown.push_back(items.size()); });
    bool finished = false;
    const Subscription end = fresh.OnFinish.Subscribe([&] { finished = true; });
    fresh.ReloadObjects();
    ASSERT_TRUE(StepWhileWaitingFor([&] { return finished; }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1U) << "the list is shown before the votes are counted";
    EXPECT_FLOAT_EQ(fresh.FindObject(id)->Rating(), 0.5F);

    ASSERT_TRUE(Reload());
    ASSERT_FLOAT_EQ(Workshop.FindObject(id)->Rating(), 0.5F);
    // Rewritten in place, a file leaves its folder as it was; a vote is always written by a new name.
    WriteVote(id, 3, Vote::Positive);
    ASSERT_TRUE(Reload());
    EXPECT_FLOAT_EQ(Workshop.FindObject(id)->Rating(), 0.5F) << "the votes were not counted again";
    // Nor are they in the next run, which takes the counts of this one.
    FolderWorkshop next(TempFolder() / "workshop", 1);
    next.LoadFromCache(Workshop.GetObjectsCache());
    ASSERT_TRUE(Reload(next));
    EXPECT_FLOAT_EQ(next.FindObject(id)->Rating(), 0.5F);
    Files::Write(Folder(id) / "users" / "12.json", Files::ReadText(Folder(id) / "users" / "11.json"));
    ASSERT_TRUE(Reload());
    EXPECT_FLOAT_EQ(Workshop.FindObject(id)->Rating(), 6.F / 11);

    // A vote cast while the list is being read is not undone by what was read before it.
    bool reloaded = false;
    const Subscription again = Workshop.OnFinish.Subscribe([&] { reloaded = true; });
    Workshop.ReloadObjects();
    Workshop.FindObject(id)->UserVote()->SetVote(Vote::Negative, {});
    ASSERT_TRUE(StepWhileWaitingFor([&] { return reloaded; }));
    Vote own = Vote::None;
    Workshop.FindObject(id)->UserVote()->GetVote([&](Vote vote) { own = vote; });
    Step();
    EXPECT_EQ(own, Vote::Negative);
}

// With two thousand items of a thousand votes each, the page that the player looked at waited its turn behind the
// oldest items, and nothing counted was kept until all were.
TEST_F(FolderWorkshopTest, TheItemsInViewAreCountedFirstAndWhatIsCountedIsKeptAtOnce) {
    constexpr std::uint64_t Items = FolderWorkshop::CountedAtATime + 20, Seen = 5;
    for (std::uint64_t id = 1; id <= Items; ++id) {
        std::filesystem::create_directories(Folder(id) / "files1");
        std::ofstream(Folder(id) / "item.json") << R"({"author": 2, "revision": 1, "updated": 0, "title": "t"})";
        WriteVote(id, 2, Vote::Positive);
    }
    Workshop.SetItemsInView({Seen});
    std::optional<std::pair<float, float>> firstCounts;
    std::vector<std::uint8_t> cacheThen;
    const Subscription watch = Workshop.OnProgress.Subscribe([&](float progress, const WorkshopObjectList&) {
        if (progress > 0 && !firstCounts) {
            firstCounts = {Workshop.FindObject(Seen)->Rating(), Workshop.FindObject(1)->Rating()};
            cacheThen = Workshop.GetObjectsCache();
        }
    });
    ASSERT_TRUE(Reload());
    ASSERT_TRUE(firstCounts);
    EXPECT_FLOAT_EQ(firstCounts->first, 1) << "in view";
    EXPECT_FLOAT_EQ(firstCounts->second, 0) << "the oldest, after the newest";

    // Rewritten in place, the votes of both leave their folders as they were: what a cache holds stands for them.
    for (const std::uint64_t id : {std::uint64_t{1}, Seen})
        WriteVote(id, 2, Vote::Negative);
    FolderWorkshop next(TempFolder() / "workshop", 1);
    next.LoadFromCache(cacheThen);
    FolderWorkshop third(TempFolder() / "workshop", 1);
    third.LoadFromCache(next.GetObjectsCache());
    ASSERT_TRUE(Reload(third)) << "a cache written before the items are listed holds what it was given";
    EXPECT_FLOAT_EQ(third.FindObject(Seen)->Rating(), 1);
    EXPECT_FLOAT_EQ(third.FindObject(1)->Rating(), 0) << "not counted when the cache was taken, so counted now";
}

// Whoever shares the folder can leave any number of players' files in an item, each of which start-up would read.
TEST_F(FolderWorkshopTest, OnlyAThousandOfOthersVotesAreReadAndBrokenOnesAreToldOnce) {
    const std::uint64_t id = Publish();
    Files::Write(Folder(id) / "users" / "1.json", R"({"subscribed": true, "vote": 1, "timeStars": 0,
        "challengeA": false, "challengeB": false, "time": 0, "funds": 0, "realtime": 0})");
    for (int user = 2000; user < 3001; ++user)
        std::ofstream(Folder(id) / "users" / fmt::format("{}.json", user)) << R"({"subscribed": false, "vote": 2,
            "timeStars": 0, "challengeA": false, "challengeB": false, "time": 0, "funds": 0, "realtime": 0})";
    for (const char* name : {"1500.json", "1501.json", "1502.json"})
        std::ofstream(Folder(id) / "users" / name) << "{";
    // A vote for it that lies elsewhere, behind a link.
    Files::Write(Outside() / "vote.json", Files::ReadText(Folder(id) / "users" / "1.json"));
    std::filesystem::create_symlink(Outside() / "vote.json", Folder(id) / "users" / "1499.json");

    ASSERT_EQ(Load(id), "");
    const IWorkshopObject& item = *Workshop.WorkshopObjects().front();
    EXPECT_TRUE(item.IsSubscribed()) << "the player's own file is read";
    // The files are read in the order of their names: the link and the three broken ones, then 996 votes against.
    EXPECT_FLOAT_EQ(item.Rating(), 1.F / 997);
    EXPECT_TRUE(WasLogged("only 1000 of the 1005 votes"));
    EXPECT_TRUE(WasLogged("4 of the players' files of item"));
}

// Whoever shares the folder may fill an item with files or folders without end, which each reading of the list would
// look through in one frame; the player's own record is read however many others lie beside it.
TEST_F(FolderWorkshopTest, AnItemOfCountlessFilesOrFoldersIsRefusedAndOthersRecordsAreLookedAtOnlySoFar) {
    namespace fs = std::filesystem;
    const struct {
        const char* Case;
        std::function<void(const fs::path&)> Fill;
        const char* Refusal;
    } cases[] = {
        {"files",
         [](const fs::path& files) {
             for (int i = 0; i < 4096; ++i)
                 std::ofstream(files / fmt::format("{}.png", i));
         },
         "holds more than 4096 files"},
        {"folders", [](const fs::path& files) { fs::create_directories(files / "a/b/c/d/e/f/g/h/i"); },
         "has folders more than 8 deep"},
        {"a few folders", [](const fs::path& files) { fs::create_directories(files / "a/b/c/d/e/f/g/h"); }, nullptr},
    };
    for (const auto& [name, fill, refusal] : cases) {
        SCOPED_TRACE(name);
        const std::uint64_t id = Publish();
        fill(Folder(id) / "files1");
        if (refusal)
            EXPECT_THAT(Load(id), testing::HasSubstr(refusal));
        else
            EXPECT_EQ(Load(id), "");
    }

    const std::uint64_t id = Publish();
    for (int user = 100; user < 20'100; ++user)
        std::ofstream(Folder(id) / "users" / fmt::format("{}.json", user)) << "{";
    Files::Write(Folder(id) / "users" / "1.json", R"({"subscribed": true, "vote": 1, "timeStars": 0,
        "challengeA": false, "challengeB": false, "time": 0, "funds": 0, "realtime": 0})");
    ASSERT_EQ(Load(id), "");
    EXPECT_TRUE(Workshop.FindObject(id)->IsSubscribed());
}

TEST_F(FolderWorkshopTest, AnItemRevisedAsOftenAsCanBeCountedRefusesAnotherRevision) {
    std::uint64_t id = 0;
    Workshop.CreateItem([&](std::uint64_t made, const WorkshopError&) { id = made; });
    Step();
    ASSERT_NE(id, 0u);
    ASSERT_EQ(Update(id), "");

    const auto item = TempFolder() / "workshop" / std::to_string(id) / "item.json";
    std::string text = Files::ReadText(item);
    const auto revision = text.find("\"revision\":");
    ASSERT_NE(revision, std::string::npos);
    text.replace(revision, text.find_first_of(",}", revision) - revision,
                 "\"revision\":" + std::to_string(std::numeric_limits<int>::max()));
    Files::Write(item, text);

    EXPECT_NE(Update(id), "");
    EXPECT_NE(Files::ReadText(item).find(std::to_string(std::numeric_limits<int>::max())), std::string::npos)
        << "the item is left as it was";
}

// A subscription that could not be written was logged by the workshop and again by the browser that was told of it.
TEST_F(FolderWorkshopTest, AChangeThatCannotBeWrittenIsLoggedOnceAndTheVoteStaysAsItWas) {
    const std::uint64_t id = Publish();
    const WorkshopObjectRef item = Workshop.FindObject(id);
    ASSERT_TRUE(item);
    // A file where the players' folder belongs stops every write to it.
    std::filesystem::remove_all(Folder(id) / "users");
    Files::Write(Folder(id) / "users", "in the way");

    WorkshopError told;
    item->Subscribe([&](const WorkshopError& error) { told = error; });
    Step();
    ASSERT_TRUE(told);
    EXPECT_FALSE(WasLogged(*told)) << "whoever is told reports it";
    item->Unsubscribe({});
    EXPECT_TRUE(WasLogged(*told)) << "nobody is told";
    EXPECT_FALSE(item->IsSubscribed());

    Vote inForce = Vote::Positive;
    item->UserVote()->SetVote(Vote::Positive, [&](Vote vote) { inForce = vote; });
    Step();
    EXPECT_EQ(inForce, Vote::None) << "the answer is the vote in force, by which the caller knows it was not kept";
}

}
}
