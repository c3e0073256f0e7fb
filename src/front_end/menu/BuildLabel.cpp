/*
 * Describes the build in a label, from a JSON manifest among the built assets, and logs the same
 * text together with the operating system. A missing manifest is accepted quietly, and an
 * unreadable one is logged without stopping the menu.
 */
#include "front_end/menu/BuildLabel.h"

#include <sys/utsname.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

constexpr std::string_view Separator = "\n====================================\n";

std::string Describe(const Json& manifest) {
    const auto field = [&](std::string_view key) { return manifest.Get(key, ""); };
    return fmt::format("Build #{} ({})\nBranwick {}\n{}@{}\nIntegration: {} User: {} (click to copy)",
                       field("buildNumber"), field("cloudBuildTargetName"), field("runtimeVersion"),
                       field("scmCommitId"), field("scmBranch"), Vendors::Environment().Id(),
                       Vendors::Workshop().CurrentUserId());
}

std::string OperatingSystem() {
    // Zeroed first, so that if uname fails the fields are empty strings and not leftover memory.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}

void BuildLabel::Fill(Label& label) {
    const auto manifest = Folders::BuiltAssets() / "build_manifest.json";
    if (!Files::Exists(manifest)) {
        if (!Vendors::Workshop().Available())
            Log::Debug("\nWorkshop is not available");
        return;
    }
    try {
        // The text is complete before SetText is called, so an exception while loading or
        // describing leaves the label untouched.
        label.SetText(Describe(Json::Load(manifest)));
        Log::Debug("{}{}\n{}{}", Separator, label.Text(), OperatingSystem(), Separator);
    } catch (const std::exception& error) {
        Log::Debug("The build manifest is unreadable: {}", error.what());
    }
}

}
