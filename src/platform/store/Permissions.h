// What a phone's user has to allow, and which other apps they have.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Branwick {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

namespace Permissions {

inline constexpr std::string_view Storage = "android.permission.WRITE_EXTERNAL_STORAGE";

bool IsGranted(std::string_view permission);
/// The answer comes in a later frame; wrap the callback in WhileAlive.
void Request(std::string_view permission, std::function<void(PermissionAnswer)> answered);

}  // namespace Permissions

bool IsPackageInstalled(const std::string& packageId);

}  // namespace Branwick
