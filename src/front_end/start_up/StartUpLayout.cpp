/*
 * Builds the four start-up scenes on one shared look: Cover draws the landscape on a canvas, Brand
 * puts a column with emblem and title on it, and each scene adds its own rows and components. The
 * consent and splash scenes also carry an animator, whose track fades by opacity and whose cue,
 * timed for the end of the fade, does what comes next. PrivacyPolicy and Splash start it by
 * setting its speed to 1.
 */
#include "front_end/FrontEndLayout.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/FrontEndTexts.h"
#include "front_end/start_up/GogGalaxyManager.h"
#include "front_end/start_up/LoadingViews.h"
#include "front_end/start_up/PrivacyPolicy.h"
#include "front_end/start_up/Splash.h"
#include "front_end/workshop/WorkshopPreloader.h"
#include "localisation/Locale.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "scene/level/LevelLoader.h"

namespace Branwick::inline Menu {
namespace {

/// Above the scene that is loaded beneath.
constexpr int CoverOrder = 100;
// Short, so that a returning player has the menu within a second and a half of starting the game.
constexpr float ConsentFade = 0.1f;
constexpr float SplashFade = 0.3f;
// The three waits of Splash::Run, 0.25 seconds in all; with the fade of 0.3 the splash takes about
// 0.55 seconds on top of the load.
constexpr std::array SplashTimings{0.1f, 0.1f, 0.05f};

constexpr struct {
    Vec2 Place;
    float Size;
} Clouds[]{{{.1f, .8f}, 120}, {{.18f, .56f}, 70}, {{.82f, .88f}, 84}, {{.91f, .62f}, 130}};

constexpr struct {
    float Place, Size;
    std::uint32_t Color;
} Hills[]{{.06f, 520, 0xb9dba6}, {.3f, 380, 0xa9d293}, {.74f, 400, 0xb9dba6}, {.95f, 540, 0xa9d293}};

/// A sky over a line with a little train on it.
Layout Cover(std::string name) {
    const Layout root = Layout::NewCanvas(std::move(name), CoverOrder);
    // Catches the pointer, so that a press on the cover doesn't reach the scene beneath.
    root.Box("Sky", Theme::Sky).Fill().CatchPointer();
    for (const auto& [place, size] : Clouds)
        root.Icon("Cloud", "ui/Cloud", size).Tint(Color::White().WithAlpha(0.8f)).At(place);
    // Each hill is a round box pushed down by 0.66 of its size, 343 units for one of 520, to leave
    // a low rise; the ground is added later and covers its foot.
    for (const auto& [place, size, color] : Hills)
        root.Box("Hill", Color::Hex(color), Theme::Round).Size(size, size).At({place, 0}, {0, -size * 0.66f});
    const Layout ground = root.Box("Ground", Color::Hex(0x8fc46a)).Height(56).Span({0, 0}, {1, 0});
    ground.Box("Rail", Color::Hex(0x566275)).Height(4).Span({0, 1}, {1, 1});
    for (const float place : {.05f, .09f, .2f, .78f, .9f, .94f})
        ground.Icon("Tree", "ui/Tree", 52).Tint(Color::Hex(0x4f9d5a)).At({place, 1}, {0, 48});
    const Layout train = ground.Row("Train").Gap(-4).At(Anchor::Top, {0, 46});
    for (const Color& color : {Theme::Gold, Theme::Good, Theme::Accent})
        train.Icon("Wagon", "ui/Wagon", 56).Tint(color);
    train.Icon("Engine", "ui/Engine", 56).Tint(Theme::Bad);
    return root;
}

Layout Brand(const Layout& root, std::string title) {
    const Layout column = root.Column("Brand").Across(Align::Center).At(Anchor::Top, {0, -130});
    column.Picture("Emblem", "brand/Emblem", 180);
    // The title may be a level's own name, so it is shown literally, without markup.
    column.Title("Title", std::move(title)).FontSize(Theme::HugeText).NoMarkup();
    return column;
}

void AddLoadingViews(const Layout& column) {
    const Layout fill = column.Bar("Progress");
    // Bar returns the part that fills; the track around it is found by name and carries the
    // slider.
    const Layout track = column["Progress"].Width(320);
    Slider& slider = track.Attach<Slider>();
    slider.Bar = fill;
    slider.SetValueSilently(0);
    // Attached after the slider, which SceneLoaderProgressView looks up in OnWake.
    track.IgnorePointer().Attach<SceneLoaderProgressView>();

    const Layout state = column.Text("State").Tint(Theme::Muted).Centered();
    column.Attach<LoaderNotification>(state, column.Note("Kilobytes").Centered());
}

}

void BuildConsentScene() {
    SceneObject::Create("GogGalaxyManager").Add<GogGalaxyManager>();

    const Layout root = Cover("Consent");
    const Layout brand = Brand(root, Locale::Text("Branwick"));
    Animator& animator = root.Attach<Animator>();
    animator.AddTrack({{0, 0}, {ConsentFade, 1}}, [brand](float opacity) { brand->Opacity = opacity; });
    animator.AddCue(ConsentFade, PrivacyPolicy::LoadNextScene);

    // Stays hidden unless PrivacyPolicy finds no stored consent.
    const Layout panel = root.Column("Panel").Across(Align::Center).Gap(16).At(Anchor::Center, {0, 44}).Hidden();
    const Layout heading = panel.Row("Heading");
    heading.Picture("Emblem", "brand/Emblem", 64);
    heading.Title("Title", Locale::Text("Branwick"));
    PrivacyPolicy& policy = root.Attach<PrivacyPolicy>(animator, panel.Object());

    const Layout buttons = PolicyCard(panel).Row("Buttons");
    buttons.TextButton("Decline", FrontEndTexts::Decline).OnClick(policy, PrivacyPolicy::CloseApp);
    // Leads to the permission and not straight to AcceptAndLoadGame, so agreeing alone stores
    // nothing.
    buttons.TextButton("Accept", FrontEndTexts::Agree, ButtonKind::Primary, "ui/Check")
        .Grow()
        .OnClick(policy, [&policy] { policy.AskPermission(); });
}

void BuildSplashScene() {
    const Layout root = Cover("Splash");
    AddLoadingViews(Brand(root, Locale::Text("Branwick")));

    Animator& animator = root.Attach<Animator>();
    animator.AddTrack({{0, 1, KeyBlend::Smooth}, {SplashFade, 0}}, [root](float opacity) { root->Opacity = opacity; });
    // Splash sits on this root and has outlived its scene, so destroying the root removes the
    // cover, the animator and Splash together.
    animator.AddCue(SplashFade, [root] {
        root.Object().Destroy();
        Log::Debug("The main menu is in full view after {:.2f} s", Clock::RealTime());
    });
    root.Attach<Splash>(animator, SplashTimings);
}

void BuildWorkshopPreloaderScene() {
    const Layout brand = Brand(Cover("Fetching"), Locale::Workshop());
    brand.Text("State", Locale::Text("Pending")).Tint(Theme::Muted);
    brand.Attach<WorkshopPreloader>(brand.Heading("Progress"));
}

void BuildLoadingScene() {
    SceneObject::Create("LevelLoader").Add<LevelLoader>();
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    // The name of a workshop run is its author's.
    const std::string& level = run.WorkshopId != 0 ? Locale::Workshop() : run.Name;
    // A run without a name shows the game's title instead.
    const Layout brand = Brand(Cover("Loading"), level.empty() ? Locale::Text("Branwick") : level);
    // Keeps a long level name on one line, with a WideGap free on either side.
    brand["Title"].MaxWidth(Canvas::ReferenceSize.x - 2 * Theme::WideGap).OneLine();
    AddLoadingViews(brand);
}

}
