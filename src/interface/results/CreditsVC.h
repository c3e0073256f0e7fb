// The closing credits, which roll over the rocket's flight. A click or Escape leaves the level.
#pragma once

#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline UI {

class CreditsVC final : public Component {
public:
    static constexpr int LinesCount = 17;

    struct Parts {
        /// Fades in.
        Handle<Widget> Canvas;
        /// Holds the lines, and rises.
        Handle<Widget> CreditsTransform;
        std::shared_ptr<const ObjectTemplate> HeaderPrefab, NamePrefab;
    };

    explicit CreditsVC(Parts parts) : _parts(std::move(parts)) {}

protected:
    void OnEnable() override { StartRoutine(Roll()); }
    void OnUpdate() override;

private:
    Routine Roll();
    void AddLine(const ObjectTemplate& prefab, int number) const;

    Parts _parts;
    bool _leaving = false;
};

}
