/*
 * Holds back the start of the game until there is consent and the storage permission. Stored
 * consent goes straight to AskPermission; otherwise the panel is shown, and agreeing there leads
 * to the same call. A granted permission ends in AcceptAndLoadGame, and either kind of refusal in
 * a request to quit.
 */
#include "front_end/start_up/PrivacyPolicy.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/io/Preferences.h"
#include "platform/store/Analytics.h"
#include "platform/store/Permissions.h"
#include "scene/loading/SceneNames.h"

namespace Branwick::inline Menu {
namespace {

constexpr std::string_view ConsentKey = "PrivacyPolicy";

}

void PrivacyPolicy::DisableAnalytics() {
    // OnWake calls this, before OnStart puts any question to the player.
    Analytics::Settings() = {.Collection = false,
                             .DeviceStatistics = false,
                             .StartWithGame = false,
                             .LimitUserTracking = false,
                             .PerformanceReporting = false};
}

void PrivacyPolicy::OnStart() {
    if (Preferences::GetInt(ConsentKey) == 1)
        AskPermission();
    else
        _privacyPolicyPanel->SetActive(true);
}

void PrivacyPolicy::AskPermission() {
    if (Permissions::IsGranted(Permissions::Storage))
        return AcceptAndLoadGame();
    // The answer comes later, so WhileAlive ties the callback to this component, whose members it
    // uses.
    Permissions::Request(Permissions::Storage, WhileAlive([this](PermissionAnswer answer) {
                             if (answer == PermissionAnswer::Granted)
                                 PermissionCallbacks_PermissionGranted(Permissions::Storage);
                             else if (answer == PermissionAnswer::Denied)
                                 PermissionCallbacks_PermissionDenied(Permissions::Storage);
                             else
                                 PermissionCallbacks_PermissionDeniedAndDontAskAgain(Permissions::Storage);
                         }));
}

void PrivacyPolicy::PermissionCallbacks_PermissionGranted(std::string_view permissionName) {
    Log::Debug("{} PermissionCallbacks_PermissionGranted", permissionName);
    AcceptAndLoadGame();
}

void PrivacyPolicy::PermissionCallbacks_PermissionDenied(std::string_view permissionName) {
    Log::Info("{} PermissionCallbacks_PermissionDenied", permissionName);
    CloseApp();
}

void PrivacyPolicy::PermissionCallbacks_PermissionDeniedAndDontAskAgain(std::string_view permissionName) {
    Log::Info("{} PermissionDeniedAndDontAskAgain", permissionName);
    CloseApp();
}

void PrivacyPolicy::AcceptAndLoadGame() {
    // Stored only once the permission is there: a player who agrees but refuses storage sees the
    // panel again at the next start.
    Preferences::SetInt(ConsentKey, 1);
    _privacyPolicyPanel->SetActive(false);
    // Sets the animator going; its cue then calls LoadNextScene, so no scene is loaded from here.
    _animator->Speed = 1;
}

void PrivacyPolicy::CloseApp() {
    Runtime::RequestQuit();
}

void PrivacyPolicy::LoadNextScene() {
    Scenes::Load(SceneNames::Splash);
}

}
