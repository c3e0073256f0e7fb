/*
 * Carries the player's choices from the widgets to storage and back. Changes run through static
 * handlers that store the value, volumes and screen size in Preferences, flags and scroll speed in
 * PersistentData, and then raise the shared settings event, so a listener reading storage finds
 * the new value. Enabling the screen runs the other way: the widgets are filled from storage
 * without calling the handlers. Hotkeys stay suspended while the screen is up. With a live
 * gamepad, each update also moves a selection through the rows.
 */
#include "interface/settings/SettingsVC.h"

#include <algorithm>

#include "interface/settings/SettingsItemVC.h"
#include "localisation/Locale.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/input/Gamepad.h"
#include "platform/io/Preferences.h"
#include "scene/Music.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/persistence/HighScores.h"
#include "scene/persistence/PersistentData.h"
#include "scene/persistence/SavedData.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "track_input/gamepad/GamepadInfo.h"

namespace Branwick::inline UI {
namespace {

struct DefaultBinding {
    HotkeyName Hotkey;
    KeyCode Primary, Alternative;
};

// Apart from None, no key stands here twice, so by default no key sets off two hotkeys. Keep it so
// when adding a row. None as the alternative leaves the second slot unbound.
constexpr DefaultBinding DefaultBindings[] = {
    {HotkeyName::Junctions, KeyCode::Q, KeyCode::Alpha1},   {HotkeyName::Rails, KeyCode::R, KeyCode::Alpha2},
    {HotkeyName::Bridge, KeyCode::B, KeyCode::Alpha3},      {HotkeyName::Tunnel, KeyCode::T, KeyCode::Alpha4},
    {HotkeyName::Destroy, KeyCode::E, KeyCode::Alpha5},     {HotkeyName::SpeedX1, KeyCode::Z, KeyCode::Alpha7},
    {HotkeyName::SpeedX2, KeyCode::X, KeyCode::Alpha8},     {HotkeyName::SpeedX4, KeyCode::C, KeyCode::Alpha9},
    {HotkeyName::Pause, KeyCode::Space, KeyCode::Alpha0},   {HotkeyName::ZoomIn, KeyCode::Equals, KeyCode::None},
    {HotkeyName::ZoomOut, KeyCode::Minus, KeyCode::None},   {HotkeyName::NextTrain, KeyCode::Tab, KeyCode::None},
    {HotkeyName::Up, KeyCode::UpArrow, KeyCode::W},         {HotkeyName::Down, KeyCode::DownArrow, KeyCode::S},
    {HotkeyName::Left, KeyCode::LeftArrow, KeyCode::A},     {HotkeyName::Right, KeyCode::RightArrow, KeyCode::D},
    {HotkeyName::Schedule, KeyCode::N, KeyCode::Backspace},
};

/// What the player has chosen, been shown or won along the way.
constexpr std::string_view ProgressKeys[] = {
    "EnginePrefab0",         "EnginePrefab1",         "EnginePrefab2",         "EnginePrefab3",
    "EnginePrefab4",         "EnginePrefab5",         "Tutorial:AddTrain",     "Tutorial:BreakTrain",
    "Tutorial:UpgradeTrain", "Tutorial:BuildBridge",  "Tutorial:BuildTunnel",  "Tutorial:Slope",
    "Tutorial:Electricity",  "AchievedTrains",        "Tutorial:ColorTrains0", "Tutorial:ColorTrains1",
    "Tutorial:ColorTrains2", "Tutorial:ColorTrains3",
};
constexpr std::string_view SeasonPrefixes[] = {"s", "dlc1s", "pack1s", "pack2s", "pack3s"};
constexpr int MostSeasons = 10;
constexpr int UsualLevelsInSeason = 10;

void DeleteBests() {
    // Seasons count from 1 and levels from 0: prefix "dlc1s" with season 2 gives "dlc1s2", levels
    // 0 to 9. That makes 5 * 10 * 10 = 500 ids, tried whether or not the level has a best.
    for (const std::string_view prefix : SeasonPrefixes)
        for (int season = 1; season <= MostSeasons; ++season)
            for (int level = 0; level < UsualLevelsInSeason; ++level)
                HighScores::DeleteBest(HighScores::GetLevelId(fmt::format("{}{}", prefix, season), level));
    // A longer season's levels have a best only if they were finished.
    for (const LevelStarsAmount& finished : SavedData::Load().StarsData)
        HighScores::DeleteBest(HighScores::GetLevelId(finished.Bundle, finished.Index));
}

// The mixer takes decibels, but the slider's own value is what gets stored, so ShowStoredOptions
// can put it back on the slider without converting.
void SetVolume(MixerGroup group, std::string_view key, float value) {
    Mixer::SetLevel(group, Music::ToDecibel(value));
    Preferences::SetFloat(key, value);
    SettingsVC::TriggerEvent();
}

// Flags are kept as the integers 1 and 0, and ShowStoredOptions takes exactly 1 for on.
void SetFlag(std::string_view key, bool on) {
    PersistentData::SetInt(key, on ? 1 : 0);
    SettingsVC::TriggerEvent();
}

}

// The language is chosen by the platform; the list only tells the listeners.
void SettingsVC::OnLanguageChange(int) {
    TriggerEvent();
}

void SettingsVC::OnSoundChange(float volume) {
    SetVolume(MixerGroup::Sound, "Options:Sound", volume);
}

void SettingsVC::OnMusicChange(float volume) {
    SetVolume(MixerGroup::Music, "Options:Music", volume);
}

void SettingsVC::OnScreenSizeChange(int type) {
    ScreenSizeType = type;
    Preferences::SetInt("Options:ScreenSize", type);
    Log::Debug("Change ScreenSizeType: {}", type);
    // Raised last, when both the shared ScreenSizeType and the stored value are already the new
    // ones.
    TriggerEvent();
}

void SettingsVC::OnStartPausedChange(bool on) {
    SetFlag(StartPausedKey, on);
}

void SettingsVC::OnPauseOnBuildChange(bool on) {
    SetFlag(PauseOnBuildKey, on);
}

void SettingsVC::OnReturnToSwitchModeChange(bool on) {
    SetFlag(ReturnToSwitchModeKey, on);
}

void SettingsVC::OnInvertZoomChange(bool on) {
    SetFlag(InvertZoomKey, on);
}

void SettingsVC::OnCameraMoveChange(bool on) {
    SetFlag(CameraMoveKey, on);
}

void SettingsVC::OnGamepadSupportChange(bool on) {
    SetFlag(GamepadSupportKey, on);
}

void SettingsVC::OnScrollSpeedChange(float speed) {
    PersistentData::SetFloat("Options:ScrollSpeed", speed);
    TriggerEvent();
}

void SettingsVC::OnResetProgressButtonClick() {
    AskToConfirmReset(true);
}

void SettingsVC::OnCancelResetButtonClick() {
    AskToConfirmReset(false);
}

void SettingsVC::SetDefaultHotkeys() {
    for (const DefaultBinding& binding : DefaultBindings)
        SetDefaultHotkey(binding.Hotkey, binding.Primary, binding.Alternative);
}

// Primary and alternative are filled separately: a player who has chosen only a primary key keeps
// it and still gets the usual alternative. A missing entry and an empty one count alike as not
// stored.
void SettingsVC::SetDefaultHotkey(HotkeyName key, KeyCode primary, KeyCode alternative) {
    for (const bool isAlternative : {false, true}) {
        const std::string binding = InputManager::BindingKey(EnumName(key), isAlternative);
        if (PersistentData::GetString(binding, "").empty())
            PersistentData::SetString(binding, KeyName(isAlternative ? alternative : primary));
    }
}

// Writes the name of None instead of deleting the entry. A deleted entry would read as empty, and
// SetDefaultHotkey would then give the usual key back.
void SettingsVC::Unbind(KeyCode key) {
    for (const auto& hotkey : EnumMembers<HotkeyName>())
        for (const bool isAlternative : {false, true}) {
            const std::string binding = InputManager::BindingKey(hotkey.Name, isAlternative);
            if (PersistentData::GetString(binding, "") == KeyName(key))
                PersistentData::SetString(binding, KeyName(KeyCode::None));
        }
}

// The subscriptions belong here and not in OnEnable, which runs again whenever the screen is shown
// and would add a second set of handlers.
void SettingsVC::OnWake() {
    ConnectOptions();
    _parts.ResetProgressButton->Get<Button>().Clicked.Subscribe(*this, [this] { OnResetProgressButtonClick(); });
    _parts.CancelResetButton->Get<Button>().Clicked.Subscribe(*this, [this] { OnCancelResetButtonClick(); });
    _parts.ConfirmResetButton->Get<Button>().Clicked.Subscribe(*this, OnConfirmResetButtonClick);
    _parts.CloseButton->Get<Button>().Clicked.Subscribe(*this, [this] { OnCLoseButtonClick(); });
}

void SettingsVC::ConnectOptions() {
    _parts.LanguageDropdown->Changed.Subscribe(*this, OnLanguageChange);
    _parts.ScreenSize->Changed.Subscribe(*this, OnScreenSizeChange);
    _parts.SoundSlider->Changed.Subscribe(*this, OnSoundChange);
    _parts.MusicSlider->Changed.Subscribe(*this, OnMusicChange);
    _parts.ScrollSpeedSlider->Changed.Subscribe(*this, OnScrollSpeedChange);
    for (const FlagOption& flag : _parts.Flags)
        flag.Switch->Changed.Subscribe(*this, flag.Changed);
}

void SettingsVC::OnEnable() {
    std::vector<std::string> languages;
    languages.reserve(std::size(Locale::AllLanguages));
    for (const Locale::Locales language : Locale::AllLanguages)
        languages.push_back(Locale::Text("LocaleName", language));
    _parts.LanguageDropdown->SetOptions(std::move(languages));
    // The enum's number serves as the index into the list just filled, so AllLanguages must keep
    // the order of the Locales enum.
    _parts.LanguageDropdown->SetValue(static_cast<int>(Locale::Current));

    // The rows may still carry a selection from the last time the screen was shown. With all of
    // them cleared, NavigateWithGamepad starts from the first row.
    for (const auto& item : _parts.SettingsItems)
        item->SetSelected(false);
    ShowStoredOptions();
    // Closing the screen in the middle of the question must not leave the confirm button waiting
    // at the next opening.
    AskToConfirmReset(false);
    // Keeps keys pressed on this screen from working as hotkeys in the game behind it.
    Hotkey::SetSuspend(true);
}

void SettingsVC::OnDisable() {
    Hotkey::SetSuspend(false);
}

// The setters are the silent ones because a stored value being shown is not a change by the
// player: it need not be stored again or announced to the listeners. The fallbacks are full
// volume, screen size 0 and scroll speed 1.
void SettingsVC::ShowStoredOptions() {
    _parts.SoundSlider->SetValueSilently(Preferences::GetFloat("Options:Sound", 1));
    _parts.MusicSlider->SetValueSilently(Preferences::GetFloat("Options:Music", 1));
    _parts.ScreenSize->SetValueSilently(Preferences::GetInt("Options:ScreenSize", 0));
    _parts.ScrollSpeedSlider->SetValueSilently(PersistentData::GetFloat("Options:ScrollSpeed", 1));
    for (const FlagOption& flag : _parts.Flags)
        flag.Switch->SetValueSilently(PersistentData::GetInt(flag.Key, flag.Default) == 1);
}

// The handlers only set values in PersistentData; the save for all of them is made here. OnClose
// comes last because its listener may give this screen back to the pool, after which nothing here
// should touch it.
void SettingsVC::OnCLoseButtonClick() {
    PersistentData::Save();
    Hotkey::SetSuspend(false);
    OnClose.Raise();
}

// The reset button and the group of warning, confirm and cancel are shown in turn, never together.
void SettingsVC::AskToConfirmReset(bool asking) {
    _parts.ResetProgressButton->SetActive(!asking);
    for (const auto& part : {_parts.ResetWarning, _parts.ConfirmResetButton, _parts.CancelResetButton})
        part->SetActive(asking);
}

void SettingsVC::OnConfirmResetButtonClick() {
    // Has to run before SavedData::Reset, since it reads the finished levels from the saved stars
    // to find those beyond the usual ten of a season.
    DeleteBests();
    SavedData::Reset();
    // Only the listed keys go, so the player's options outlive a reset of the progress.
    for (const std::string_view key : ProgressKeys)
        PersistentData::Delete(key);
    PersistentData::Save();
    SceneLoader::Load(SceneNames::MainMenu);
}

void SettingsVC::OnUpdate() {
    if (GamepadInfo::IsAlive())
        NavigateWithGamepad();
}

// SettingsItems must hold at least one row, as row 0 is taken when none is selected. The order
// matters: moving comes first, so confirm, left and right act on the row that is selected after
// the move.
void SettingsVC::NavigateWithGamepad() {
    const auto& items = _parts.SettingsItems;
    const auto selected = std::ranges::find_if(items, [](const auto& item) { return item->Selected(); });
    int current = selected == items.end() ? 0 : static_cast<int>(selected - items.begin());
    items[current]->SetSelected(true);

    // A move is made on release, and only from the row on which the press began.
    if (Gamepad::WentDown("SelectDown") || Gamepad::WentDown("SelectUp"))
        _gamepadDownIndex = current;
    // _gamepadDownIndex begins at -1, which matches no row, so a button already held when the
    // screen first opens moves nothing on its release.
    if (current == _gamepadDownIndex && Gamepad::WentUp("SelectDown"))
        current = SelectNext(current, 1);
    else if (current == _gamepadDownIndex && Gamepad::WentUp("SelectUp"))
        current = SelectNext(current, -1);

    // Returns at once, so that no row is changed on a screen that has just been closed.
    if (Gamepad::WentDown("Cancel"))
        return OnCLoseButtonClick();
    // Toggling a row may hide that very row. The selection then moves on to the next one, or the
    // gamepad would be left steering something the player can't see.
    if (Gamepad::WentDown("Confirm")) {
        items[current]->Toggle();
        if (!items[current]->Object().IsActive())
            current = SelectNext(current, 1);
    }
    if (Gamepad::Repeats("SelectLeft"))
        items[current]->Decrease();
    if (Gamepad::Repeats("SelectRight"))
        items[current]->Increase();
}

// Deselects the given row and selects the nearest usable one in the direction of step, passing
// over rows that are inactive or hidden for consoles. Returns the index of the row now selected.
int SettingsVC::SelectNext(int index, int step) {
    const auto& items = _parts.SettingsItems;
    const int count = static_cast<int>(items.size());
    items[index]->SetSelected(false);
    // The last of the count visits is the starting row itself, so it is selected again when no
    // other row is usable. If it isn't usable either, nothing is selected and its index is
    // returned.
    for (int visited = 0; visited < count; ++visited) {
        // Adding count keeps the remainder from going negative: with 8 rows, up from row 0 gives
        // (0 - 1 + 8) % 8 = 7, and down from row 7 gives 16 % 8 = 0 once count is added.
        index = (index + step + count) % count;
        if (items[index]->Object().IsActive() && !items[index]->HideForConsole()) {
            items[index]->SetSelected(true);
            break;
        }
    }
    return index;
}

}
