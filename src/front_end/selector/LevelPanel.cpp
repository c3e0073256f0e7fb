/*
 * Runs one level's panel on the road: its number, stars, lock, coloured bands and clicks. The
 * setters fill in the parts, and GetReady then builds the meshes and opens the panel to clicks
 * after a delay. The star count has to be set before that, because Build takes the background's
 * tint from it. A click on the panel goes to the selector, and one on the ratings opens the
 * victory screen as a chart.
 */
#include "front_end/selector/LevelPanel.h"

#include "interface/results/VictoryScreenVC.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/HighScores.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline Menu {
namespace {

constexpr int MostStars = 5;
constexpr Color UnplayedGrey = Color::Hex(0xa6a6a6);
/// So that the click that opened the selector does not run a level too.
constexpr float ReadyAfter = 1;

}

void RoadBand::BuildPlane(SceneObject& plane, const Vec3& step, const MaterialRef& material) const {
    // The band is centred on the plane's origin along the step: a Share of 0.7 reaches 0.35 of the
    // step either way.
    const Vec3 half = step * (Share / 2);
    const Vec3 across = Axis::Forward * (Right - Left);
    const auto mesh = std::make_shared<Mesh>();
    // Across the road the mesh starts at 0, and the plane's position adds Left: a band from -2 to
    // 3.5 is 5.5 wide and moved by -2.
    mesh->Positions = {-half, -half + across, half + across, half};
    mesh->Colors.assign(4, Tint);
    mesh->Uvs[0].assign(4, {1, 1, 0, 0});
    // Both triangles share the edge from 1 to 3 and wind the same way, so that they face the same
    // side.
    mesh->Indices = {0, 3, 1, 2, 1, 3};
    plane.Add<MeshRenderer>(mesh, material);
    plane.SetLocalPosition({Depth, 0, Left});
}

// The two children are created empty, so that they can be switched on and off before Build gives
// them meshes.
LevelPanel::LevelPanel(Parts parts)
    : _parts(std::move(parts)),
      _levelBackground(_parts.Background->CreateChild("LevelBackground")),
      _selector(_parts.Background->CreateChild("Selector")) {}

Vec3 LevelPanel::Delta() const {
    const BoxCollider& rails = *_parts.RailsCollider;
    return TransformVector(rails.Object().WorldMatrix(), -Axis::Right * rails.Size.x);
}

void LevelPanel::SetIcon(SceneObject& icon) const {
    TransformExtensions::RemoveAllChildren(*_parts.Icon);
    icon.SetParent(_parts.Icon.Get());
    icon.SetLocalPosition({});
}

void LevelPanel::SetLevelNumber(int number) {
    _globalLevelNumber = number;
    _parts.LevelNumber->SetText(std::to_string(number));
}

// A negative count means no result yet: -1 gives five marks of the kind for stars not got, while 3
// gives three full and two empty. A count of 0 is a result, so it still offers the replay and the
// ratings.
void LevelPanel::SetStarsCount(int stars) {
    _starsCount = stars;
    TransformExtensions::RemoveAllChildren(*_parts.StarsPanel);
    for (int i = 0; i < MostStars; ++i) {
        const TemplateRef& mark = stars < 0   ? _parts.NotGetStarPrefab
                                  : i < stars ? _parts.StarPrefab
                                              : _parts.EmptyStarPrefab;
        Pool::Instantiate(*mark).SetParent(_parts.StarsPanel.Get());
    }
    if (stars >= 0)
        _parts.ArrowImage->Picture = _parts.ReplaySprite;
    _parts.RatingsButton->SetActive(stars >= 0);
}

void LevelPanel::SetActive(bool active) {
    _active = active;
    for (const Handle<SceneObject>& part : {_selector, _levelBackground, _parts.Arrow})
        part->SetActive(active);
    _parts.Lock->SetActive(!active);
}

void LevelPanel::SetSelected(bool selected) {
    _selected = selected;
    if (selected)
        HoverIn();
    else
        _selector->SetActive(false);
}

void LevelPanel::HoverIn() const {
    // No highlight appears while the ratings or the new train's screen is open, nor on a locked
    // panel.
    if (!Ratings->IsShown() && !NewTrainScreen->IsActiveSelf())
        _selector->SetActive(_active);
}

Routine LevelPanel::GetReady() {
    Build();
    _parts.FaceCanvas->EventCamera = Camera::Main();
    co_await RealSeconds(ReadyAfter);
    _isReady = true;
}

void LevelPanel::Build() const {
    const auto build = [&](const RoadBand& band, SceneObject& plane) {
        band.BuildPlane(plane, Delta(), _parts.PlateMaterial);
    };
    for (const RoadBand& band : BackgroundBands)
        build(band, _parts.Background->CreateChild("Background"));
    // An unplayed level is wholly grey (weight 1), and a played one lies halfway between grey and
    // the selector's colour.
    build({0.35f, 3.5f, 0.7f, -0.011f, Lerp(SelectorColor, UnplayedGrey, _starsCount < 0 ? 1 : 0.5f)},
          *_levelBackground);
    build({-2, 3.5f, 0.7f, -0.01f, SelectorColor}, *_selector);
    // SetActive may have switched it on with the other parts, so it is hidden until a hover or a
    // selection.
    _selector->SetActive(false);
}

void LevelPanel::OnPanelClick() {
    if (!_active || !_isReady)
        return;
    Log::Debug("levelPanel.LoadLevel: {} {} {}", SeasonBundle, LevelIndex, _globalLevelNumber);
    // The number on the panel counts from 1 and the selector is given one less, so the panel
    // marked 12 passes 11.
    Selector->RunLevel(SeasonBundle, LevelIndex, _globalLevelNumber - 1, ShownCaption(), *this);
}

void LevelPanel::OnTopClick() const {
    const std::string id = HighScores::GetLevelId(SeasonBundle, LevelIndex);
    const HighScores::LevelResult best = HighScores::GetBest(id);
    LevelLoader::SetCurrentParameters({});
    // A world chart has no run of this player's to compare, so it shows a run with every star.
    constexpr VictoryScreenVC::Challenge Passed{.Passed = true};
    Ratings->Show(VictoryScreenVC::Mode::Ratings, {.LevelNameOrAuthor = ShownCaption(),
                                                   .TimeStars = 3,
                                                   .Challenges = {Passed, Passed},
                                                   .Histograms = HighScores::GetHistogram(id),
                                                   .Result = best,
                                                   .Best = best});
}

}
