#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

// Another player's file names reach the log as they are; the terminal that shows it must not obey what they hold.
TEST(LogTest, ShowsControlCharactersEscapedOnTheTerminal) {
    const struct {
        std::string_view Logged;
        std::string_view Shown;
    } cases[] = {
        {"\x1b]0;owned\x07title.obj", "\\x1b]0;owned\\x07title.obj"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"two\nlines\r", "two\\nlines\\r"},
        {"\xc2\x9b"
         "2J and \x9b"
         "2J",
         "\\u009b2J and \\x9b2J"},
        {"tab\tdel\x7f", "tab\tdel\\x7f"},
        {"车站 café ✓", "车站 café ✓"},
        {"cut \xe8\xbd", "cut \\xe8\\xbd"},
    };
    for (const auto& [logged, shown] : cases) {
        testing::internal::CaptureStderr();
        Log::Warning("{}", logged);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(printed.ends_with(fmt::format("warning: {}\n", shown))) << printed;
    }
}

}
}
