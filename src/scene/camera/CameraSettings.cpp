/*
 * Reads the quality level and the stored anti-aliasing option into the camera, from enabling until
 * disabling.
 */
#include "scene/camera/CameraSettings.h"

#include "platform/render/Graphics.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/SettingsState.h"

namespace Branwick::inline Client {

void CameraSettings::Setup() {
    _camera->AmbientObscurance = Graphics::QualityLevel() > 0;
    _camera->AntiAliasing = PersistentData::GetInt("Options:AntiAliasing", 0) == 1;
}

void CameraSettings::OnEnable() {
    _settingsChanged = SettingsState::OnSettingsChange.Subscribe([this] { Setup(); });
    // The subscription only tells of later changes.
    Setup();
}

}  // namespace Branwick::inline Client
