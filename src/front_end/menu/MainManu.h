// The main menu: puts the stored settings in force, tidies the stored data, and opens campaigns, settings and workshop.
#pragma once

#include <string>
#include <vector>

#include "localisation/Locale.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "scene/templates/SoundPrefabs.h"

namespace Branwick::inline Menu {

class MainManu final : public Component {
public:
    struct DlcInfo {
        /// What is shown while the campaign is available, and otherwise.
        Handle<SceneObject> Enabled, Disabled;
        std::string Name;
    };

    struct Parts {
        Handle<Label> VersionLabel;
        std::vector<Handle<SceneObject>> EditorButton;
        Handle<SceneObject> SettingsParent;
        Handle<Canvas> Scaler;
        Handle<SoundPlayer> AudioSource;
        /// The workshop browser: activating it opens it.
        Handle<SceneObject> Workshop;
        std::vector<DlcInfo> Campaigns;
    };

    /// Filled by the layout before the menu wakes.
    Parts View;

    static Locale::Locales GetDefaultLocale() { return Locale::Current; }

    void OnGameClick(const std::string& dlcName);
    void OnSettingsClick();
    void OnEditorClick() const;
    void OnExitClick();
    void OnInfoClick(Label& text);

private:
    void OnEnable() override;
    void OnDisable() override { _settingsChanged.Reset(); }
    void OnStart() override;
    void OnUpdate() override;

    void SettingsChanged() const;
    void PlayClick() const;
    static Routine LoadLevelSelector(Handle<MainManu> menu);

    SoundPrefab _click = SoundPrefabs().Click;
    Subscription _settingsChanged, _settingsClosed;
    bool _loadingGame = false;
    Vec2 _storedSize{0};
};

}
