// Loads a scene by name and publishes how far it has got. There is one, and it survives every load. It does not refuse
// a second request: callers test IsLoading where that matters.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Scenes.h"

namespace Branwick {

class SceneLoader final : public Component {
public:
    /// Made on first use.
    static SceneLoader& Instance();

    static void Load(std::string sceneName, LoadMode mode = LoadMode::Single);
    /// The load itself, for a caller that wants to await it.
    Routine SceneLoading(std::string sceneName, LoadMode mode);

    float TaskPercent() const { return _taskPercent; }
    void SetTaskPercent(float percent);
    float DownloadPercent() const { return _donwloadPercent; }
    void SetDownloadPercent(float percent);

    Event<float> DownloadProgressChangeHandler;
    Event<float> TaskProgressChangeHandler;
    Event<> ErrorHandler;

    std::int64_t DownloadSize = 0;
    std::int64_t DownloadedSize = 0;
    /// Stays set once a load has failed.
    bool WasFailed = false;
    bool IsLoading = false;

protected:
    void OnWake() override;

private:
    void ReportProgress(const SceneOperation& operation);

    static inline Handle<SceneLoader> _instacne;
    float _taskPercent = 0;
    float _donwloadPercent = 0;
};

}
