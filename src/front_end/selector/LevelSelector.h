// The screen between the main menu and a level: lays a campaign's levels out as panels along a road, scrolls the
// camera along it, and runs the level that is chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "front_end/selector/Seasons.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "scene/campaign/CampaignState.h"
#include "scene/persistence/SavedData.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline UI {
class VictoryScreenVC;
}

namespace Branwick::inline Menu {

class LevelPanel;
class LevelSelectorCamera;
class LevelSelectorGarage;

class LevelSelector final : public Component, public CampaignState {
public:
    struct Parts {
        TemplateRef PanelTemplate, EpochItemTemplate;
        /// The parents of the panels and of the seasons' buttons.
        Handle<SceneObject> Road, Epochs;
        Handle<LevelSelectorCamera> Camera;
        Handle<VictoryScreenVC> Ratings;
        Handle<LevelSelectorGarage> Garage;
        std::vector<Handle<SceneObject>> EndRoadPanel;
        Handle<SceneObject> BackGamepadButton;
        /// The template of the model on a level's panel, by the model's id and the palette colour of its plinth.
        std::function<const ObjectTemplate&(const std::string& model, const std::string& ground)> IconPrefab;
    };

    /// Filled by the layout before the selector wakes.
    Parts View;
    /// Raised with the panels, once they all stand.
    Event<const std::vector<LevelPanel*>&> RoadBuilt;

    /// The road's extent: every panel's step, and the last one's once more.
    static inline Vec3 SizeDelta;
    /// The road index of the panel at the camera.
    int MinShownLevel() const { return _minShownLevel; }
    /// The road index of the panel nearest the middle of the screen, which a tall screen shows far above the panel at
    /// the camera; the season tabs follow it.
    int MiddleShownLevel() const { return _middleShownLevel; }
    /// Whether leaving the scene now would collide with a load.
    static bool IsBusy();

    /// The routine belongs to the starter. While one level is being started, others are ignored.
    void RunLevel(const std::string& bundleName, int index, int levelNumber, const std::string& levelName,
                  Component& starter);
    void OnBackButtonClick() const;
    void ScrollToLevel(int index) const;
    void ScrollToUp() const;

private:
    void OnStart() override { StartRoutine(SetUp()); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { IsLoading = false; }

    Routine SetUp();
    void BuildRoad(const std::vector<SeaonBundle>& seasons);
    void AddEpoch(const SeasonBundleInfo& season) const;
    LevelPanel& AddPanel(const SeaonBundle& season, int index, const SavedData& progress);
    void EndRoad(const Vec3& step) const;
    Routine PauseBeforeScrollToLastLevel(int lastLevel) const;
    Routine RunLevelImpl(std::string bundleName, int index, std::string levelName);
    void MoveCamera(float dy) const;
    int PanelNearestTheMiddle() const;

    int _levelsCount = 0;
    int _minShownLevel = 0;
    int _middleShownLevel = 0;
    /// Where each panel stands, by road index.
    std::vector<Vec3> _panelPlaces;
    bool _isStartingLevel = false;
};

}
