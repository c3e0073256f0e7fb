// Draws the store's toasts over whatever scene is showing. A new one replaces the last. A toast sits above the bottom
// edge of the screen, clear of the bars there, unless the screen that is shown keeps a spot for notices.
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline Menu {

class Toasts final : public Component {
public:
    /// Once per run.
    static void Install();

private:
    void OnWake() override;
    void OnLateUpdate() override;
    Routine Show(std::string text);

    Handle<Widget> _shown;
};

}
