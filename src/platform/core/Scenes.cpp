/*
 * Registers scene builders by name, and loads and unloads scenes through a queue that AdvanceLoads
 * moves on by one step per call. LoadNow makes an empty scene, marks it as arriving so that new
 * objects land in it, runs the builder and then wakes everything at once. Everything shares the
 * one State, including two scenes outside the list of loaded ones. Unloading destroys a scene's
 * objects before the scene itself.
 */
#include "platform/core/Scenes.h"

#include <algorithm>
#include <deque>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace Branwick {

/// One queued load or unload.
struct SceneRequest {
    std::function<bool()> Perform;
    SceneOperation Operation;
    /// Half the wait is a frame of its own, in which whatever announces the load gets drawn.
    bool NeedsAnnouncing = false;

    void SetDownloadBytes(std::int64_t bytes) { Operation._status->TotalBytes = bytes; }

    // A load takes two calls: the first only reports 0.5, the second does the work. An unload has
    // nothing to announce and finishes in its first call.
    void Advance() {
        if (std::exchange(NeedsAnnouncing, false)) {
            Operation._status->Progress = 0.5f;
            return;
        }
        Operation._status->Failed = !Perform();
        Operation._status->Progress = 1;
    }
};

namespace {

struct Definition {
    std::string Name;
    std::function<void()> Build;
    std::int64_t DownloadBytes = 0;
};

struct State {
    std::vector<Definition> Definitions;
    // A deque, because a builder or hook may queue another request while the front one is running:
    // adding at the back leaves references to existing elements valid.
    std::deque<SceneRequest> Requests;
    std::vector<std::unique_ptr<Scene>> Loaded;
    Scene Persistent{"Persistent", true};
    Scene Backstage{"Backstage", false};
    Handle<Scene> Active;
    Handle<Scene> Arriving;
};

State& TheState() {
    static State state;
    return state;
}

Definition* FindDefinition(std::string_view name) {
    auto& definitions = TheState().Definitions;
    const auto found = std::ranges::find(definitions, name, &Definition::Name);
    return found == definitions.end() ? nullptr : &*found;
}

void UnloadNow(Scene& scene) {
    scene.DestroyObjects();
    std::erase_if(TheState().Loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void UnloadAllNow() {
    // The front is read anew each time, since hooks may change the list while a scene is taken
    // down.
    while (!TheState().Loaded.empty())
        UnloadNow(*TheState().Loaded.front());
}

bool LoadNow(const std::string& name, LoadMode mode) {
    const Definition* definition = FindDefinition(name);
    // Checked before anything is unloaded, so a wrong name leaves the present scenes as they are.
    if (!definition) {
        Log::Error("There is no scene named \"{}\"", name);
        return false;
    }
    if (mode == LoadMode::Single) {
        UnloadAllNow();
        Clock::MarkSceneLoad();
    }

    State& state = TheState();
    Scene& scene = *state.Loaded.emplace_back(std::make_unique<Scene>(name, false));
    state.Arriving = scene;
    // The builder is copied for the call: if it registers scenes, the vector of definitions may
    // reallocate or the entry be replaced under it.
    const bool built = Guarded("Scene " + name, std::function(definition->Build));
    if (built)
        scene.Wake();
    // Cleared only after Wake, so objects made by waking components join this scene too. Listeners
    // of SceneLoaded, raised below, create theirs in the active scene instead.
    state.Arriving = nullptr;

    if (built)
        Guarded("SceneLoaded", [&] { Scenes::SceneLoaded.Raise(scene); });
    else
        UnloadNow(scene);
    return built;
}

}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::Wake() {
    // Set before the walk, because SpreadActivity takes a root's activity from its scene's loaded
    // state.
    _loaded = true;
    std::vector<Component*> affected;
    for (const auto& root : _roots)
        root->SpreadActivity(affected);
    SceneObject::RefreshAll(affected);
}

// A hook may create further objects while the others go.
void Scene::DestroyObjects() {
    while (!_roots.empty()) {
        for (const auto& root : _roots)
            root->Destroy();
        Scheduler::DestroyDoomed();
    }
}

void Scenes::Register(std::string name, std::function<void()> builder, std::int64_t downloadBytes) {
    // A known name is overwritten in place, so its index for Load(int) stays the same.
    Definition* known = FindDefinition(name);
    (known ? *known : TheState().Definitions.emplace_back()) = {std::move(name), std::move(builder), downloadBytes};
}

SceneOperation Scenes::Load(std::string name, LoadMode mode) {
    SceneRequest request{.Perform = [name, mode] { return LoadNow(name, mode); }, .NeedsAnnouncing = true};
    if (const Definition* definition = FindDefinition(name))
        request.SetDownloadBytes(definition->DownloadBytes);
    return TheState().Requests.emplace_back(std::move(request)).Operation;
}

SceneOperation Scenes::Load(int index, LoadMode mode) {
    const auto& definitions = TheState().Definitions;
    const bool known = index >= 0 && index < std::ssize(definitions);
    // An index out of range becomes a name: with three definitions, 3 is queued as "3", and unless
    // a scene has that name the request fails in LoadNow like any unknown one.
    return Load(known ? definitions[index].Name : std::to_string(index), mode);
}

SceneOperation Scenes::Unload(Scene& scene) {
    // A handle, because an earlier request may destroy the scene before this one's turn. The
    // unload then does nothing and still counts as a success.
    const auto unload = [scene = Handle(scene)] {
        if (scene)
            UnloadNow(*scene);
        return true;
    };
    return TheState().Requests.emplace_back(SceneRequest{.Perform = unload}).Operation;
}

bool Scenes::IsBusy() {
    return !TheState().Requests.empty();
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : TheState().Loaded)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::FindLoaded(std::string_view name) {
    for (const auto& scene : TheState().Loaded)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& Scenes::Active() {
    State& state = TheState();
    // There is always a scene to return: an unnamed one is made if none is loaded, and the first
    // loaded one takes over when the active one is gone.
    if (state.Loaded.empty())
        state.Loaded.push_back(std::make_unique<Scene>("", true));
    if (!state.Active)
        state.Active = *state.Loaded.front();
    return *state.Active;
}

void Scenes::SetActive(Scene& scene) {
    TheState().Active = scene;
}

Scene& Scenes::Persistent() {
    return TheState().Persistent;
}

Scene& Scenes::Backstage() {
    return TheState().Backstage;
}

Scene& Scenes::ForNewObjects() {
    return TheState().Arriving ? *TheState().Arriving : Active();
}

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots = Persistent().Roots();
    for (const auto& scene : TheState().Loaded)
        for (SceneObject* root : scene->Roots())
            roots.push_back(root);
    return roots;
}

// One at a time, in the order they were asked for.
void Scenes::AdvanceLoads() {
    auto& requests = TheState().Requests;
    if (requests.empty())
        return;
    // The request stays in the queue while it runs, so IsBusy is true for the hooks it calls.
    requests.front().Advance();
    if (requests.front().Operation.IsDone())
        requests.pop_front();
}

void Scenes::UnloadEverything() {
    State& state = TheState();
    // Hooks that run while the last two scenes are emptied may create objects, for which Active
    // makes a new unnamed scene; the loop goes on until none is left.
    do {
        UnloadAllNow();
        state.Persistent.DestroyObjects();
        state.Backstage.DestroyObjects();
    } while (!state.Loaded.empty());
    // Cleared last, to catch requests queued by those hooks. Scenes must be registered again
    // before another load.
    state.Requests.clear();
    state.Definitions.clear();
}

}
