// Where notices such as toasts appear while a screen is shown: a widget of the screen's layout that it leaves free for
// them, so that a notice covers none of its controls.
#pragma once

#include "platform/core/Component.h"

namespace Branwick {

class NoticeSpot final : public Component {
public:
    /// The one shown last, while any is.
    static const NoticeSpot* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
