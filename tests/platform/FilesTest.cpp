#include "platform/io/Files.h"

#include "platform/io/Bundle.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/Links.h"
#include "platform/io/Preferences.h"
#include "support/ChildProcess.h"
#include "support/OtherCopyOfTheGame.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace Branwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using FilesTest = RuntimeTest;

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoDraftEvenWhenItFails) {
    const fs::path folder = TempFolder() / "new" / "folder";
    Files::Write(folder / "a.txt", "a long first text");
    Files::Write(folder / "a.txt", "short");
    fs::create_directory(folder / "taken");

    EXPECT_THROW(Files::Write(folder / "taken", "text"), FileError);
    EXPECT_EQ(Files::ReadText(folder / "a.txt"), "short");
    EXPECT_THAT(Files::List(folder), ElementsAre(folder / "a.txt"));
}

// Under a limit on the size of files, a write fails as on a full disk rather than ending the process.
TEST_F(FilesTest, AWritePastTheLimitOnAFilesSizeFailsAndTheProcessGoesOn) {
    const fs::path file = TempFolder() / "large.txt";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Files::Write(file, std::string(8192, 'x'));
            _exit(1);
        } catch (const FileError&) {
            _exit(0);
        }
    }
    int status = -1;
    waitpid(writer, &status, 0);
    const std::string outcome = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "refused" : "written";
    EXPECT_EQ(outcome, "refused");
    EXPECT_FALSE(Files::Exists(file));
}

// Below a root that others share, no link may lead a read or a write elsewhere; the root's own link is the player's.
TEST_F(FilesTest, BelowARootNoLinkIsFollowed) {
    const fs::path outside = TempFolder() / "outside", root = TempFolder() / "shared", chosen = TempFolder() / "chosen";
    Files::Write(outside / "mine.txt", "the player's own");
    Files::Write(root / "real" / "file.txt", "shared");
    fs::create_directory_symlink(outside, root / "linked");
    fs::create_symlink(outside / "mine.txt", root / "real" / "link.txt");
    fs::create_directory_symlink(root, chosen);

    Files::WriteBelow(chosen, "real/new/made.txt", "made");
    EXPECT_EQ(Files::ReadTextBelow(chosen, "real/new/made.txt", 100), "made");
    EXPECT_EQ(Files::ReadTextBelow(root, "real/file.txt", 100), "shared");
    EXPECT_THROW(Files::ReadTextBelow(root, "real/file.txt", 3), FileError);
    for (const char* path : {"linked/mine.txt", "real/../linked/mine.txt", "../outside/mine.txt", "/etc/hostname",
                             "linked/new/made.txt", "real/"}) {
        EXPECT_THROW(Files::ReadTextBelow(root, path, 100), FileError) << path;
        EXPECT_THROW(Files::WriteBelow(root, path, "replaced"), FileError) << path;
        EXPECT_THROW(Files::Below(root, path), FileError) << path;
    }
    // A link in the file's place is read as no file, and replaced by the file written.
    EXPECT_THROW(Files::ReadTextBelow(root, "real/link.txt", 100), FileError);
    EXPECT_THROW(Files::Below(root, "real/link.txt"), FileError);
    Files::WriteBelow(root, "real/link.txt", "replaced");
    EXPECT_FALSE(fs::is_symlink(root / "real/link.txt"));
    EXPECT_EQ(Files::ReadText(outside / "mine.txt"), "the player's own");
    EXPECT_THAT(Files::ListRecursively(outside), ElementsAre(outside / "mine.txt"));
    EXPECT_EQ(Files::Below(root, "real/file.txt"), root / "real/file.txt");
}

TEST_F(FilesTest, ReadRefusesWhatIsMissingOversizedOrNoFile) {
    Files::Write(TempFolder() / "five", "12345");
    EXPECT_EQ(Files::ReadBytes(TempFolder() / "five", 5).size(), 5U);
    EXPECT_THROW(Files::ReadBytes(TempFolder() / "five", 4), FileError);
    EXPECT_THROW(Files::ReadBytes(TempFolder() / "missing"), FileError);
    EXPECT_THROW(Files::ReadBytes(TempFolder()), FileError);
}

