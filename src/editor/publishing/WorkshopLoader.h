// Shown while the workshop is asked for something: its children light up one by one at random, and go out together.
#pragma once

#include "platform/ui/Layout.h"

namespace Branwick::inline LevelEditor {

class WorkshopLoader final : public Component {
public:
    static Layout Build(const Layout& parent);

private:
    void OnEnable() override { StartRoutine(Animate()); }
    Routine Animate() const;
    void Step() const;
};

}
