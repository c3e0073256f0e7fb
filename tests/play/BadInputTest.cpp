/*
 * Feeds each file of the fuzz corpus to the input of its kind, which must refuse exactly those
 * whose names start with "refused".
 */
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "support/RuntimeTest.h"
#include "support/front_end/UntrustedInput.h"

namespace Branwick {
namespace {

using BadInput = RuntimeTest;

TEST_F(BadInput, TheFuzzCorpusIsReadOrRefusedWithoutAnError) {
    for (const UntrustedInput& input : UntrustedInput::All()) {
        const auto files = Files::List(Folders::Assets().parent_path() / "fuzz" / "corpus" / input.Kind);
        // With an empty folder the loop below would pass without testing anything.
        EXPECT_FALSE(files.empty()) << input.Kind;
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            EXPECT_EQ(input.Feed(Files::ReadText(file)), !file.filename().string().starts_with("refused"));
            Runtime::Shutdown();
        }
    }
}

}
}
