// What the player sees of a load: a line of text, and a bar.
#pragma once

#include <string_view>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Slider.h"

namespace Branwick::inline Menu {

/// Tells the first run's download from a plain load, and counts its kilobytes.
class LoaderNotification final : public Component {
public:
    /// The preference that the main menu sets to 1.
    static constexpr std::string_view ResourcesLoadedKey = "ResourcesLoaded";

    LoaderNotification(Handle<Label> state, Handle<Label> progress) : _textLabel(state), _textProgress(progress) {}

private:
    void OnStart() override;
    void OnDownloadSizeGetted();
    void OnDownloadFailed();

    Handle<Label> _textLabel, _textProgress;
    bool _isDownloaded = false;
};

/// Fills the slider of its object on a timer of its own, whatever the load does.
class SceneLoaderProgressView final : public Component {
public:
    void OnProgressChanged(float progress) { _slider->SetValue(progress); }

private:
    void OnWake() override { _slider = Object().Get<Slider>(); }
    void OnStart() override { StartRoutine(FakeLoader()); }
    Routine FakeLoader();

    Handle<Slider> _slider;
};

}
