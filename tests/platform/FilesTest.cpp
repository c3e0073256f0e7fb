#include "platform/io/Files.h"

#include "platform/io/Bundle.h"
#include "platform/io/Folders.h"
#include "platform/io/Links.h"
#include "platform/io/Preferences.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST_F(PreferencesTest, SetEveryDamagedFileAside) {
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

TEST_F(PreferencesTest, ReportAFailedSaveAndTryAgain) {
    const fs::path file = Folders::Data() / "preferences.json";
    Preferences::SetInt("a", 1);
    fs::create_directory(file);
    EXPECT_FALSE(Preferences::Save());

    fs::remove(file);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(file));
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
