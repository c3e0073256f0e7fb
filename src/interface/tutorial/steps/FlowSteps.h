// The steps that ask nothing of the player: they tell, wait or set the stage.
#pragma once

#include "interface/tutorial/SceneEvents.h"
#include "interface/tutorial/steps/BaseTutorialStep.h"
#include "platform/core/Math.h"

namespace Branwick::inline UI {

class TextStep final : public BaseTutorialStep {
public:
    explicit TextStep(const Json&) {}
    bool NeedsNextButton() const override { return true; }
};

class TimeStep final : public BaseTutorialStep {
public:
    explicit TimeStep(const Json& fields) : _time(fields.Get<float>("time")) {}
    bool WaitsForGameTime() const override { return true; }

private:
    void Arm() override;
    void Disarm() override { _wait.Stop(); }
    Routine Wait() const;

    float _time;
    RoutineHandle _wait;
};

class SceneEventStep final : public BaseTutorialStep {
public:
    explicit SceneEventStep(const Json& fields) : _event(ReadSceneEvents(fields, "event")) {}

private:
    void Arm() override;

    SceneEvents _event;
};

class CameraMoveStep final : public BaseTutorialStep {
public:
    explicit CameraMoveStep(const Json& fields) : _cameraPosition(fields.Get<Vec3>("position")) {}

private:
    void Arm() override;

    Vec3 _cameraPosition;
};

/// Waits until the level is about to do something by itself.
class ActivityStep final : public BaseTutorialStep {
public:
    explicit ActivityStep(const Json&) {}
    bool WaitsForGameTime() const override { return true; }

private:
    void Arm() override;
};

}
