/*
 * Runs a scene load as a routine on one lasting object, and publishes its progress once a frame
 * through fields and events. Load starts the routine on that object, and SceneLoading polls the
 * operation until it is done, then deals with failure and clears IsLoading.
 */
#include "scene/loading/SceneLoader.h"

#include "platform/core/Log.h"

namespace Branwick {
namespace {

constexpr float SmallestReportedProgress = 0.01f;

}

SceneLoader& SceneLoader::Instance() {
    // Add has to wake the component at once: it is OnWake that fills _instacne, which is
    // dereferenced right after.
    if (!_instacne) {
        SceneObject& object = SceneObject::Create("SceneLoader");
        object.KeepAcrossScenes();
        object.Add<SceneLoader>();
    }
    return *_instacne;
}

// The first loader to wake wins, and a later one removes its whole object. Keeping the object here
// too covers a loader that was not made by Instance.
void SceneLoader::OnWake() {
    if (_instacne) {
        Object().Destroy();
        return;
    }
    _instacne = this;
    Object().KeepAcrossScenes();
}

void SceneLoader::Load(std::string sceneName, LoadMode mode) {
    Instance().StartRoutine(Instance().SceneLoading(std::move(sceneName), mode));
}

Routine SceneLoader::SceneLoading(std::string sceneName, LoadMode mode) {
    IsLoading = true;
    SetDownloadPercent(0);
    Log::Debug("Waiting {} start loading", sceneName);

    const SceneOperation operation = Scenes::Load(sceneName, mode);
    // Reports before it waits, so even an operation that is done at once is reported one time.
    do {
        ReportProgress(operation);
        co_await NextFrame();
    } while (!operation.IsDone());

    // A failure does not leave the routine early, so IsLoading is cleared either way.
    if (operation.HasFailed()) {
        ErrorHandler.Raise();
        WasFailed = true;
        Log::Error("sceneLoading was failed");
    }
    co_await NextFrame();
    Log::Debug("Loading {} complete", sceneName);
    IsLoading = false;
}

void SceneLoader::ReportProgress(const SceneOperation& operation) {
    // Small steps are held back: after 0.50, a progress of 0.505 is not raised but 0.52 is.
    if (operation.Progress() - _taskPercent > SmallestReportedProgress) {
        Log::Debug("TaskPercent: {:.2f}", operation.Progress());
        SetTaskPercent(operation.Progress());
    }
    DownloadedSize = operation.DownloadedBytes();
    DownloadSize = operation.TotalBytes();
    // Without a known total there is nothing to divide by, so the sizes are updated but the
    // percent keeps its last value.
    if (DownloadSize <= 0)
        return;
    // A fraction despite its name: 30 of 120 bytes gives 0.25.
    const float percent = static_cast<float>(DownloadedSize) / static_cast<float>(DownloadSize);
    // Only the log waits for a change; the event below is raised on every report that has a total.
    if (percent != _donwloadPercent)
        Log::Debug("DownloadPercent: {:.2f}", percent);
    SetDownloadPercent(percent);
}

void SceneLoader::SetTaskPercent(float percent) {
    _taskPercent = percent;
    TaskProgressChangeHandler.Raise(percent);
}

void SceneLoader::SetDownloadPercent(float percent) {
    _donwloadPercent = percent;
    DownloadProgressChangeHandler.Raise(percent);
}

}
