// Buttons that open a campaign's road. They do not ask for the privacy agreement, so they stand only in the selector.
#pragma once

#include <string>

#include "front_end/selector/LevelSelector.h"
#include "platform/ui/controls/Button.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"

namespace Branwick::inline Menu {

class LoadLevelsPackBtn : public Component {
public:
    explicit LoadLevelsPackBtn(std::string packName) : _lvlsPackName(std::move(packName)) {}

    void LoadLevel() {
        _loadingGame = true;
        LevelSelector::DLCName = _lvlsPackName;
        SceneLoader::Load(SceneNames::LevelSelector);
    }

private:
    virtual bool MustWait() const { return false; }

    void OnWake() override {
        Object().Get<Button>().Clicked.Subscribe(*this, [this] {
            if (!_loadingGame && !MustWait())
                LoadLevel();
        });
    }

    std::string _lvlsPackName;
    bool _loadingGame = false;
};

/// One of several side by side, so it also waits for the loads of others.
class LevelsPackTile final : public LoadLevelsPackBtn {
public:
    using LoadLevelsPackBtn::LoadLevelsPackBtn;

private:
    bool MustWait() const override { return LevelSelector::IsBusy(); }
};

}
