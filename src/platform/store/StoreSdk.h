// The store's play-time login, its auxiliary service and its toasts. The names are the store's. Listeners
// are called on the main thread, in a later frame than the call that started the service.
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace Branwick {

namespace KestraContext {
inline constexpr int SCREEN_LANDSCAPE = 0;
}

struct StoreUser {
    std::string Id;
};

class UnionV2FcmListener {
public:
    virtual ~UnionV2FcmListener() = default;
    virtual void OnSucceed(const StoreUser& user) = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

class KestraV2AuxInitListener {
public:
    virtual ~KestraV2AuxInitListener() = default;
    virtual void OnSucceed() = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

namespace UnionFcmSDK {

/// The service keeps the listener for later notices.
void Init(const std::string& gameId, int orientation, std::shared_ptr<UnionV2FcmListener> listener);
void SetDebug(bool isDebug);

/// Delivers a notice as the store would at any time after Init, for instance when the play time is up.
void SendNotice(int code, std::string message = {});

}  // namespace UnionFcmSDK

namespace KestraAuxsSDK {

inline constexpr int GamePage = 1;
inline constexpr int ForumPage = 2;

void Init(const std::string& gameId, int orientation, std::shared_ptr<KestraV2AuxInitListener> listener);

/// These open the address that StoreSettings gives, and nothing when there is none.
void openPageDetail(int biz);
void joinQQGroup();

}  // namespace KestraAuxsSDK

namespace ToastUtils {

/// The front end draws the toast.
inline Event<const std::string&> ToastRequested;

void showToast(const std::string& text);

}  // namespace ToastUtils
}  // namespace Branwick
