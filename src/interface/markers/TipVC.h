// A line of advice that fades in, stays a moment, and fades out.
#pragma once

#include <string>

#include "platform/ui/Label.h"

namespace Branwick::inline UI {

class TipVC final : public Component {
public:
    explicit TipVC(Handle<Label> explainText) : _explainText(explainText) {}

    void Show(std::string text);

private:
    Routine Explain();
    Routine FadeTo(float opacity);

    Handle<Label> _explainText;
};

}
