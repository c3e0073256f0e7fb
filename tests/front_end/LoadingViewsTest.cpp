/*
 * Attaches the loading notification to two labels and checks their texts as the loader reports
 * progress and then an error, once for a first run and once with resources already loaded.
 */
#include "front_end/start_up/LoadingViews.h"

#include <tuple>

#include "front_end/FrontEndTexts.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Layout.h"
#include "scene/loading/SceneLoader.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using LoadingViewsTest = RuntimeTest;

TEST_F(LoadingViewsTest, TheFirstRunCountsWholeKilobytesAndALaterOneOnlySaysItIsLoading) {
    for (const auto& [resourcesLoaded, state, progress] :
         {std::tuple{0, FrontEndTexts::Downloading, "1KB / 2KB"}, {1, FrontEndTexts::Loading, ""}}) {
        Preferences::SetInt(LoaderNotification::ResourcesLoadedKey, resourcesLoaded);
        const Layout canvas = Layout::NewCanvas("Canvas");
        const Layout stateLine = canvas.Text("State"), progressLine = canvas.Text("Kilobytes");
        canvas.Attach<LoaderNotification>(stateLine, progressLine);
        Step();

        SceneLoader& loader = SceneLoader::Instance();
        // Sizes are cut down to whole units of 1024 bytes: 1536 is 1.5 and gives 1KB, 3000 is
        // about 2.93 and gives 2KB.
        loader.DownloadedSize = 1536;
        loader.DownloadSize = 3000;
        loader.SetDownloadPercent(0.512f);
        EXPECT_EQ(stateLine.Get<Label>().Text(), state);
        EXPECT_EQ(progressLine.Get<Label>().Text(), progress);

        // No frame passes before the checks, so the labels must change during the call.
        loader.ErrorHandler.Raise();
        EXPECT_EQ(stateLine.Get<Label>().Text(), FrontEndTexts::LoadFailed);
        EXPECT_EQ(progressLine.Get<Label>().Text(), "");
        canvas.Object().Destroy();
        Step();
    }
}

}
}