TEST_F(FilesTest, BundleKeepsOrderAndNoticesDamage) {
    const fs::path path = TempFolder() / "bundle";
    Bundle::Write(path, {{"z", {'m', 'a', 'r', 'k'}}, {"a", {}}});
    {
        const Bundle bundle(path);
        EXPECT_THAT(bundle.AssetNames(), ElementsAre("z", "a"));
        EXPECT_EQ(bundle.ReadText("z"), "mark");
        EXPECT_EQ(bundle.ReadText("a"), "");
        EXPECT_THROW(bundle.ReadText("b"), FileError);
    }

    std::string bytes = Files::ReadText(path);
    bytes.at(bytes.find("mark")) = 'p';
    Files::Write(path, bytes);
    EXPECT_THROW(Bundle(path).ReadText("z"), FileError);
    Files::Write(path, bytes.substr(0, 20));
    EXPECT_THROW(Bundle{path}, FileError);
}

using PreferencesTest = RuntimeTest;

TEST_F(PreferencesTest, KeepValuesAndTheirKindsOverAShutdown) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1F);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("nan", std::nanf(""));
    Preferences::SetString("文字", "\"关卡\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Runtime::Shutdown();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_EQ(Preferences::GetString("文字"), "\"关卡\"\n");
    EXPECT_FALSE(Preferences::Has("gone") || Preferences::Has("nan"));
}

TEST_F(PreferencesTest, SetEveryDamagedFileAsideAndTellOfAFreshStart) {
    const fs::path file = Folders::Data() / "preferences.json";
    for (const char* damaged : {R"({"ints":{"a":1)", R"({"ints":{"a":"one"}})"}) {
        Files::Write(file, damaged);
        EXPECT_FALSE(Preferences::Has("a"));
        Preferences::SetInt("b", 2);
        Preferences::Close();
    }
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), R"({"ints":{"a":1)");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-2"), R"({"ints":{"a":"one"}})");
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    EXPECT_EQ(Preferences::TakeStartedAfresh(), file.string() + ".damaged-1") << "only the first started afresh";
    EXPECT_EQ(Preferences::TakeStartedAfresh(), std::nullopt);
}

// A section written by a later version, or one of the wrong kind, used to cost the player the whole file.
TEST_F(PreferencesTest, KeepEverySectionThatReadsWellAndCarryUnknownOnesThrough) {
    const fs::path file = Folders::Data() / "preferences.json";
    const std::string later =
        R"({"ints":{"level":7},"floats":[1.5],"later":{"cloud":[1,{"x":"y"}]},"strings":{"id":"p"}})";
    Files::Write(file, later);
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetString("id"), "p");
    Preferences::SetInt("level", 8);
    Preferences::Close();

    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"level":8},"floats":{},"strings":{"id":"p"},)"
                                     R"("later":{"cloud":[1,{"x":"y"}]}})");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), later) << "the section of the wrong kind is kept aside";
    EXPECT_EQ(Preferences::TakeStartedAfresh(), std::nullopt);
}

// A single number out of range used to set the whole file aside, so the player met the game as a newcomer.
TEST_F(PreferencesTest, KeepTheEntriesOfTheRightKindAndTheFileAsItWas) {
    const fs::path file = Folders::Data() / "preferences.json";
    const std::string wrong =
        R"({"ints":{"level":7,"big":1099511627776,"word":"x"},"floats":{"volume":"loud"},"strings":{"name":"x"}})";
    Files::Write(file, wrong);
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(Preferences::GetInt("level"), 7);
        EXPECT_EQ(Preferences::GetString("name"), "x");
        EXPECT_FALSE(Preferences::Has("big") || Preferences::Has("word") || Preferences::Has("volume"));
        Preferences::Close();
    }
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), wrong);
    EXPECT_FALSE(Files::Exists(file.string() + ".damaged-2")) << "the file was written without the wrong entries";
}

