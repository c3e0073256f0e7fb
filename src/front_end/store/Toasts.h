// Draws the store's toasts over whatever scene is showing. A new one replaces the last.
#pragma once

#include <string>

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class Toasts final : public Component {
public:
    /// Once per run.
    static void Install();

private:
    void OnWake() override;
    Routine Show(std::string text);
};

}
