// The guide of speech bubbles: a numbered sequence for beginners, and single hints about features. Start a routine on
// this component to show them; no level does. Hint n has the text "Tutorial<n>".
#pragma once

#include <functional>

#include "platform/core/SceneObject.h"
#include "platform/ui/text/TextFormat.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline UI {

class ProductionVC;

class TutorialVC final : public Component {
public:
    /// Ends the numbered sequence. Feature hints go on.
    void Stop();

    Routine ShowTutorial();
    Routine BlinkBuildButton();

    Routine AddTrainTutorial();
    Routine BreakTrainTutorial();
    Routine UpgradeTrainTutorial();
    Routine BuildBridgeTutorial();
    Routine BuildTunnelTutorial();
    Routine SlopeTutorial();
    Routine ElectricityTutorial();
    Routine TeslaTutorial();
    Routine DrainageTutorial();
    Routine LongTrainTutorial();
    Routine CustomsTutorial();
    Routine ColorTrainsTutorial(int n);

    /// What the hint points at, if anything.
    SceneObject* GetTarget(int index);
    /// Whether the hint's moment has come.
    bool EventPassed(int index);

private:
    /// Whether the player has done what the hint says.
    bool IsDone(int index) const;
    void Show(int index);
    Routine ShowUntilDone(int index);
    /// Waits for its moment, and notes under the flag that it was shown.
    Routine FeatureHint(int index, const char* flag);
    Routine LevelHint(int index);
    Routine FirstColorTrainHint();

    SceneObject* PointAt(const Vec3& position);
    SceneObject* PointAt(Vector2I cell, float lift = 0);
    SceneObject* PointAtTrackEnd();
    bool NoteJunction();

    int _nextTutorialNumber = 0;
    /// Stands at a spot of the world for a bubble to point at.
    Handle<SceneObject> _tempObj;
    Vector2I _arrowCell;
    bool _initialArrow = false;
    Handle<ProductionVC> _buildingProductionVC;
};

}
