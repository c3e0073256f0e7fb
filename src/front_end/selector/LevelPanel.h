// One level on the selector's road: a tile of coloured bands with the level's model, name, number and stars.
#pragma once

#include <string>

#include "front_end/selector/LevelSelector.h"
#include "platform/render/Material.h"
#include "platform/render/casts/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/pointer/PointerHandler.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline Menu {

/// A flat strip across the road, which runs along y and is seen from +x.
struct RoadBand {
    float Left, Right;
    /// Its share of a panel's length.
    float Share;
    /// Towards the camera.
    float Depth;
    Color Tint;

    /// Makes the object that band of a panel that is `step` long.
    void BuildPlane(SceneObject& plane, const Vec3& step, const MaterialRef& material) const;
};

/// What lies under every piece of the road.
inline constexpr RoadBand BackgroundBands[] = {{-2, 0.35f, 1, -0.012f, Color::Hex(0xf4edda)},
                                               {0.35f, 3.5f, 1, -0.012f, Color::Hex(0xcac6be)},
                                               {-12, -2, 1, -0.012f, Color::Hex(0xe5e1d1)}};

class LevelPanel final : public Component, public PointerHandler {
public:
    struct Parts {
        MaterialRef PlateMaterial;
        /// Its length along its own -x is the panel's step along the road.
        Handle<BoxCollider> RailsCollider;
        Handle<SceneObject> Icon, StarsPanel, Background;
        Handle<Localized> CaptionText;
        Handle<Label> LevelNumber;
        TemplateRef StarPrefab, EmptyStarPrefab, NotGetStarPrefab;
        Sprite ReplaySprite;
        Handle<Image> ArrowImage;
        /// Shown while the level is open, while it is not, and once it has a result.
        Handle<SceneObject> Arrow, Lock, RatingsButton;
        /// The face that carries the caption, stars and buttons.
        Handle<Canvas> FaceCanvas;
    };

    explicit LevelPanel(Parts parts);

    Color SelectorColor;
    std::string SeasonBundle;
    /// The templates of the trees that line the road beside it; empty for the usual wood.
    std::vector<std::string> Roadside;
    int LevelIndex = 0;
    Handle<LevelSelector> Selector;
    Handle<VictoryScreenVC> Ratings;
    Handle<SceneObject> NewTrainScreen;

    Vec3 Delta() const;
    void SetIcon(SceneObject& icon) const;
    void SetCaption(std::string key) const { _parts.CaptionText->SetKey(std::move(key)); }
    void SetLevelNumber(int number);
    /// -1 for a level without a result.
    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int stars);
    /// Unlocked.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);
    bool IsSelectorVisible() const { return _selector->IsActiveSelf(); }

    void OnPanelClick();
    void OnTopClick() const;

    /// The road's input tells a click from a drag, and sends it here.
    bool TakesPress() const override { return false; }
    void OnPointerEnter(PointerEvent&) override { HoverIn(); }
    void OnPointerExit(PointerEvent&) override { _selector->SetActive(false); }

private:
    void OnStart() override { StartRoutine(GetReady()); }
    Routine GetReady();
    void Build() const;
    void HoverIn() const;
    const std::string& ShownCaption() const { return _parts.CaptionText->Object().Get<Label>().Text(); }

    Parts _parts;
    Handle<SceneObject> _levelBackground, _selector;
    int _starsCount = -1;
    int _globalLevelNumber = 0;
    bool _active = false;
    bool _selected = false;
    bool _isReady = false;
};

}