// A byte that is no UTF-8, or a section of a later version nested past the reader's depth, used to cost the player
// the whole file. Now only the bad part is lost, and the file as it was is kept aside.
TEST_F(PreferencesTest, LoseOnlyTheBadBytesOrTheSectionNestedTooDeeply) {
    const fs::path file = Folders::Data() / "preferences.json";
    const std::string deep = std::string(Json::MaxDepth * 4, '[') + std::string(Json::MaxDepth * 4, ']');
    const std::string emptySections = R"({"ints":{"level":7},"floats":{},"strings":{})";
    const struct {
        std::string Stored, Saved;
    } cases[] = {
        {"{\"ints\":{\"level\":7},\"strings\":{\"name\":\"a\xFF\xC0\xAF\xED\xA0\x80"
         "b\"}}",
         R"({"ints":{"level":7},"floats":{},"strings":{"name":"a\ufffd\ufffd\ufffd\ufffd\ufffd\ufffdb"}})"},
        {"{\"ints\":{\"level\":7},\"later\":{\"x\":\"\xE8\xBD\"}}",
         emptySections + ",\"later\":{\"x\":\"\uFFFD\uFFFD\"}}"},
        {R"({"ints":{"level":7},"later":)" + deep + R"(,"kept":{"a":[1]}})", emptySections + R"(,"kept":{"a":[1]}})"},
        {R"({"ints":{"level":7,"deep":)" + deep + "}}", emptySections + "}"},
    };
    for (const auto& [stored, saved] : cases) {
        SCOPED_TRACE(saved);
        Files::Write(file, stored);
        EXPECT_EQ(Preferences::GetInt("level"), 7);
        Preferences::Close();

        EXPECT_EQ(Files::ReadText(file), saved);
        EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), stored);
        EXPECT_EQ(Preferences::TakeStartedAfresh(), std::nullopt);
        fs::remove(file.string() + ".damaged-1");
    }
    Files::Write(file, cases[0].Stored);
    EXPECT_EQ(Preferences::GetString("name"), "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb");
}

// An empty file has lost nothing, so the player is not told that it was damaged.
TEST_F(PreferencesTest, TakeAnEmptyFileForNone) {
    const fs::path file = Folders::Data() / "preferences.json";
    for (const char* empty : {"", " \n\t\r\n"}) {
        Files::Write(file, empty);
        EXPECT_FALSE(Preferences::Has("a"));
        Preferences::SetInt("a", 1);
        Preferences::Close();
        EXPECT_EQ(Files::ReadText(file), R"({"ints":{"a":1},"floats":{},"strings":{}})");
        Preferences::Delete("a");
        Preferences::Close();
    }
    EXPECT_EQ(Preferences::TakeStartedAfresh(), std::nullopt);
    EXPECT_THAT(Files::List(Folders::Data()), ElementsAre(Folders::Data() / "in-use.lock", file));
}

TEST_F(PreferencesTest, ReportAFailedSaveOnceUnlessAWinIsAtStake) {
    const fs::path file = Folders::Data() / "preferences.json";
    int told = 0;
    const Subscription telling = Preferences::SavesFailed.Subscribe([&] { ++told; });
    Preferences::SetInt("a", 1);
    fs::create_directory(file);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Preferences::SaveOrTell());
    EXPECT_EQ(told, 2);

    fs::remove(file);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(file));
}

// What a frame changes reaches the disk at its end, in one write, so that the values that belong together are never
// found apart after the game was killed.
TEST_F(PreferencesTest, WriteWhatAFrameChangedAtItsEnd) {
    const fs::path file = Folders::Data() / "preferences.json";
    Preferences::SetInt("s1/0", 95);
    Preferences::SetInt("s1/0F", 1200);
    EXPECT_FALSE(Files::Exists(file));
    Step();
    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"s1/0":95,"s1/0F":1200},"floats":{},"strings":{}})");
}

/// A file with one entry that cannot be read, long enough that a copy of it does not fit under the limit.
constexpr std::size_t FullDiskBytes = 2048;

std::string PartlyDamaged() {
    return R"({"ints":{"progress":3,"bad":"x"},"strings":{"pad":")" + std::string(FullDiskBytes, 'p') + R"("}})";
}

// On a full disk the copy of the damaged file used to be left empty, and the file was never written again.
TEST_F(PreferencesTest, SetADamagedFileAsideOnceTheFullDiskHasRoom) {
    const fs::path file = Folders::Data() / "preferences.json";
    Files::Write(file, PartlyDamaged());
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{FullDiskBytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_EQ(Preferences::GetInt("progress"), 3);
    const bool savedWhileFull = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(savedWhileFull);
    EXPECT_THAT(Files::List(Folders::Data()), ElementsAre(Folders::Data() / "in-use.lock", file))
        << "neither a copy cut short nor a draft is left";
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), PartlyDamaged());
    EXPECT_THAT(Files::ReadText(file), testing::StartsWith(R"({"ints":{"progress":3},)"));
}

