// The steps that teach building and demolishing.
#pragma once

#include "interface/tutorial/steps/BaseTutorialStep.h"
#include "track_input/panels/PainterButtons.h"

namespace Branwick::inline UI {

/// Offers only some of the painter's two buttons.
class PainterStep : public BaseTutorialStep {
protected:
    explicit PainterStep(const Json& fields);
    void Arm() override;
    void Disarm() override;
    bool Offers(BuildRailsButtons button) const;

private:
    // A bit mask read once from the step's fields; it decides both what the panel shows and what
    // Offers answers.
    BuildRailsButtons _buildRailsButtons;
    // Looked up at each Arm, inactive objects included, and kept so that Disarm resets the same
    // panel.
    Handle<PainterButtons> _buttons;
};

class ClickCellStep final : public PainterStep {
public:
    explicit ClickCellStep(const Json& fields);

private:
    void Arm() override;
    void Disarm() override;

    Vector2I _cell;
};

// Needs no Disarm of its own, since the panel's buttons are all it sets up and PainterStep resets
// those.
class AcceptBuildingStep final : public PainterStep {
public:
    explicit AcceptBuildingStep(const Json& fields) : PainterStep(fields) {}

private:
    void Arm() override;
};

class PlaneBridgeStep final : public PainterStep {
public:
    explicit PlaneBridgeStep(const Json& fields) : PainterStep(fields), _isBridge(fields.Get<bool>("isBridge")) {}

private:
    void Arm() override;

    // The value the bridge event must carry to complete the step; an event with the opposite value
    // is ignored.
    bool _isBridge;
};

class DestroyCellStep final : public BaseTutorialStep {
public:
    explicit DestroyCellStep(const Json& fields);

private:
    void Arm() override;
    void Disarm() override;

    std::string _prefabID;
    std::vector<Vector2I> _cellPositions;
    Vector2I _arrowPosition;
};

}
