// The fee of the marked objects, over the last of them, and accept and cancel once the marking stroke has ended.
#pragma once

#include "platform/ui/Label.h"
#include "track_input/panels/AnswerButtons.h"

namespace Branwick::inline Client {

struct DestroyButton {
    static void Accept();
    static void Cancel();
};

class DestroyButtons final : public AnswerButtons {
public:
    using AnswerButtons::AnswerButtons;

    /// Shown and hidden with its parent.
    Handle<Label> Price;

private:
    std::optional<Vec3> Subject() const override;
    bool WaitsForAnswer() const override;
    void Accept() override { DestroyButton::Accept(); }
    void Cancel() override { DestroyButton::Cancel(); }
    void OnLateUpdate() override;
};

}
