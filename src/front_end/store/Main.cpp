/*
 * One real second after it starts, the panel either reports a login already obtained earlier in
 * the same run or starts the store's SDK and waits for its listener. The listener answers through
 * the static LoginHandler, so it needs no pointer to the panel. OnLogin keeps the answer in
 * isLogged, which outlives the panel, and passes a success on as OnLoggedEvent. The subscription
 * must come before InitSDK, or an answer given at once would be missed.
 */
#include "front_end/store/Main.h"

#include "front_end/FrontEndTexts.h"
#include "platform/core/Runtime.h"
#include "platform/input/Keyboard.h"
#include "platform/io/Preferences.h"
#include "platform/store/StoreSdk.h"
#include "platform/store/StoreSettings.h"
#include "scene/settings/Hotkey.h"

namespace Branwick::inline Menu {
namespace {

constexpr std::string_view AgreementKey = "AcceptAgreement";
constexpr float LoginDelay = 1;

bool isLogged = false;
const ResetOnShutdown reset{[] { isLogged = false; }};

}

class Main::UnionFcmListenerProxy final : public UnionV2FcmListener {
public:
    void OnSucceed(const StoreUser&) override { LoginHandler.Raise(true); }

    void OnFailed(int code, const std::string&) override {
        // Only 100, 2003 and 2005 settle the login here. 1001 to 1003 show a toast and leave
        // isLogged as it was, and a code not listed does nothing.
        switch (code) {
            case 100: return LoginHandler.Raise(true);
            case 1001: return ToastUtils::showToast(FrontEndTexts::YouthModeOff);
            case 1002: return ToastUtils::showToast(FrontEndTexts::YouthModeOn);
            case 1003: return ToastUtils::showToast(FrontEndTexts::NoRecoveryContact);
            case 2003:
            case 2005: Runtime::RequestQuit(); return LoginHandler.Raise(false);
        }
    }
};

bool Main::IsAgreementAccepted() {
    return Preferences::GetInt(AgreementKey) == 1;
}

// The toggle does not wait for the login: a tick in the first second must count.
void Main::OnStart() {
    _acceptToggle->Changed.Subscribe(*this, [this](bool on) { OnToggleClick(on); });
    _acceptToggle->SetOn(IsAgreementAccepted());
    StartRoutine(LogIn());
}

Routine Main::LogIn() {
    co_await RealSeconds(LoginDelay);
    LoginHandler.Subscribe(*this, [this](bool ok) { OnLogin(ok); });
    // A login kept from an earlier panel raises the event directly, without a second Init.
    if (isLogged) {
        OnLoggedEvent.Raise();
    } else {
        OnNoLoggedEvent.Raise();
        OnLoginBtnClick();
    }
    _loginBtn->Object().SetActive(false);
}

void Main::OnUpdate() {
    if (Keyboard::WentDown(KeyCode::Escape) && !Hotkey::Suspend())
        Runtime::RequestQuit();
}

void Main::OnLoginBtnClick() {
    InitSDK();
    _loginBtn->SetInteractable(false);
}

void Main::InitSDK() {
    UnionFcmSDK::Init(StoreSettings::Current().LoginGameId, KestraContext::SCREEN_LANDSCAPE,
                      std::make_shared<UnionFcmListenerProxy>());
    UnionFcmSDK::SetDebug(true);
}

void Main::OnToggleClick(bool on) {
    _loginBtn->SetInteractable(on);
    Preferences::SetInt(AgreementKey, on ? 1 : 0);
}

void Main::OnLogin(bool ok) {
    isLogged = ok;
    if (ok)
        OnLoggedEvent.Raise();
}

}
