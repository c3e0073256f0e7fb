// Another copy of the game on the same data folder, in a copy of the test's process: it takes the folder's lock and
// holds it until it is let go, and may write the preferences last, as a copy that quits does.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "support/ChildProcess.h"

namespace Branwick {

class OtherCopyOfTheGame {
public:
    /// Returns once the copy holds the folder, or has ended without it.
    explicit OtherCopyOfTheGame(std::string writtenLast = {})
        : _copy([writtenLast = std::move(writtenLast)]() -> std::string {
              if (!DataFolderLock::Held())
                  return "not held";
              Files::Write(Folder() / "holding", "");
              while (!Files::Exists(Folder() / "let go"))
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              if (!writtenLast.empty())
                  Files::Write(Folder() / "preferences.json", writtenLast);
              return "held";
          }) {
        while (!Files::Exists(Folder() / "holding") && !_copy.HasEnded())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    /// Lets the copy end, and says whether it held the folder until then.
    bool LetGo() {
        Files::Write(Folder() / "let go", "");
        return _copy.Said() == "held";
    }

private:
    static std::filesystem::path Folder() { return Folders::Data(); }

    ChildProcess _copy;
};

}
