// The step between choosing a workshop level and loading it: fetches the user-made objects that the level uses.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Label.h"
#include "scene/objects/WorkshopLevelObject.h"

namespace Branwick::inline Menu {

class WorkshopPreloader final : public Component {
public:
    explicit WorkshopPreloader(Handle<Label> label) : _label(label) {}

private:
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();
    void ResolveDependencies(std::uint64_t publishedFileId);
    void OnChildren(const std::vector<std::uint64_t>& children);
    /// Returns to the workshop if something has failed, or nothing has arrived for too long.
    bool GivesUp() const;

    Handle<Label> _label;
    /// Those still awaited; none until the service has named them.
    std::optional<std::vector<std::unique_ptr<WorkshopLevelObject>>> _children;
    bool _failed = false;
    float _lastArrival = 0;
};

}
