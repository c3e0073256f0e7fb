// A workshop item's picture in a list or a pane. It is asked for only once its place is on the screen, and at the size
// that it is drawn there, so that the rows of a page that are scrolled out of sight cost nothing and no picture is
// decoded larger than it is shown.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "scene/vendors/IWorkshopObject.h"

namespace Branwick::inline Menu {

/// On the object of an Image that fills its frame.
class PreviewPicture final : public Component {
public:
    /// Shows nothing until this picture comes; what was asked for before is dropped when it comes.
    void Show(std::shared_ptr<IWorkshopPreview> source);

private:
    void OnUpdate() override;
    /// Whether any of it shows, within the screen and whatever clips it.
    bool IsOnScreen() const;

    struct Asking : Tracked {};
    std::shared_ptr<IWorkshopPreview> _awaited;
    std::shared_ptr<Asking> _asking;
};

}
