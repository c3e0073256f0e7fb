/*
 * Runs the main menu's scene: OnEnable and OnStart put stored settings in force and bring the
 * layout's parts into their first state, and the click handlers lead on to campaigns, settings,
 * workshop and exit. The interface scale is worked out again whenever the settings or the window's
 * size change. State that must outlast the scene, such as whether the platform was reported and
 * which campaign was picked, is kept outside the component. For the same reason the load of the
 * level selector runs on SceneLoader and not on this menu.
 */
#include "front_end/menu/MainManu.h"

#include <algorithm>

#include "front_end/FrontEndTexts.h"
#include "front_end/garage/GarageRecords.h"
#include "front_end/menu/BuildLabel.h"
#include "front_end/menu/MainMenuItem.h"
#include "front_end/selector/LevelSelector.h"
#include "front_end/start_up/LoadingViews.h"
#include "front_end/store/Main.h"
#include "interface/settings/SettingsVC.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Clipboard.h"
#include "platform/io/Preferences.h"
#include "platform/store/Analytics.h"
#include "platform/store/StoreSdk.h"
#include "scene/Music.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/persistence/HighScores.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Flag.h"
#include "scene/settings/Hotkey.h"
#include "scene/templates/PrefabsHolder.h"
#include "scene/vendors/Vendors.h"
#include "utility/animation/Tweener.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Menu {
namespace {

constexpr Color CopiedLabelColor = Color::Hex(0x323232, 128 / 255.f);
constexpr float CopiedLabelFade = 0.5f;

// Kept outside the component so that coming back to the menu does not send the platform report
// again. It is set once more on shutdown.
bool appStart = true;
const ResetOnShutdown reset{[] { appStart = true; }};

void ReportPlatform() {
    AnalyticsEvent event{.Name = "platform_data"};
    for (const std::string_view platform : {Vendors::IdSteam, Vendors::IdStandalone}) {
        // The current platform reports whether its workshop is available and the other one reports
        // "off": on Steam without a workshop the values are "no_ws" for Steam and "off" for
        // standalone.
        const char* whenCurrent = Vendors::Workshop().Available() ? "on" : "no_ws";
        event.Parameters.emplace_back(platform, Vendors::Environment().Id() == platform ? whenCurrent : "off");
    }
    if (const AnalyticsResult result = Analytics::Send(std::move(event)); result != AnalyticsResult::Sent)
        Log::Error("Unable to send analytics: {}", Analytics::NameOf(result));
}

// The handle is taken by value, so it lives in the routine's frame, where the tweener's lambda
// refers to it across the wait.
Routine FadeIn(Handle<Label> text) {
    Tweener fade(CopiedLabelFade, [&](float t) { text->Tint = CopiedLabelColor * t; });
    co_await fade;
}

}

void MainManu::OnEnable() {
    // OnDisable drops this subscription, so each enabling has to make it anew. The direct call at
    // the end applies the scale without waiting for a change.
    _settingsChanged = SettingsVC::OnSettingsChange.Subscribe([this] { SettingsChanged(); });
    SettingsVC::SetDefaultHotkeys();
    Music::ApplyStoredVolumes();
    SettingsChanged();
}

void MainManu::OnStart() {
    Preferences::SetInt(LoaderNotification::ResourcesLoadedKey, 1);
    PrefabsHolder::Check(*this);
    Clock::SetTimeScale(1);
    SettingsVC::ScreenSizeType = Preferences::GetInt("Options:ScreenSize");
    BuildLabel::Fill(*View.VersionLabel);
    for (const Handle<SceneObject>& entry : View.EditorButton)
        entry->SetActive(Vendors::Workshop().Available());
    Music::KeepOnePlayer();
    // Gives the entries their unmarked look, since their markers are built visible.
    for (MainMenuItem* item : Scenes::FindAll<MainMenuItem>())
        item->Rest();
    HighScores::Load();

    // The request is cleared as it is read, so the workshop opens by itself for one visit only.
    if (std::exchange(LevelLoader::ShowWorkshop, false))
        View.Workshop->SetActive(true);
    if (Flag::HasFlag("reset-achievements"))
        Vendors::Environment().ResetAllStats();
    if (std::exchange(appStart, false))
        ReportPlatform();
    for (const DlcInfo& campaign : View.Campaigns) {
        campaign.Enabled->SetActive(true);
        campaign.Disabled->SetActive(false);
    }
    GarageRecords::Repair();
    // The agreement's text suspends hotkeys while it is shown. The entries ignore the gamepad as
    // long as that holds, so the menu starts by lifting it.
    Hotkey::SetSuspend(false);
}

void MainManu::OnUpdate() {
    // The stored size starts at zero, so the first update with a real window also sets the scale.
    if (std::exchange(_storedSize, Screen::Size()) != Screen::Size())
        SettingsChanged();
}

void MainManu::SettingsChanged() const {
    // A stored 3 is used as 1.5 and a stored 0.1 as 0.5, which keeps the settings screen usable
    // enough to change the value back.
    const float chosen = std::clamp(Preferences::GetFloat("Options:InterfaceScale", 1), 0.5f, 1.5f);
    // By height, as long as the window is no narrower than the screens are laid out for: in a narrower one the
    // settings and the workshop would lose their edges and buttons.
    View.Scaler->ScaleFactor = chosen * Canvas::ReferenceFit();
}

void MainManu::PlayClick() const {
    View.AudioSource->PlayOnce(_click);
}

void MainManu::OnGameClick(const std::string& dlcName) {
    if (!Main::IsAgreementAccepted())
        return ToastUtils::showToast(FrontEndTexts::TickTheAgreement);
    // Further clicks are ignored until the load ends, so only one runs at a time.
    if (std::exchange(_loadingGame, true))
        return;
    PlayClick();
    LevelSelector::DLCName = dlcName;
    // The load replaces this scene, even when it fails half way.
    SceneLoader::Instance().StartRoutine(LoadLevelSelector(this));
}

Routine MainManu::LoadLevelSelector(Handle<MainManu> menu) {
    Log::Debug("Waiting LevelSelector");
    SceneOperation loading = Scenes::Load(SceneNames::LevelSelector);
    co_await loading;
    Log::Debug("Waiting LevelSelector complete");
    // The menu may be gone after the wait, hence the handle. If it is still there, it takes clicks
    // again; if it is gone and the load failed, the main menu is loaded afresh so that the player
    // is not left without a scene.
    if (menu)
        menu->_loadingGame = false;
    else if (loading.HasFailed())
        SceneLoader::Load(SceneNames::MainMenu);
}

void MainManu::OnSettingsClick() {
    PlayClick();
    SettingsVC& settings = SettingsVC::Open(*View.SettingsParent);
    // The screen is reused, so the handler of the last opening must go.
    _settingsClosed = settings.OnClose.Subscribe([&settings] { Pool::Destroy(settings); });
}

void MainManu::OnEditorClick() const {
    if (Vendors::Workshop().Available())
        View.Workshop->SetActive(true);
}

void MainManu::OnExitClick() {
    PlayClick();
    // Saved before the quit is requested, so the data does not depend on what the shutdown does.
    PersistentData::Save();
    Runtime::RequestQuit();
}

void MainManu::OnInfoClick(Label& text) {
    const std::uint64_t user = Vendors::Workshop().CurrentUserId();
    // With no user there is nothing to copy, so the clipboard and the label stay as they are.
    if (user == 0)
        return;
    Clipboard::SetText(std::to_string(user));
    StartRoutine(FadeIn(text));
}

}
