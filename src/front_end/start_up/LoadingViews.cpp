/*
 * Shows a load in two independent ways: LoaderNotification changes its labels on events of the
 * scene and level loaders, while SceneLoaderProgressView fills its slider by the clock.
 */
#include "front_end/start_up/LoadingViews.h"

#include <fmt/format.h>

#include "front_end/FrontEndTexts.h"
#include "localisation/Locale.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/Preferences.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneLoader.h"

namespace Branwick::inline Menu {
namespace {

constexpr int Kilobyte = 1024;
constexpr float ShortestFill = 10;

}

void LoaderNotification::OnStart() {
    SceneLoader& loader = SceneLoader::Instance();
    loader.DownloadProgressChangeHandler.Subscribe(*this, [this](float) { OnDownloadSizeGetted(); });
    loader.ErrorHandler.Subscribe(*this, [this] { OnDownloadFailed(); });
    LevelLoader::LevelDidNotOpen.Subscribe(*this, [this] {
        _textLabel->SetText(std::string(Locale::LevelNotOpened()));
        _textProgress->SetText("");
    });
    // Read once, so a preference that is set during this load changes nothing here until the next.
    _isDownloaded = Preferences::GetInt(ResourcesLoadedKey) == 1;
    _textLabel->SetText(_isDownloaded ? FrontEndTexts::Loading : FrontEndTexts::Downloading);
}

void LoaderNotification::OnDownloadSizeGetted() {
    const SceneLoader& loader = SceneLoader::Instance();
    if (!_isDownloaded)
        _textProgress->SetText(
            fmt::format("{}KB / {}KB", loader.DownloadedSize / Kilobyte, loader.DownloadSize / Kilobyte));
}

void LoaderNotification::OnDownloadFailed() {
    _textLabel->SetText(FrontEndTexts::LoadFailed);
    _textProgress->SetText("");
}

Routine SceneLoaderProgressView::FakeLoader() {
    while (_slider->Value() < 1) {
        co_await NextFrame();
        // Each frame adds its share of a fill that would last 10 to 20 seconds, drawn afresh: a
        // frame of 0.02 s adds between 0.001 and 0.002.
        OnProgressChanged(_slider->Value() + Clock::Delta() / (Random::Range(1.f, 2.f) * ShortestFill));
    }
}

}
