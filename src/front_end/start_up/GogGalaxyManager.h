// Stands for the connection to a PC store. There is one, and it survives every load.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class GogGalaxyManager final : public Component {
public:
    static GogGalaxyManager& Instance() {
        return singleton ? *singleton : SceneObject::Create("GogGalaxyManager").Add<GogGalaxyManager>();
    }
    static bool IsInitialized() { return singleton && singleton->isInitialized; }

private:
    void OnWake() override {
        if (singleton)
            return Object().Destroy();
        singleton = this;
        Object().KeepAcrossScenes();
        Log::Debug("Galaxy SDK was initialized");
        isInitialized = true;
    }

    static inline Handle<GogGalaxyManager> singleton;
    bool isInitialized = false;
};

}
