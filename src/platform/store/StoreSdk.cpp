/*
 * Plays the store's login, auxiliary service and toasts locally. The outcome of a start comes from
 * the failures set in StoreStandIn, and Runtime::Post delivers it to the listener. The login
 * listener and debug flag stay in `login` for later notices, links are opened with the AppScheme
 * from StoreSettings, and toasts are raised as an event.
 */
#include "platform/store/StoreSdk.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Links.h"
#include "platform/store/StoreSettings.h"
#include "platform/store/StoreStandIn.h"

namespace Branwick {
namespace {

struct Login {
    std::shared_ptr<UnionV2FcmListener> Listener;
    bool IsDebug = false;
} login;
const ResetOnShutdown reset{[] { login = {}; }};

void OpenStoreLink(const std::string& url) {
    Links::Open(url, StoreSettings::Current().AppScheme);
}

}  // namespace

void UnionFcmSDK::Init(const std::string&, int, std::shared_ptr<UnionV2FcmListener> listener) {
    StoreStandIn& standIn = StoreStandIn::Current();
    ++standIn.LoginStarts;
    // Stored before the branch, because SendNotice takes its listener from `login`.
    login.Listener = listener;
    if (standIn.LoginFailure)
        SendNotice(standIn.LoginFailure->Code, standIn.LoginFailure->Message);
    else
        Runtime::Post([listener] { listener->OnSucceed({.Id = "local"}); });
}

void UnionFcmSDK::SetDebug(bool isDebug) {
    login.IsDebug = isDebug;
}

void UnionFcmSDK::SendNotice(int code, std::string message) {
    // The listener is the one at the time of the call, but the debug flag is read on delivery.
    // Before Init there is no listener, and the notice is at most logged.
    Runtime::Post([listener = login.Listener, code, message = std::move(message)] {
        if (login.IsDebug)
            Log::Debug("Play-time service: code {} {}", code, message);
        if (listener)
            listener->OnFailed(code, message);
    });
}

void KestraAuxsSDK::Init(const std::string&, int, std::shared_ptr<KestraV2AuxInitListener> listener) {
    StoreStandIn& standIn = StoreStandIn::Current();
    ++standIn.AuxStarts;
    // Copies the failure now, so a later change to StoreStandIn doesn't alter this outcome.
    Runtime::Post([listener = std::move(listener), failure = standIn.AuxFailure] {
        if (failure)
            listener->OnFailed(failure->Code, failure->Message);
        else
            listener->OnSucceed();
    });
}

void KestraAuxsSDK::openPageDetail(int biz) {
    if (biz == GamePage)
        OpenStoreLink(StoreSettings::Current().GamePageUrl);
    else if (biz == ForumPage)
        OpenStoreLink(StoreSettings::Current().ForumPageUrl);
}

void KestraAuxsSDK::joinQQGroup() {
    OpenStoreLink(StoreSettings::Current().ChatGroupUrl);
}

void ToastUtils::showToast(const std::string& text) {
    Log::Debug("Toast: {}", text);
    ToastRequested.Raise(text);
}

}  // namespace Branwick
