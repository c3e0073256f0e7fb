// The main menu's login panel: starts the store's play-time login, acts on its notices, and keeps the player's answer
// to the privacy agreement.
#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"

namespace Branwick::inline Menu {

class Main final : public Component {
public:
    Main(Handle<Toggle> acceptToggle, Handle<Button> loginBtn) : _acceptToggle(acceptToggle), _loginBtn(loginBtn) {}

    static bool IsAgreementAccepted();

    void OnLoginBtnClick();

    Event<> OnLoggedEvent;
    Event<> OnNoLoggedEvent;
    /// Raised by the store's listener: whether the player is logged in.
    static inline Event<bool> LoginHandler;

private:
    class UnionFcmListenerProxy;

    void OnStart() override;
    void OnUpdate() override;
    /// Before the screens that Escape closes, which lift the suspension of the hotkeys as they go.
    int UpdateOrder() const override { return -1; }

    Routine LogIn();
    static void InitSDK();
    void OnToggleClick(bool on);
    void OnLogin(bool ok);

    Handle<Toggle> _acceptToggle;
    Handle<Button> _loginBtn;
};

}
