/*
 * Checks the lookup of texts by key and the component that keeps a label in step with its key,
 * parameters and locale.
 */
#include "scene/canvas/Localized.h"

#include "localisation/Locale.h"
#include "platform/ui/Layout.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using LocalizedTest = RuntimeTest;

TEST_F(LocalizedTest, AKeyGivesItsTextOrElseItself) {
    EXPECT_EQ(Localized::Localize("MapBy", {"Vale", 7}), "Vale <color=#80808080>作者：7</color>");
    EXPECT_EQ(Localized::Localize("MapBy"), Locale::MapBy());
    // A parameter the text has no place for changes nothing.
    EXPECT_EQ(Localized::Localize("Tutor0_1", {1}), Locale::Text("Tutor0_1"));
    EXPECT_EQ(Localized::Localize(""), "");
    // An unknown key comes back as it is, with its placeholder unfilled, and is logged.
    EXPECT_EQ(Localized::Localize("victory {0}", {1}), "victory {0}");
    EXPECT_TRUE(WasLogged("<victory {0}> is not localized TWICE."));
}

TEST_F(LocalizedTest, ALabelTakesItsOwnTextForItsKeyAndKeepsIt) {
    const Layout text = Layout::NewCanvas("Canvas").Text("Text", "MapBy");
    Label& label = text.Get<Label>();
    Localized& localized = text.Attach<Localized>();
    EXPECT_EQ(label.Text(), Locale::MapBy());
    localized.SetParameters({"a", "b"});
    EXPECT_EQ(label.Text(), "a <color=#80808080>作者：b</color>");

    localized.SetKey("Victory");
    // While disabled the component ignores the locale change, so the stale text stays until
    // enabling writes it afresh.
    label.SetText("stale");
    localized.SetEnabled(false);
    Localized::FireLocaleChanged();
    EXPECT_EQ(label.Text(), "stale");
    localized.SetEnabled(true);
    EXPECT_EQ(label.Text(), Locale::Victory());
}

}
}
