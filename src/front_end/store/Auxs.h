// The store's auxiliary service, started once per run, and the buttons that open its community pages.
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/store/StoreSdk.h"

namespace Branwick::inline Menu {

class Auxs final : public Component {
public:
    void OpenPage(int biz) const { KestraAuxsSDK::openPageDetail(biz); }
    void JoinQQGroup() const { KestraAuxsSDK::joinQQGroup(); }

private:
    class AuxInitListener;

    void OnStart() override;
    static void InitSDK();
};

/// Its object carries a Button and an Auxs.
class StoreLinkButton : public Component {
private:
    void OnStart() override;
    virtual void Open(const Auxs& auxs) const = 0;
};

/// The game's forum.
class HelpBtn final : public StoreLinkButton {
public:
    /// The way round the service: the store's app, or its web site when the app is missing.
    static void OnButton1Click();

private:
    void Open(const Auxs& auxs) const override { auxs.OpenPage(KestraAuxsSDK::ForumPage); }
};

/// The game's page.
class TestOpenApp final : public StoreLinkButton {
public:
    /// As HelpBtn's.
    static void OnButton1Click();

private:
    void Open(const Auxs& auxs) const override { auxs.OpenPage(KestraAuxsSDK::GamePage); }
};

class OpenKestraPageBtn final : public StoreLinkButton {
public:
    int Biz = KestraAuxsSDK::GamePage;

private:
    void Open(const Auxs& auxs) const override { auxs.OpenPage(Biz); }
};

class QQGroup final : public StoreLinkButton {
    void Open(const Auxs& auxs) const override { auxs.JoinQQGroup(); }
};

}