// Root may write into a folder whatever its mode says, so the folder is made read-only by a mount of its own, in a
// copy of the process with a view of the mounts of its own.
TEST_F(PreferencesTest, SetAnUnreadableFileAsideOnceTheReadOnlyFolderIsWritable) {
    const fs::path folder = Folders::Data(), file = folder / "preferences.json";
    Files::Write(file, "{\"ints\":");
    const std::string outcome =
        ChildProcess([&]() -> std::string {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return "no mounts";
            Preferences::SetInt("won", 1);
            const bool savedReadOnly = Preferences::Save();
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr);
            return fmt::format("{} {}", savedReadOnly, Preferences::Save());
        }).Said();
    if (outcome == "no mounts")
        GTEST_SKIP() << "this machine lets no process make a folder read-only";
    EXPECT_EQ(outcome, "false true");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), "{\"ints\":");
    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"won":1},"floats":{},"strings":{}})");
}

// Drafts of writes that a kill cut short, and copies of damaged files beyond the newest few, are gone at the start.
TEST_F(PreferencesTest, RemoveTheLeftoversOfEarlierRuns) {
    const fs::path folder = Folders::Data(), file = folder / "preferences.json";
    for (int number = 1; number <= 5; ++number)
        Files::Write(fmt::format("{}.damaged-{}", file.string(), number), "old");
    const fs::path drafts[] = {folder / ".draft-41", folder / "levels" / ".draft-7"};
    for (const fs::path& draft : drafts)
        Files::Write(draft, "{\"ints\":{\"a");
    Files::Write(folder / "levels" / "mine.draft-1", "a level");
    Files::Write(file, "damaged");

    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_THAT(Files::ListRecursively(folder, "1"), ElementsAre(folder / "levels" / "mine.draft-1"));
    EXPECT_THAT(Files::List(folder, "damaged-4"), testing::SizeIs(1));
    EXPECT_THAT(Files::List(folder), testing::SizeIs(4)) << "the lock and the newest three copies";
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-6"), "damaged");
}

// A second copy of the game that wrote its own picture of the progress would undo the first one's win.
TEST_F(PreferencesTest, ASecondCopyOfTheGameWritesNothing) {
    const fs::path folder = Folders::Data(), file = folder / "preferences.json";
    Files::Write(file, R"({"ints":{"won":1}})");
    OtherCopyOfTheGame first;

    int told = 0;
    const Subscription telling = Preferences::SavesFailed.Subscribe([&] { ++told; });
    EXPECT_EQ(Preferences::GetInt("won"), 1);
    Preferences::SetInt("won", 0);
    EXPECT_FALSE(DataFolderLock::Held());
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::SaveOrTell());
    EXPECT_EQ(told, 1) << "only what the player must not lose unawares tells them";
    Preferences::Close();
    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"won":1}})");

    EXPECT_TRUE(first.LetGo());
}

// Two copies that started while the folder could not be locked both went on writing once one of them had the lock.
TEST_F(PreferencesTest, ACopyThatLosesTheFolderToAnotherStopsWriting) {
    const fs::path folder = Folders::Data(), file = folder / "preferences.json";
    // A lock that cannot be opened stands for a folder in which none can be made, such as a read-only one.
    fs::create_directory_symlink(folder / "nowhere", folder / "in-use.lock");
    ASSERT_TRUE(DataFolderLock::Held());
    Preferences::SetInt("won", 1);
    ASSERT_TRUE(Preferences::Save());
    fs::remove(folder / "in-use.lock");

    OtherCopyOfTheGame other;

    int told = 0;
    const Subscription telling = Preferences::SavesFailed.Subscribe([&] { ++told; });
    Preferences::SetInt("won", 0);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(DataFolderLock::Held());
    EXPECT_EQ(told, 1);
    Preferences::Close();
    EXPECT_EQ(Files::ReadText(file), R"({"ints":{"won":1},"floats":{},"strings":{}})");

    EXPECT_TRUE(other.LetGo());
}

using LinksTest = RuntimeTest;

TEST_F(LinksTest, OpenOnlyWebAddressesAndTheSchemeAskedFor) {
    std::vector<std::string> opened;
    Links::Connect([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)//http://a", "-x http://a", "://a", "/bin/sh",
                            "http://a b", "http://a\n", "shop://page", "http://a.test/?q=1&r=2", "HTTPS://a.test"})
        Links::Open(url);
    Links::Open("shop://page", "shop");
    Links::Open("ftp://a.test", "shop");

    EXPECT_THAT(opened, ElementsAre("http://a.test/?q=1&r=2", "HTTPS://a.test", "shop://page"));
}

}  // namespace
}  // namespace Branwick
