/*
 * Starts the store's service and opens community pages, either through that service or, in the
 * static OnButton1Click handlers, by a link to the store's app or to the web.
 */
#include "front_end/store/Auxs.h"

#include "front_end/FrontEndTexts.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Links.h"
#include "platform/store/Permissions.h"
#include "platform/store/StoreSettings.h"
#include "platform/ui/controls/Button.h"

namespace Branwick::inline Menu {
namespace {

constexpr int NetworkUnavailable = -4000;
constexpr int MustClose = 2001;

// Shared by every Auxs. It records that Init was called, not that it succeeded, so a failed start
// isn't tried again in the same run.
bool isInit = false;
const ResetOnShutdown reset{[] { isInit = false; }};

void OpenInAppOrBrowser(const std::string& appPath, const std::string& webPage) {
    const StoreSettings& store = StoreSettings::Current();
    // The app link needs both a scheme and the installed package; with either missing, the web
    // page opens.
    if (!store.AppScheme.empty() && IsPackageInstalled(store.AppPackage))
        Links::Open(store.AppScheme + "://" + appPath, store.AppScheme);
    else
        Links::Open(webPage);
}

}

class Auxs::AuxInitListener final : public KestraV2AuxInitListener {
public:
    void OnSucceed() override {}

    void OnFailed(int code, const std::string& message) override {
        if (code == NetworkUnavailable)
            ToastUtils::showToast(FrontEndTexts::NoNetwork);
        else if (code == MustClose)
            Runtime::RequestQuit();
        else
            Log::Info("{}", message);
        Log::Info("AuxInitListener:  code={}, {}", code, message);
    }
};

void Auxs::OnStart() {
    // InitSDK reads the flag, so it has to run before the flag is set.
    InitSDK();
    isInit = true;
}

void Auxs::InitSDK() {
    if (!isInit)
        KestraAuxsSDK::Init(StoreSettings::Current().AuxGameId, KestraContext::SCREEN_LANDSCAPE,
                            std::make_shared<AuxInitListener>());
}

void StoreLinkButton::OnStart() {
    // The Auxs is looked up at each click, and the subclass's Open decides what to call on it.
    Object().Get<Button>().Clicked.Subscribe(*this, [this] { Open(Object().Get<Auxs>()); });
}

void HelpBtn::OnButton1Click() {
    const StoreSettings& store = StoreSettings::Current();
    OpenInAppOrBrowser("openforumdetail?forumId=" + store.ForumId, store.ForumPageUrl);
}

void TestOpenApp::OnButton1Click() {
    const StoreSettings& store = StoreSettings::Current();
    OpenInAppOrBrowser("openTopic?type=gamedetail&gameId=" + store.GameId, store.GamePageUrl);
}

}
