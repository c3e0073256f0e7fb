/*
 * Components that become live wait among the arrivals until RunStarts starts them and merges them
 * into the sorted list that both update passes walk. RunLateUpdates ends by dropping the entries
 * with nothing left to do. Doomed components and objects are only noted until DestroyDoomed
 * removes them. The lists hold handles, so an entry whose target has gone is skipped.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"

namespace Branwick {
namespace {

struct Entry {
    std::pair<int, std::uint64_t> Order;
    Handle<Component> Target;

    bool operator<(const Entry& other) const { return Order < other.Order; }
};

std::vector<Entry> arrivals;
std::vector<Entry> updating;
std::vector<Handle<Component>> doomedComponents;
std::vector<Handle<SceneObject>> doomedObjects;

}

void Scheduler::Enlist(Component& component) {
    // A started component with neither kind of update needs no entry, and _scheduled keeps a
    // listed one from being added twice.
    const bool hasWork = !component._started || component._updates || component._lateUpdates;
    if (hasWork && !std::exchange(component._scheduled, true))
        arrivals.push_back({{component.UpdateOrder(), component._serial}, component});
}

void Scheduler::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Scheduler::Doom(SceneObject& object) {
    doomedObjects.emplace_back(object);
}

void Scheduler::RunStarts() {
    // OnStart may make more components live; they land in the emptied arrivals and are started in
    // the next round.
    while (!arrivals.empty()) {
        std::vector<Entry> batch = std::exchange(arrivals, {});
        std::sort(batch.begin(), batch.end());
        const auto settled = std::ssize(updating);
        for (Entry& entry : batch) {
            Component* component = entry.Target.Get();
            if (!component)
                continue;
            // Clearing the flag lets Enlist take the component when it becomes live again.
            if (!component->_live) {
                component->_scheduled = false;
                continue;
            }
            if (!std::exchange(component->_started, true))
                component->Call(&Component::OnStart, "OnStart");
            updating.push_back(std::move(entry));
        }
        // Both parts are sorted already: update orders 0 and 5 merged with a new 3 give 0, 3, 5.
        std::inplace_merge(updating.begin(), updating.begin() + settled, updating.end());
    }
}

void Scheduler::RunUpdates() {
    RunStarts();
    for (const Entry& entry : updating)
        if (Component* component = entry.Target.Get(); component && component->_live && component->_updates)
            component->Call(&Component::OnUpdate, "OnUpdate");
    // Components enlisted during the pass start here, in time for the late updates but without an
    // OnUpdate in this pass.
    RunStarts();
}

void Scheduler::RunLateUpdates() {
    RunStarts();
    for (const Entry& entry : updating)
        if (Component* component = entry.Target.Get(); component && component->_live && component->_lateUpdates)
            component->Call(&Component::OnLateUpdate, "OnLateUpdate");

    std::erase_if(updating, [](const Entry& entry) {
        Component* component = entry.Target.Get();
        if (component)
            component->_scheduled = component->_live && (component->_updates || component->_lateUpdates);
        return !component || !component->_scheduled;
    });
}

void Scheduler::DestroyDoomed() {
    // Destroying may doom more, so this goes on until both lists stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component)
                component->Object().RemoveNow(*component);
        SceneObject::DestroyNow(std::exchange(doomedObjects, {}));
    }
}

}
