// The base of an accept and a cancel button that follow something waiting for the player's answer.
#pragma once

#include <optional>

#include "platform/ui/controls/Button.h"

namespace Branwick::inline Client {

/// Which of the two may show.
enum class BuildRailsButtons { None = 0, Accept = 1, Cancel = 2, Both = 3 };

class AnswerButtons : public Component {
public:
    AnswerButtons(Button& accept, Button& cancel);

    /// A tutorial step narrows the choice.
    void SetButtons(BuildRailsButtons allowed) { _allowed = allowed; }
    void ResetButtons() { SetButtons(BuildRailsButtons::Both); }

    SceneObject& AcceptButton() const { return _accept->Object(); }
    SceneObject& CancelButton() const { return _cancel->Object(); }

protected:
    /// The point of the world that the buttons stand over, while there is one.
    virtual std::optional<Vec3> Subject() const = 0;
    /// The way that what the buttons answer for runs at the subject, if it has one: they stand aside from it.
    virtual std::optional<Vec3> Heading() const { return std::nullopt; }
    virtual bool WaitsForAnswer() const { return true; }
    virtual void Accept() = 0;
    virtual void Cancel() = 0;

    void OnLateUpdate() override;

private:
    Handle<Button> _accept;
    Handle<Button> _cancel;
    BuildRailsButtons _allowed = BuildRailsButtons::Both;
};

}
