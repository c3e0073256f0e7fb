/*
 * Drives the workshop's browser, the card of best levels and the promotions' banner through the
 * widgets that a player clicks. Most tests run on a ScriptedWorkshop, whose items they fill in by
 * hand and whose OnProgress, OnFinish and OnFail they raise themselves; those about files on disk
 * install a FolderWorkshop over it before browsing. Scripted ids count up from 1 in the order of
 * adding, and the numbers in the expected lists rest on that. Promotions adds a server on this
 * machine and a clock set by hand.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <tuple>

#include "front_end/FrontEndTexts.h"
#include "front_end/workshop/WorkshopLevels.h"
#include "front_end/workshop/WorkshopListItem.h"
#include "front_end/workshop/WorkshopMenu.h"
#include "interface/Captions.h"
#include "localisation/Locale.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Links.h"
#include "platform/store/StoreStandIn.h"
#include "platform/ui/controls/Button.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/vendors/Vendors.h"
#include "scene/vendors/folder/FolderWorkshop.h"
#include "support/LoopbackServer.h"
#include "support/StepWhileWaiting.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"
#include "support/app/ScriptedWorkshop.h"

namespace Branwick {
namespace {

using namespace Player;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Installs the scripted service while the fixture is built, so a test can fill it before a scene
// asks for the list.
class WorkshopBrowser : public FrontEndTest {
public:
    // Members are initialised before the constructor's body runs, so Service exists here although
    // it is declared last.
    WorkshopBrowser() { Vendors::Install(Service); }

    // Loads the main menu's scene anew, so a second call is a whole new visit. Workshop/Close
    // followed by MainMenu/Editor reopens the browser within the same scene instead, and some
    // tests depend on the difference.
    static void Browse() {
        Open(SceneNames::MainMenu);
        Click("MainMenu/Editor");
    }
    // Reads the rows from the widget tree in their order there, so it gives what the list shows
    // now: one page at most, not what the service holds.
    static std::vector<std::uint64_t> Listed(std::string_view list = "Workshop/Levels") {
        std::vector<std::uint64_t> ids;
        for (const WorkshopListItem* row : GetWidget(list).FindAllInChildren<WorkshopListItem>())
            ids.push_back(row->WorkshopLevel()->Id());
        return ids;
    }
    // Counts from 0 among the rows of the page shown, and throws when there is no such row. Inside
    // the tests this name hides Player::Choose, which is why picking from the Order list is
    // written with its qualifier.
    static void Choose(int row) { Click(*FindWidgets("Workshop/Row").at(row)); }

    // Makes an item look downloaded, in a folder named after its id. The bytes are written as
    // given, so a test can deliver a broken level too. No frame passes between the flag and the
    // file, so the menu meets both together.
    void Deliver(ScriptedItem& item, const std::vector<std::uint8_t>& level) const {
        item.Fields.Installed = true;
        item.Fields.DataPath = TempFolder() / std::to_string(item.Id());
        Files::Write(item.DataPath() / "bw2level.bytes", level);
    }

    // The menu reaches this same object through Vendors, so a change made here in the middle of a
    // test is what it reads next.
    const std::shared_ptr<ScriptedWorkshop> Service = std::make_shared<ScriptedWorkshop>();
};

TEST_F(WorkshopBrowser, TabsOrdersAndSearchesChooseTheRows) {
    ScriptedItem& mine = Service->Add(0.2f);
    ScriptedItem& featured = Service->Add(0.9f, {"level", "Featured"});
    ScriptedItem& played = Service->Add(0.5f);
    // It has the highest rating but is expected in none of the lists: the tag "level" is matched
    // with its case, and "Level" is another tag.
    Service->Add(1, {"Level"});
    mine.Fields.Description = "Über den Fluss, by Zoe's mill";
    mine.Fields.TimeUpdated = 9;
    played.Fields.IsSubscribed = true;
    played.Own->Stars = 5;
    Preferences::SetString("LevelPlayTime_3", "2024-05-01T10:00:00");
    Preferences::SetString("LevelPlayTime_1", "2023-12-31T23:00:00");
    Browse();
    mine.Own->SendName("bob");
    featured.Own->SendName("Zoe");
    played.Own->SendName("Ann");
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1));
    Choose(1);
    LookAt("workshop");

    using Ids = std::vector<std::uint64_t>;
    // Order 0 goes by rating: 0.9, 0.5, 0.2. Order 1 starts with the level whose TimeUpdated is 9.
    // Order 2 puts the latest play first and leaves out 2, which has no play time. Order 3 goes by
    // author without regard to case: Ann, bob, Zoe, where plain byte order would put Zoe before
    // bob.
    for (const auto& [order, ids] : {std::pair{1, Ids{1, 2, 3}}, {2, {3, 1}}, {3, {3, 1, 2}}, {0, {2, 3, 1}}}) {
        Player::Choose("Order", order);
        EXPECT_EQ(Listed(), ids) << order;
    }
    // Case is ignored beyond ASCII as well, so "über" finds "Über". The prefix "A:" looks at
    // authors alone and finds 2; without it the "Zoe" in the description of 1 matches too, and the
    // two come in order of rating.
    for (const auto& [query, ids] : {std::pair{"über", Ids{1}}, {"A:zoe", {2}}, {"zoe", {2, 1}}}) {
        Enter("Tabs/Search", query);
        EXPECT_EQ(Listed(), ids) << query;
    }
    // The last search was for "zoe", which level 3 does not match, yet Subscribed lists it:
    // choosing a tab drops the search. HidePlayed comes last because it narrows the tab in force,
    // here AllLevels. It takes out 3, which has stars, and keeps 1, which has a play time but was
    // given no stars.
    for (const auto& [control, ids] : {std::pair{"Tabs/Featured", Ids{2}},
                                       {"Tabs/Subscribed", {3}},
                                       {"Tabs/MyLevels", {1}},
                                       {"Tabs/AllLevels", {2, 3, 1}},
                                       {"HidePlayed", {2, 1}}}) {
        Click(control);
        EXPECT_EQ(Listed(), ids) << control;
    }
}

TEST_F(WorkshopBrowser, OrdersByAuthorAndByPlayTakeOnlyWhatIsKnownWhenTheyAreChosen) {
    Service->Add().Own->SendName("Zed");
    Service->Add();
    Service->Add().Own->SendName("amy");
    // This marker counts as no play time at all, so the order by play leaves level 1 out just as
    // it does a level without a stored entry.
    Preferences::SetString("LevelPlayTime_1", std::string(WorkshopLevels::NeverPlayed));
    Preferences::SetString("LevelPlayTime_2", "2024-01-01T00:00:00");
    Preferences::SetString("LevelPlayTime_3", "");
    Browse();
    Player::Choose("Order", 3);
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1)) << "a name that has not come sorts first";
    Player::Choose("Order", 2);
    EXPECT_THAT(Listed(), ElementsAre(2, 3));
}

// Titles are written by other players; none may spill over the rows below it, in the browser or on the menu's card.
TEST_F(WorkshopBrowser, ARowKeepsItsTitleInside) {
    std::string lines;
    for (int line = 0; line < 30; ++line)
        lines += fmt::format("line {}\n", line);
    // The ratings fall from 0.9 to 0.7 so that the one ordinary title comes last in both lists;
    // the check for cut titles below relies on that.
    Service->Add(0.9f).Fields.Title = lines;
    Service->Add(0.8f).Fields.Title = std::string(MaxWorkshopTitleBytes, 'W');
    Service->Add(0.7f);
    Open(SceneNames::MainMenu);
    Service->OnFinish.Raise();
    Step();
    for (const char* list : {"Best/List", "Workshop/Levels"}) {
        if (std::string_view(list) == "Workshop/Levels")
            Browse();
        const auto rows = GetWidget(list).FindAllInChildren<WorkshopListItem>();
        ASSERT_EQ(rows.size(), 3U) << list;
        for (const WorkshopListItem* row : rows) {
            const auto labels = row->Object().FindAllInChildren<Label>();
            // Finds the label by the level's full title, so a label has to keep its whole text
            // even when it draws only part of it. Were the text itself shortened, nothing would be
            // found and the end of the list dereferenced.
            Label* title = *std::ranges::find(labels, row->WorkshopLevel()->Title(), &Label::Text);
            const Rect outside = row->Object().Get<Widget>().ScreenRect();
            const Rect inside = title->Object().Get<Widget>().ScreenRect();
            // Half a pixel is allowed at the far edges for rounding in the layout.
            EXPECT_TRUE(outside.Contains(inside.Min) && outside.Contains(inside.Max - Vec2(0.5f))) << list;
            EXPECT_EQ(title->IsCut(), row != rows.back()) << list;
        }
    }
}

TEST_F(WorkshopBrowser, PagesHoldFiftyAndTheNextVisitFindsTheSamePlace) {
    // 120 levels make pages of 50, 50 and 20, so the last page holds 101 to 120. The first number
    // typed below is the greatest 32-bit int: it has to be brought into range before it is
    // multiplied by the size of a page, or the product would overflow.
    for (int i = 0; i < 120; ++i)
        Service->Add();
    Browse();
    // A page typed past either end is brought to the last or the first one there is.
    for (const auto& [typed, page, range, rows] : {std::tuple{"2147483647", "3", "第101-120关", 20u},
                                                   {"99", "3", "第101-120关", 20u},
                                                   {"0", "1", "第1-50关", 50u},
                                                   {"-3", "1", "第1-50关", 50u},
                                                   {"2", "2", "第51-100关", 50u}}) {
        Enter("Pages/Page", typed);
        EXPECT_EQ(TextOf("Pages/Page"), page) << typed;
        EXPECT_THAT(TextOf("Pages/Info"), HasSubstr(range)) << typed;
        EXPECT_EQ(Listed().size(), rows) << typed;
        EXPECT_FALSE(Sees("Well/Empty")) << typed;
    }
    Click("Pages/First");
    EXPECT_EQ(Listed().size(), 50u);
    Click("Pages/Last");
    Choose(19);
    // The twentieth row ends the list, so choosing it scrolls the page. Its height on the screen
    // is kept to show that the next visit restores the scroll position as well as the page.
    const Vec2 place = CentreOf(*FindWidgets("Workshop/Row").at(19));

    Browse();
    Step(2);
    EXPECT_EQ(Listed().size(), 20u);
    EXPECT_EQ(Listed().front(), 101u);
    EXPECT_NEAR(CentreOf(*FindWidgets("Workshop/Row").at(19)).y, place.y, 1);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Runtime::IsQuitRequested());
}

TEST_F(WorkshopBrowser, ALevelPublishedMeanwhileIsListedAndAVoteShowsBeforeSubscribing) {
    Files::Write(TempFolder() / "level" / "bw2level.bytes", *LevelFromSource("stars 181 242 303"));
    FolderWorkshop author(TempFolder() / "workshop", 1);
    // The id 0 stands for an item not published yet, so two calls make two levels rather than one
    // level updated.
    const auto publish = [&](const std::string& title) {
        author.UpdateItem(
            0, TempFolder() / "level", {"bw2level.bytes"}, title, "", {"level"},
            [](std::uint64_t, const WorkshopError& error, bool) { ASSERT_FALSE(error); }, true);
        Step();
    };
    publish("First");
    // The reader is another user, 2, on the folder that user 1 publishes to, so the levels reach
    // the browser through the files alone.
    Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 2));
    Browse();
    EXPECT_TRUE(StepWhileWaitingFor([] { return Listed().size() == 1; }));

    Click("Workshop/Close");
    publish("Second");
    Click("MainMenu/Editor");
    EXPECT_TRUE(StepWhileWaitingFor([] { return Listed().size() == 2; })) << "without going back to the main menu";

    Choose(0);
    EXPECT_TRUE(FindWidgets("Details/Rating/Filled").empty());
    Click("Details/Like");
    Step(2);
    EXPECT_FALSE(Sees("Details/Ready"));
    EXPECT_EQ(FindWidgets("Details/Rating/Filled").size(), 5u);
    // Two rows are listed and the count runs over both, so five in all means that the row voted
    // for is full and the other still has none.
    EXPECT_EQ(FindWidgets("Workshop/Row/Rating/Filled").size(), 5u) << "the level's row too";
}

// The first count of many votes takes a minute, and the list sorted itself anew at its end, under the player's eyes.
TEST_F(WorkshopBrowser, RowsHoldTheirPlacesWhileTheVotesComeAndThePageIsCountedFirst) {
    ScriptedItem& first = Service->Add(0.2f);
    Service->Add(0.8f);
    Service->Add(0.4f);
    Browse();
    ASSERT_THAT(Listed(), ElementsAre(2, 3, 1));
    EXPECT_THAT(Service->InView, ElementsAre(2, 3, 1)) << "the service is told what to count first";
    // A rating fills its share of five marks: 0.8 fills four, 0.4 two and 0.2 one.
    EXPECT_EQ(FindWidgets("Workshop/Row/Rating/Filled").size(), 4u + 2u + 1u);

    first.Fields.Rating = 1;
    // Level 1 now has the best rating, and sorting here would move it from the last row to the
    // first. Its marks change at once while its place does not.
    Service->OnProgress.Raise(0.5f, Service->WorkshopObjects());
    Step();
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1));
    EXPECT_EQ(FindWidgets("Workshop/Row/Rating/Filled").size(), 4u + 2u + 5u) << "the new count shows in its row";
    Service->OnFinish.Raise();
    Step();
    EXPECT_THAT(Listed(), ElementsAre(2, 3, 1));

    // The new order is taken when the player next asks for a list.
    Click("Workshop/Close");
    // Reopening the browser asks for the list again, so now the ratings 1, 0.8 and 0.4 decide the
    // order.
    Click("MainMenu/Editor");
    EXPECT_THAT(Listed(), ElementsAre(1, 2, 3));
}

// A run that ended before the count of votes did kept none of it, and the next counted it all again.
TEST_F(WorkshopBrowser, WhatTheCountHasReachedIsKeptBeforeItEnds) {
    Service->Add();
    const std::filesystem::path cache = Folders::Cache() / "workshop.json";
    Service->Cache = "a third";
    Open(SceneNames::MainMenu);
    Service->OnProgress.Raise(0, Service->WorkshopObjects());
    Step(2);
    EXPECT_FALSE(Files::Exists(cache)) << "the first report only lists the items";
    Service->OnProgress.Raise(0.3f, Service->WorkshopObjects());
    // The file may appear before its text is complete, so the wait is for the text and not merely
    // for the file.
    EXPECT_TRUE(StepWhileWaitingFor([&] { return Files::Exists(cache) && Files::ReadText(cache) == "a third"; }));
    Service->Cache = "a half";
    Service->OnProgress.Raise(0.5f, Service->WorkshopObjects());
    // Nothing is awaited here: the file is read as soon as the scene has changed. Leaving the menu
    // therefore has to finish the writing, not just start it.
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(Files::ReadText(cache), "a half") << "leaving the menu keeps the latest";
}

// The pane described the level by its path, and followed a link that someone sharing the folder put there since.
TEST_F(WorkshopBrowser, TheGoalsAreReadAsPlayReadsThemAndNotThroughALinkSwappedIn) {
    const std::filesystem::path elsewhere = TempFolder() / "level" / "bw2level.bytes";
    Files::Write(elsewhere, *LevelFromSource("size 40"));
    FolderWorkshop(TempFolder() / "workshop", 1)
        .UpdateItem(
            0, elsewhere.parent_path(), {"bw2level.bytes"}, "Linked", "", {"level"},
            [](std::uint64_t, const WorkshopError& error, bool) { ASSERT_FALSE(error); }, true);
    Step();
    Vendors::Install(std::make_shared<FolderWorkshop>(TempFolder() / "workshop", 2));
    Browse();
    ASSERT_TRUE(StepWhileWaitingFor([] { return Listed().size() == 1; }));
    Choose(0);
    ASSERT_TRUE(StepWhileWaitingFor([] { return Sees("Details/Goals"); }));
    EXPECT_NE(TextOf("Details/Goals"), FrontEndTexts::BrokenLevel);

    const std::filesystem::path file = Vendors::Workshop().WorkshopObjects().at(0)->DataPath() / "bw2level.bytes";
    std::filesystem::remove(file);
    // The link leads to a sound level, the very file that was published. A reader that followed it
    // would show the same goals as before, so the message can come only from refusing the link.
    // The old file has to go first, since a link cannot be created over an existing name.
    std::filesystem::create_symlink(elsewhere, file);
    // Choosing the same row again makes the pane read the file afresh.
    Choose(0);
    EXPECT_EQ(TextOf("Details/Goals"), FrontEndTexts::BrokenLevel);
}

TEST_F(WorkshopBrowser, AListThatFailsToArriveLeavesTheControlsConsistent) {
    Browse();
    // A failure has to end the waiting just as an arrival does. With no list there is nothing to
    // turn to, so the page stays at 1 and the four turning buttons are dead.
    Service->OnFail.Raise("no list");
    EXPECT_TRUE(WasLogged("no list"));
    EXPECT_FALSE(Sees("Waiting"));
    EXPECT_EQ(TextOf("Pages/Page"), "1");
    EXPECT_FALSE(GetWidget("Tabs/AllLevels").Get<Button>().IsInteractable());
    for (const char* turn : {"Pages/First", "Pages/Previous", "Pages/Next", "Pages/Last"})
        EXPECT_FALSE(GetWidget(turn).Get<Button>().IsInteractable()) << turn;
}

TEST_F(WorkshopBrowser, NothingOfAnEarlierLevelStaysInOrArrivesAtTheDetails) {
    ScriptedItem& first = Service->Add(1);
    Service->Add().Fields.Installed = true;
    Deliver(first, *LevelFromSource("stars 181 242 303\nchallenge EarnAtLeastXDollars 5000"));
    Browse();
    Choose(0);
    // Described as it plays: with the times the player will see, and a challenge left at 0 asking for one. Money is
    // shown as money, and the progress of a level not played yet as the plain number.
    EXPECT_THAT(TextOf("Details/Goals"), HasSubstr("4:02"));
    EXPECT_THAT(TextOf("Details/Goals"),
                HasSubstr(Localized::Localize("EarnAtLeastXDollars", {MoneyUtils::FormatCurrency(5000, false), 0})));
    EXPECT_THAT(TextOf("Details/Goals"), HasSubstr(Localized::Localize(
                                             "BlowUpXTrains", ChallengeArguments(ChallengeType::BlowUpXTrains, 1, 0))));

    Choose(1);
    // The name of the first level's author arrives while the second level is shown. It must not be
    // written into the pane, whose own author is still unknown and stands as a question mark.
    first.Own->SendName("Ann");
    EXPECT_EQ(TextOf("Details/Goals"), "");
    EXPECT_THAT(TextOf("Details/Author"), HasSubstr("?"));
}

// Every row of a page decoded its picture whole on the frame: a page of the largest took seconds and a gigabyte.
TEST_F(WorkshopBrowser, PicturesAreAskedForOnlyForRowsInSightAndAtTheSizeTheyAreDrawn) {
    std::vector<ScriptedItem*> items;
    // One full page, so that each item has a row of its own and the small number of requests comes
    // from what is in sight, not from paging.
    for (int i = 0; i < WorkshopMenu::ResultsCount; ++i)
        items.push_back(&Service->Add());
    Browse();
    Step(2);
    const auto asked = [&] {
        return std::ranges::count_if(items,
                                     [](const ScriptedItem* item) { return !item->Own->PictureRequests.empty(); });
    };
    EXPECT_GT(asked(), 0);
    EXPECT_LT(asked(), 10) << "only the rows in sight";
    // The size asked for is the drawn size rounded up: a width of 63.2 would ask for 64, so the
    // picture need not be stretched to fill its place.
    const Vec2 drawn = GetWidget("Workshop/Row/Preview").Get<Widget>().ScreenRect().Size();
    // The first rows are on the main menu's card as well, smaller.
    EXPECT_THAT(items.front()->Own->PictureRequests,
                Contains(std::array{static_cast<int>(std::ceil(drawn.x)), static_cast<int>(std::ceil(drawn.y))}));

    Choose(WorkshopMenu::ResultsCount - 1);
    Step(2);
    EXPECT_EQ(items.back()->Own->PictureRequests.size(), 2U) << "the last row, once scrolled to, and its details";
}

// A level file that was a pipe or a folder kept the player waiting half a minute, and then nothing happened.
TEST_F(WorkshopBrowser, ALevelThatIsNoFileIsRefusedAtOnceAndSaysSo) {
    namespace fs = std::filesystem;
    // Opening a pipe to read blocks until something opens it to write, and here nothing does. The
    // kind of file has to be looked at before it is opened, for the details as well as for
    // playing.
    const struct {
        const char* Case;
        std::function<void(const fs::path& files)> Make;
    } cases[] = {
        {"a pipe", [](const fs::path& files) { ::mkfifo((files / "bw2level.bytes").c_str(), 0600); }},
        {"a folder", [](const fs::path& files) { fs::create_directories(files / "bw2level.bytes"); }},
        {"files that are a pipe",
         [](const fs::path& files) {
             // The folder made for the level has to go before a pipe can take its name. In this
             // case the level's file lies beneath something that is no folder.
             fs::remove_all(files);
             ::mkfifo(files.c_str(), 0600);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        ScriptedItem& level = Service->Add();
        level.Fields.Installed = level.Fields.IsSubscribed = true;
        level.Fields.DataPath = TempFolder() / std::to_string(level.Id());
        fs::create_directories(level.DataPath());
        make(level.DataPath());
        Browse();
        // The levels of earlier rounds stay in the service, so the new one is found in the last
        // row.
        Choose(static_cast<int>(Listed().size()) - 1);
        EXPECT_EQ(TextOf("Details/Goals"), FrontEndTexts::BrokenLevel);
        Click("Details/Play");
        Step(2);
        EXPECT_FALSE(Sees("Waiting"));
        EXPECT_EQ(TextOf("Toast"), FrontEndTexts::BrokenLevel);
        EXPECT_TRUE(WasLogged("is no file"));
    }
}

// A workshop that could not be written refused a subscription with a line in the log, which no player reads.
TEST_F(WorkshopBrowser, ASubscriptionThatTheWorkshopRefusesIsTold) {
    Service->Add().SubscribeError = "Cannot write 1.json: Read-only file system";
    Browse();
    Choose(0);
    Click("Details/Subscribe");
    Step(2);
    EXPECT_EQ(TextOf("Toast"), Locale::SubscriptionNotSaved());
    // The button still offers to subscribe, so the refusal was not taken for a success.
    EXPECT_TRUE(Sees("Details/Subscribe"));
    EXPECT_FALSE(Sees("Waiting"));
}

// A vote that a read-only workshop could not keep left the buttons as they were, and the player none the wiser.
TEST_F(WorkshopBrowser, AVoteThatTheWorkshopCannotKeepIsTold) {
    Service->Add().Own->RefusesVotes = true;
    Browse();
    Choose(0);
    Click("Details/Like");
    Step(2);
    EXPECT_EQ(TextOf("Toast"), Locale::VoteNotSaved());
    EXPECT_TRUE(GetWidget("Details/Like").Get<Button>().IsInteractable()) << "the vote in force is still none";
}

TEST_F(WorkshopBrowser, TheCardOfBestLevelsStaysUntilTheListFails) {
    // Its stars mark it as played, and the card offers levels still to be played, so the finished
    // list leaves the card empty.
    Service->Add().Own->Stars = 5;
    Open(SceneNames::MainMenu);
    EXPECT_TRUE(Sees("Best/Fetching"));
    EXPECT_FALSE(Sees("Best/Empty"));
    Service->OnFinish.Raise();
    EXPECT_FALSE(Sees("Best/Fetching"));
    EXPECT_TRUE(Sees("Best"));
    EXPECT_THAT(Listed("Best/List"), IsEmpty());
    // An empty card says why, rather than standing as a bare strip.
    EXPECT_TRUE(Sees("Best/Empty"));

    Service->Add(0.5f);
    Service->OnFinish.Raise();
    EXPECT_THAT(Listed("Best/List"), ElementsAre(2));
    EXPECT_FALSE(Sees("Best/Empty"));
    Service->OnFail.Raise("offline");
    EXPECT_FALSE(Sees("Best"));
    // A failure holds for the rest of the visit: a later finish does not bring the card back.
    Service->OnFinish.Raise();
    EXPECT_FALSE(Sees("Best"));
}

TEST_F(WorkshopBrowser, ALevelThatIsBrokenOrNeverArrivesStartsNothing) {
    ScriptedItem& level = Service->Add();
    Open(SceneNames::MainMenu);
    Click("Best/Row");
    // The wait gives up somewhere between 29 and 31 seconds; the two looks on either side pin the
    // limit down.
    StepSeconds(29);
    EXPECT_TRUE(Sees("Waiting"));
    StepSeconds(2);
    EXPECT_FALSE(Sees("Waiting"));
    EXPECT_EQ(TextOf("Toast"), FrontEndTexts::LevelNotArrived) << "the player is told why nothing starts";

    Click("MainMenu/Editor");
    Choose(0);
    EXPECT_TRUE(Sees("Details/Downloading"));
    // Three bytes that are no level: the download counts as complete, and only reading it shows
    // that it cannot be played.
    Deliver(level, {1, 2, 3});
    Step(2);
    EXPECT_EQ(TextOf("Details/Goals"), FrontEndTexts::BrokenLevel);
    Click("Details/Play");
    level.Own->SendName("Ann");
    Settle();
    EXPECT_TRUE(Sees("Details/Play"));
    EXPECT_FALSE(Sees("Waiting"));
}

TEST_F(WorkshopBrowser, ThePreloaderWaitsForALevelsObjectsAndGivesUpOnAFailure) {
    // No item has the id 99. It is left out of the total, which is why the progress below reads "1
    // / 2", and the level does not wait for it for ever.
    Service->Add().Children = {2, 3, 99};
    ScriptedItem& quick = Service->Add(0, {"levelobject"});
    ScriptedItem& slow = Service->Add(0, {"levelobject"});
    const auto play = [] {
        // The level itself is handed over ready to play, so what is left to fetch is its objects.
        LevelLoader::LoadGame({.WorkshopId = 1, .SavedLevel = LevelFromSource("size 40")});
        Settle();
    };
    slow.SubscribeError = "no network";
    play();
    EXPECT_TRUE(Sees("Workshop/Levels"));

    // The same level is tried again after the failure, which must leave nothing behind that blocks
    // a second attempt.
    slow.SubscribeError.reset();
    play();
    quick.Fields.Installed = true;
    Step(2);
    EXPECT_EQ(TextOf("Fetching/Progress"), "1 / 2");
    slow.Fields.Installed = true;
    Step(3);
    Settle();
    EXPECT_TRUE(Game::Instantinated());
}

// Points the banner at a server on this machine through the environment, and starts the clock at
// 1000 so that the times in the lists can be small numbers.
class Promotions : public WorkshopBrowser {
public:
    Promotions() {
        setenv("BRANWICK_PROMO_HOST", Server.Url("").c_str(), 1);
        Clock::SetUnixTime(1000);
    }
    // The environment belongs to the whole process, so without this later tests would ask a server
    // that has gone.
    ~Promotions() override { unsetenv("BRANWICK_PROMO_HOST"); }

    LoopbackServer Server;
};

TEST_F(Promotions, LiveOnesRotateCountDownAndLeadTheBestLevels) {
    // Five levels for the three places of the card. The promoted 1 leads although it has been
    // played, the featured 2 follows, and 5 is the best rated of the rest, since 3 has stars. When
    // the promotion ends, 1 drops out and 4 moves up.
    Service->Add(0.1f).Own->Stars = 5;
    Service->Add(0.2f, {"level", "featured"});
    Service->Add(1).Own->Stars = 1;
    Service->Add(0.8f);
    Service->Add(0.9f);
    const auto picture = Bitmap::RasteriseSvg(Files::ReadText(Folders::Assets() / "icons/brand/Emblem.svg"), 240, 90);
    const auto png = picture->EncodePng();
    Server.Serve("/a.png", {png.begin(), png.end()});
    // At a time of 1000 "over" has just ended, as an entry is past once the clock reaches its
    // "exp", and "soon" has not begun. Neither may promote its level.
    Server.Serve("/promo/data.json", fmt::format(R"({{"main": [
        {{"id": "cup", "img": "{0}", "url": "https://example.org/cup", "exp": 91061, "countdown": true, "level": 1}},
        {{"id": "local", "img": "{0}", "url": "file:///bin/sh"}}, {{"id": "file", "img": "file:///etc/hostname"}},
        {{"id": "over", "exp": 1000, "level": 3}}, {{"id": "soon", "start": 999999, "level": 4}}]}})",
                                                 Server.Url("/a.png")));
    std::vector<std::string> opened;
    Links::Connect([&](const std::string& url) { return opened.push_back(url), true; });

    Open(SceneNames::MainMenu);
    ASSERT_TRUE(StepWhileWaitingFor([] { return Sees("Banner") && GetWidget("Banner/Picture").Get<Image>().Picture; }));
    Service->OnFinish.Raise();
    EXPECT_THAT(Listed("Best/List"), ElementsAre(1, 2, 5));
    // From 1000 to 91061 is 90061 seconds: one day of 86400, one hour of 3600, one minute and one
    // second.
    EXPECT_EQ(TextOf("Banner/Days") + " " + TextOf("Banner/Hours"), "1 01");
    LookAt("main_menu_workshop");

    // The first click opens the address of "cup". Forward turns to "local", whose address is a
    // file on this machine, and a click there must open nothing.
    for (const char* control : {"Picture", "Forward", "Picture", "Previous"})
        Click(std::string("Banner/") + control);
    EXPECT_THAT(opened, ElementsAre("https://example.org/cup"));
    EXPECT_EQ(StoreStandIn::Current().OfferedEvents.back().Name, "promo_click");

    Clock::SetUnixTime(91061);
    Step();
    EXPECT_EQ(TextOf("Banner/Days") + " " + TextOf("Banner/Seconds"), "0 00");
    ASSERT_TRUE(StepWhileWaitingFor([] { return LevelLoader::PromoLevels.empty(); }));
    EXPECT_THAT(Listed("Best/List"), ElementsAre(2, 5, 4));
}

TEST_F(Promotions, ACountdownWhoseLastSecondWentByUnseenStopsAtNothingAndAsksAgain) {
    Server.Serve("/promo/data.json",
                 fmt::format(R"({{"main": [{{"id": "cup", "img": "{}", "exp": 1100, "countdown": true}}]}})",
                             Server.Url("/a.png")));
    Open(SceneNames::MainMenu);
    ASSERT_TRUE(StepWhileWaitingFor([] { return Sees("Banner/Days"); }));
    // A frame long enough, or another entry's turn, steps over the last second.
    Clock::SetUnixTime(1103);
    Step();
    // The clock stands three seconds past the end at 1100. The remainder of -3 is shown as nothing
    // left, not as a negative time.
    EXPECT_EQ(TextOf("Banner/Days") + " " + TextOf("Banner/Hours") + ":" + TextOf("Banner/Seconds"), "0 00:00");
    EXPECT_TRUE(StepWhileWaitingFor([&] { return Server.Requests("/promo/data.json").size() == 2; }));
}

// A list may name pictures anywhere and by the thousand; only a few are fetched, and only from the banner's server.
TEST_F(Promotions, PicturesComeOnlyFromTheBannersServerAndForAFewEntries) {
    LoopbackServer elsewhere;
    elsewhere.Serve("/a.png", "picture");
    Server.Serve("/a.png", "picture");
    // Put first in the list, so that its picture would be among the few fetched if the limit on
    // their number were the sole rule.
    std::string entries = fmt::format(R"({{"id": "away", "img": "{}", "level": 77}})", elsewhere.Url("/a.png"));
    for (int entry = 0; entry < 2000; ++entry)
        entries += fmt::format(R"(,{{"id": "e{}", "img": "{}"}})", entry, Server.Url("/a.png"));
    Server.Serve("/promo/data.json", R"({"main": [)" + entries + "]}");

    Open(SceneNames::MainMenu);
    ASSERT_TRUE(StepWhileWaitingFor([&] { return Server.Requests("/a.png").size() == 10; }));
    // The wait above ends as soon as the tenth request is in; these frames give an eleventh the
    // chance to show itself.
    for (int frame = 0; frame < 30; ++frame)
        Step();
    EXPECT_EQ(Server.Requests("/a.png").size(), 10U);
    EXPECT_THAT(elsewhere.Requests("/a.png"), IsEmpty());
    EXPECT_EQ(GetWidget("Banner/Pages").Children().size(), 10U);
    EXPECT_TRUE(WasLogged("The promotions away are left out"));
    // Its picture is not shown, but the level it promotes still is.
    EXPECT_THAT(LevelLoader::PromoLevels, ElementsAre(77));
}

TEST_F(Promotions, AnUnusableListHidesTheBannerForTheRun) {
    Server.Serve("/promo/data.json", R"({"main": [{"exp": "never"}]})");
    Open(SceneNames::MainMenu);
    ASSERT_TRUE(StepWhileWaitingFor([&] { return WasLogged("The promotions"); }));
    // A new visit to the menu would be the occasion to ask again. The count of one request shows
    // that the failure is remembered beyond the scene.
    Open(SceneNames::MainMenu);
    EXPECT_FALSE(Sees("Banner"));
    EXPECT_EQ(Server.Requests("/promo/data.json").size(), 1u);
}

TEST_F(Promotions, AnAnswerWithoutAListIsPassedOverInSilenceAndNotAskedForAgain) {
    Server.Serve("/promo/data.json", R"({"promotions": []})");
    Open(SceneNames::MainMenu);
    // An answer passed over in silence logs nothing to wait for, so the wait is for the request,
    // and settling then gives the answer time to be read.
    ASSERT_TRUE(StepWhileWaitingFor([&] { return Server.Requests("/promo/data.json").size() == 1; }));
    Settle();
    Open(SceneNames::MainMenu);
    EXPECT_FALSE(Sees("Banner"));
    EXPECT_FALSE(WasLogged("The promotions"));
    EXPECT_EQ(Server.Requests("/promo/data.json").size(), 1u);
}

}
}
