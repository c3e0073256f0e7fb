#include "platform/io/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "platform/io/Files.h"

namespace Branwick {
namespace {

using namespace std::chrono_literals;

TEST(SandboxTest, ReturnsTheAnswerOrRefusesWithTheReasonWhateverTheWorkDoes) {
    const struct {
        const char* Case;
        std::function<std::string()> Work;
        const char* Refusal;
    } cases[] = {
        {"answers", [] { return std::string("an\0swer", 7); }, nullptr},
        {"refuses", []() -> std::string { throw FileError("model.obj: no"); }, "model.obj: no"},
        {"throws", []() -> std::string { throw std::out_of_range("index"); }, "its reader failed: index"},
        {"crashes",
         []() -> std::string {
             std::raise(SIGSEGV);
             return "";
         },
         "its reader crashed"},
        {"never ends",
         []() -> std::string {
             for (;;)
                 asm volatile("");
         },
         "its reader took longer than 0.2 seconds"},
    };
    for (const auto& [name, work, refusal] : cases) {
        SCOPED_TRACE(name);
        try {
            EXPECT_EQ(Sandbox::Run(work, 200ms, 64U << 20), std::string("an\0swer", 7));
            EXPECT_FALSE(refusal);
        } catch (const FileError& error) {
            ASSERT_TRUE(refusal) << error.what();
            EXPECT_TRUE(std::string_view(error.what()).starts_with(refusal)) << error.what();
        }
    }
}

}  // namespace
}  // namespace Branwick
