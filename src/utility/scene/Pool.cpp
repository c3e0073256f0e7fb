/*
 * Sends copies round in a circle: Instantiate takes one from its template's queue or makes it,
 * Destroy deactivates it and lists it with the collector, and the end of the frame files it in the
 * queue again. The queues hold only handles, while the idle copies hang under the collector in the
 * scene. When the collector is destroyed, Cleanup empties the queues and destroys the copies that
 * are left.
 */
#include "utility/scene/Pool.h"

#include <map>

#include "platform/core/Runtime.h"

namespace Branwick::inline Keel {
namespace {

// Keyed by the template's life: a new template at a dead one's address must not inherit its copies.
std::map<Lifetime, std::deque<Handle<SceneObject>>, std::owner_less<>> pools;
Handle<PoolCollector> collector;

const FrameHook filing{FramePhase::FrameEnd, [] {
                           if (collector)
                               collector->FileGivenBack();
                       }};
const ResetOnShutdown reset{Pool::Cleanup};

SceneObject* TakeIdle(const ObjectTemplate& prefab) {
    auto& idle = Pool::GetPool(prefab);
    while (!idle.empty()) {
        SceneObject* copy = idle.front().Get();
        idle.pop_front();
        // An idle copy may have been destroyed in the meantime; its handle is dropped and the next
        // one tried.
        if (copy && !copy->IsDoomed())
            return copy;
    }
    return nullptr;
}

}

bool PoolCollector::ApplicationIsQuiting() {
    return Runtime::IsShuttingDown();
}

void PoolCollector::FileGivenBack() {
    // The list is taken out first, so a copy given back while this runs waits in a new list and
    // does not disturb the loop.
    for (const auto& managed : std::exchange(Pooled, {})) {
        if (!managed || managed->Object().IsDoomed())
            continue;
        // Once its template has gone, nobody can ask for the copy again.
        if (managed->Prefab) {
            Pool::GetPool(*managed->Prefab).emplace_back(managed->Object());
            managed->Object().SetParent(&Object());
        } else {
            Pool::SafeDestroy(managed->Object());
        }
    }
}

void PoolCollector::OnDestroy() {
    Pool::Cleanup();
}

SceneObject& Pool::Instantiate(const ObjectTemplate& prefab) {
    SceneObject* copy = TakeIdle(prefab);
    if (copy) {
        // Left under the collector, a copy in use would go when the collector goes.
        copy->SetParent(nullptr);
        copy->Get<PoolManaged>().IsGivenBack = false;
    } else {
        copy = &prefab.InstantiateInactive();
        copy->Add<PoolManaged>().Prefab = prefab;
    }
    // Activation comes last, because code it runs may give the copy back at once, and that needs
    // the mark in place.
    copy->SetActive(true);
    return *copy;
}

void Pool::Destroy(SceneObject& object) {
    object.SetActive(false);
    auto* managed = object.Find<PoolManaged>();
    if (!managed || PoolCollector::ApplicationIsQuiting()) {
        SafeDestroy(object);
        return;
    }
    // Filed twice, one copy would be handed to two callers.
    if (std::exchange(managed->IsGivenBack, true))
        return;
    if (!collector)
        collector = SceneObject::Create("Keel.Pool").Add<PoolCollector>();
    collector->Pooled.emplace_back(managed);
}

std::deque<Handle<SceneObject>>& Pool::GetPool(const ObjectTemplate& prefab) {
    return pools[prefab.Life()];
}

void Pool::SafeDestroy(SceneObject& object) {
    object.Destroy();
}

void Pool::Cleanup() {
    for (const auto& [prefab, idle] : std::exchange(pools, {}))
        for (const auto& copy : idle)
            if (copy)
                SafeDestroy(*copy);
}

}
