// A window onto content that is taller, or wider, than it. It is moved by the wheel, and by dragging the
// content or the thumb.
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick {

class ScrollView final : public Component, public PointerHandler {
public:
    Handle<Widget> Content;
    /// Shows which part is in view; hidden when all is.
    Handle<Widget> Thumb;
    bool Horizontal = false;

    /// From the top or the left. It is kept within the content once that has been arranged.
    float Offset = 0;
    float MaxOffset() const;

    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return MaxOffset() > 0; }
    bool TakesWheel() const override { return true; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    bool _holdsThumb = false;
};

}
