/*
 * Keeps the canvas scaled to the window and to the player's setting, and turns requests for money
 * popups into pooled objects. Every change of scale goes through SettingsChanged, whether it comes
 * from the settings, a resized window or Build. The settings are followed only while the canvas is
 * enabled.
 */
#include "scene/canvas/GameCanvasVC.h"

#include <algorithm>

#include "game_state/model/BWModel.h"
#include "platform/core/Screen.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/FundsChangeVC.h"
#include "scene/canvas/Localized.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/SettingsState.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

constexpr float SmallestScale = 0.5f;
constexpr float LargestScale = 1.5f;

FundsChangeVC& NewPopup() {
    return Pool::Instantiate<FundsChangeVC>(*Game::Prefabs().UI.FundsChangeVC);
}

}

void GameCanvasVC::OnWake() {
    if (Game::Model().GeneralModel.Version.V() > Game::ActualVersion)
        ShowUpdateRequiredScreen();

    CameraVC::CanvasWanted.Subscribe(*this, [this](bool wanted) { Object().Get<Canvas>().SetEnabled(wanted); });
    MoneyUtils::AmountPopupRequested.Subscribe(
        *this, [](int amount, Vec3 position, bool screenSpace) { NewPopup().Show(position, amount, screenSpace); });
    // The sender passes a translation key; the text is looked up here.
    MoneyUtils::MessagePopupRequested.Subscribe(*this, [](const std::string& key, Vec3 position, bool screenSpace) {
        NewPopup().Show(position, Localized::Localize(key), screenSpace);
    });
}

void GameCanvasVC::OnEnable() {
    // Changes made while the canvas was disabled went unheard, so the scale is brought up to date
    // first.
    SettingsChanged();
    _settingsChanged = SettingsState::OnSettingsChange.Subscribe([this] { SettingsChanged(); });
}

void GameCanvasVC::OnUpdate() {
    // Stores the new size while comparing the old one. The stored size starts at zero, so the
    // first update arranges the canvas too.
    if (std::exchange(_storedSize, Screen::Size()) != Screen::Size())
        SettingsChanged();
}

void GameCanvasVC::SettingsChanged() {
    // A stored 2 is held to 1.5, and a missing value counts as 1.
    const float scale = std::clamp(Preferences::GetFloat("Options:InterfaceScale", 1), SmallestScale, LargestScale);
    Canvas& canvas = Object().Get<Canvas>();
    // By height, unless the window is narrower than the screens are laid out for.
    canvas.ScaleFactor = scale * Canvas::ReferenceFit();
    canvas.Arrange();
}

void GameCanvasVC::PinToWorld(SceneObject& widget, const Vec3& point) {
    widget.Get<Widget>().SetScreenPosition(Vec2(CameraVC::Main().WorldToScreen(point)));
}

}
