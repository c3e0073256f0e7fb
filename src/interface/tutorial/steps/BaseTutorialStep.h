// One step of a level's tutorial. While it runs it restricts the player, points at something and waits for an event.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/io/Json.h"
#include "scene/settings/TutorialRestrictions.h"

namespace Branwick::inline UI {

class TutorialController;

class BaseTutorialStep {
public:
    virtual ~BaseTutorialStep() = default;

    Client::Restrictes Restrictes = Client::Restrictes::None;
    /// Not shown: without a key, it keeps the previous step's text on the screen.
    std::string Text;
    std::string Key;
    /// The earlier step that the lesson goes back to once the step is hopeless.
    std::optional<size_t> Retry;

    void Apply(TutorialController& controller);
    void FinishStep();
    /// Nothing that the player does in the level is sure to end it, so the panel offers a way on.
    virtual bool NeedsNextButton() const { return false; }
    /// What the step waits for can no longer happen, so the lesson goes on without it rather than ask for it.
    virtual bool HasLapsed() const { return false; }
    /// Nothing under way can bring what the step waits for: the player has to do again what should have led to it.
    virtual bool IsHopeless() const { return false; }
    /// It waits for the level's time, which stands still while the game is paused.
    virtual bool WaitsForGameTime() const { return false; }

protected:
    virtual void Arm() {}
    /// May be called more than once, and while the scene is being torn down.
    virtual void Disarm() {}

    TutorialController& Controller() const { return *_tutorialController; }
    /// Does nothing once the step is no longer the current one.
    void Complete() const;

    /// Completes the step when the event comes with arguments that pass the test.
    template <class... Args, class Test>
    void CompleteOn(Event<Args...>& event, Test test) {
        _subscriptions.push_back(event.Subscribe([this, test](Args... args) {
            if (test(args...))
                Complete();
        }));
    }
    template <class... Args>
    void CompleteOn(Event<Args...>& event) {
        CompleteOn(event, [](const Args&...) { return true; });
    }

private:
    TutorialController* _tutorialController = nullptr;
    std::vector<Subscription> _subscriptions;
};

}
