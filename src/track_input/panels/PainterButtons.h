// Accept and cancel for a stroke of two cells or more, or a planned bridge or tunnel.
#pragma once

#include "track_input/panels/AnswerButtons.h"

namespace Branwick::inline Client {

struct PainterButton {
    /// Raised with true after an accept, and with false after a cancel.
    static inline Event<bool> AcceptHandler;

    static void Accept();
    static void Cancel();
};

class PainterButtons final : public AnswerButtons {
public:
    using AnswerButtons::AnswerButtons;

    /// Whether it is a planned span that they stand over.
    static bool IsBridge();

private:
    std::optional<Vec3> Subject() const override;
    std::optional<Vec3> Heading() const override;
    void Accept() override { PainterButton::Accept(); }
    void Cancel() override { PainterButton::Cancel(); }
};

}
