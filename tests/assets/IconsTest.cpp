/*
 * Checks that the members of three enumerations have icon files, and that the SVG text of the
 * icons holds none of a list of elements. Neither test draws anything.
 */
#include "game_state/model/GeneralEnums.h"
#include "game_state/parameters/ResourceType.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

// The file is looked up by the member's name as declared, so renaming a member means renaming its
// icon.
template <class Enum>
void ExpectAnIconForEach(std::string_view group) {
    for (const auto& member : EnumMembers<Enum>())
        EXPECT_TRUE(Files::Exists(Folders::Assets() / "icons" / group / fmt::format("{}.svg", member.Name)))
            << member.Name;
}

TEST(Icons, EveryResourceMarkerAndChallengeHasOne) {
    ExpectAnIconForEach<ResourceType>("resources");
    ExpectAnIconForEach<SpecialResourceType>("resources");
    ExpectAnIconForEach<ChallengeType>("challenges");
}

// The rasteriser skips what it does not know without a word, which would leave holes in an icon.
TEST(Icons, UseOnlyWhatTheRasteriserDraws) {
    const auto icons = Files::ListRecursively(Folders::Assets() / "icons", ".svg");
    // An empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(icons.empty());
    for (const auto& icon : icons) {
        const std::string text = Files::ReadText(icon);
        // The tags are left open so that they match with or without attributes.
        for (const char* unknown : {"<text", "<use", "<mask", "<clipPath", "<filter", "<style", "<image"})
            EXPECT_EQ(text.find(unknown), text.npos) << icon << " holds " << unknown;
    }
}

}  // namespace
}  // namespace Branwick
