// The first scene: asks once for the player's consent, and at every start for the storage permission if it is missing.
#pragma once

#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/render/animation/Animator.h"

namespace Branwick::inline Menu {

class PrivacyPolicy final : public Component {
public:
    /// The animator ends by calling LoadNextScene.
    PrivacyPolicy(Animator& animator, SceneObject& panel) : _animator(animator), _privacyPolicyPanel(panel) {}

    static void DisableAnalytics();
    void AskPermission();
    void AcceptAndLoadGame();
    static void CloseApp();
    static void LoadNextScene();

private:
    void OnWake() override { DisableAnalytics(); }
    void OnStart() override;

    void PermissionCallbacks_PermissionGranted(std::string_view permissionName);
    static void PermissionCallbacks_PermissionDenied(std::string_view permissionName);
    static void PermissionCallbacks_PermissionDeniedAndDontAskAgain(std::string_view permissionName);

    Handle<Animator> _animator;
    Handle<SceneObject> _privacyPolicyPanel;
};

}
