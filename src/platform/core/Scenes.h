// Scenes own the scene objects. A scene is registered as a name and a function that creates its objects; they all wake
// together once that function has returned. Loads and unloads happen at the start of a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Branwick {

class Scene final : public Tracked {
public:
    Scene(std::string name, bool loaded) : _name(std::move(name)), _loaded(loaded) {}

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::vector<SceneObject*> Roots() const;

    /// For Scenes.
    void Wake();
    void DestroyObjects();

private:
    friend class SceneObject;

    std::string _name;
    bool _loaded;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// Single replaces every loaded scene and becomes the active one; Additive joins them.
enum class LoadMode { Single, Additive };

/// A load or unload in progress. A routine can await it.
class SceneOperation final : public Wait {
public:
    /// From 0 to 1; it reaches 1 after a failure too.
    float Progress() const { return _status->Progress; }
    bool IsDone() const { return Progress() >= 1; }
    bool HasFailed() const { return _status->Failed; }
    /// What had to be fetched first; nothing for a scene that ships with the game.
    std::int64_t TotalBytes() const { return _status->TotalBytes; }
    std::int64_t DownloadedBytes() const {
        return static_cast<std::int64_t>(static_cast<double>(TotalBytes()) * Progress());
    }

    bool KeepWaiting() override { return !IsDone(); }

private:
    friend struct SceneRequest;

    struct Status {
        float Progress = 0;
        bool Failed = false;
        std::int64_t TotalBytes = 0;
    };
    std::shared_ptr<Status> _status = std::make_shared<Status>();
};

namespace Scenes {

/// Scenes are numbered in the order they are registered; registering a name again replaces its builder.
void Register(std::string name, std::function<void()> builder, std::int64_t downloadBytes = 0);

/// Fails when the scene is unknown or its builder throws.
SceneOperation Load(std::string name, LoadMode mode = LoadMode::Single);
SceneOperation Load(int index, LoadMode mode = LoadMode::Single);
SceneOperation Unload(Scene& scene);
/// Whether a load or unload is still to happen.
bool IsBusy();

std::vector<Scene*> Loaded();
Scene* FindLoaded(std::string_view name);

/// New root objects go to the active scene. Before the first load that is an unnamed one.
Scene& Active();
void SetActive(Scene& scene);
/// Holds the objects that survive loads.
Scene& Persistent();

/// Raised when a scene's objects have woken.
inline Event<Scene&> SceneLoaded;

/// The roots of every loaded scene and of the persistent one.
std::vector<SceneObject*> AllRoots();

/// Walks every object: not for use in each frame.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    for (const SceneObject* root : AllRoots())
        if (inactive == Inactive::Include || root->IsActive())
            for (T* match : root->FindAllInChildren<T>(inactive))
                matches.push_back(match);
    return matches;
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : AllRoots())
        if (inactive == Inactive::Include || root->IsActive())
            if (T* match = root->FindInChildren<T>(inactive))
                return match;
    return nullptr;
}

/// For the core. Backstage holds the templates' prototypes, where no search finds them.
Scene& Backstage();
Scene& ForNewObjects();
void AdvanceLoads();
void UnloadEverything();

}

}
