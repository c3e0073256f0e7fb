// A save that is cut short leaves the old data or the new, whole.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game_state/files/ModelSerializer.h"
#include "game_state/model/BWModel.h"
#include "platform/core/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class InterruptedSave : public RuntimeTest {
public:
    void Save(char version) const {
        ModelSerializer::Save(*_level, File);
        Preferences::SetString("progress", std::string(ProgressSize, version));
        // Closing drops what is held in memory, so the next GetString reads the file again.
        Preferences::Close();
    }

    void ExpectWhole() const {
        EXPECT_NO_THROW(ModelSerializer::Load(File));
        const std::string progress = Preferences::GetString("progress");
        Preferences::Close();
        // The size is asserted first because progress[0] needs a character. A second letter in the
        // text would betray a mix of two saves.
        ASSERT_EQ(progress.size(), ProgressSize);
        EXPECT_EQ(progress.find_first_not_of(progress[0]), std::string::npos);
    }

    const std::filesystem::path File = TempFolder() / "level";

private:
    static constexpr size_t ProgressSize = 100'000;
    std::unique_ptr<BWModel> _level = ModelSerializer::Create("Level", "bridge");
};

TEST_F(InterruptedSave, ByTheDeathOfTheProcess) {
    Save('a');
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const pid_t saver = fork();
        // Must stop here on failure: kill with a pid of -1 would signal every process that this
        // one may signal.
        ASSERT_GE(saver, 0);
        // The child never leaves this loop, so it cannot run on into the checks. The parent waits
        // for its end before reading the files.
        if (saver == 0)
            for (int count = 0;; ++count)
                Save(static_cast<char>('a' + count % 26));
        usleep(Random::Range(0, 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ExpectWhole();
    }
}

TEST_F(InterruptedSave, ByAFullDisk) {
    Save('a');
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, so it can be raised again. SIGXFSZ would end the process at a
    // write past 100 bytes; ignored, it lets the write fail with an error.
    const rlimit full{.rlim_cur = 100, .rlim_max = before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);

    bool refused = false;
    try {
        Save('b');
    } catch (const FileError&) {
        refused = true;
    }
    Preferences::SetString("progress", std::string(1000, 'b'));
    const bool saved = Preferences::Save();
    Preferences::Close();

    // Restored before the expectations, since the limit would also hit a report file of the test
    // runner.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(saved);
    ExpectWhole();
}

}
}
