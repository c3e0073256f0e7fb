/*
 * Builds the banner's card and the card of best levels, and hands their components the handles to
 * the objects they drive. The banner is made first, because the best levels need it for their row
 * template and listen to its Loaded event. Texts, pictures and visibility that change later are
 * set by those components.
 */
#include "front_end/promotions/PromotionsLayout.h"

#include "front_end/FrontEndTexts.h"
#include "front_end/promotions/BestFromWorkshop.h"
#include "front_end/workshop/WorkshopLayout.h"
#include "localisation/Locale.h"

namespace Branwick::inline Menu {
namespace {

constexpr float Margin = 24;
constexpr float BannerWidth = 224;
// ShowEntry sets the picture's height from its proportions, and the frame cuts off what exceeds
// this: at a width of 224, a 448 by 224 picture is 112 high, of which 84 stay in view.
constexpr float TallestPicture = 84;

// The inner box must stay the first child, since ShowEntry switches Child(0) on for the current
// page.
void BuildPageMark(SceneObject& object) {
    Layout(object)
        .Size(7, 7)
        .Background(Color::White().WithAlpha(0.5f), Theme::Round)
        .Box("Shown", Color::White(), Theme::Round)
        .Fill(-1);
}

PromoBanner& AddBanner(const Layout& panels) {
    const Layout card = panels.Card("Banner").Pad(6).Gap(2).At(Anchor::TopRight, {-Margin, -76});
    auto& banner = card.Attach<PromoBanner>();
    PromoBanner::Parts& view = banner.View;

    const Layout frame = card.Box("Frame", Theme::Line).AsColumn().Along(Align::Center).Clipped();
    frame->MaxHeight = TallestPicture;
    const Layout picture = frame.Picture("Picture").Size(BannerWidth, TallestPicture);
    picture.Attach<Button>();
    view.Image = picture.OnClick(banner, [&banner] { banner.OnPromoClick(); });
    // Lies within the picture and fills it, so that FadeNext can fade the coming picture in over
    // the current one.
    view.FrontImage = picture.Picture("Next").Fill();
    view.Pages = frame.Row("Pages").Gap(5).Dock(Anchor::Bottom, 5);
    view.PageTemplate = std::make_shared<ObjectTemplate>("Page", BuildPageMark);
    view.PrevButton = frame.IconButton("Previous", "ui/ChevronLeft", ButtonKind::Raised, 26)
                          .Dock(Anchor::Left, 4)
                          .OnClick(banner, [&banner] { banner.OnPrevClick(); });
    view.NextButton = frame.IconButton("Forward", "ui/ChevronRight", ButtonKind::Raised, 26)
                          .Dock(Anchor::Right, 4)
                          .OnClick(banner, [&banner] { banner.OnNextClick(); });

    const Layout countdown = card.Row("Countdown").Gap(3).Along(Align::Center);
    // Returns the label of the number, which ShowCountdown fills; the unit beside it keeps its
    // text. The argument serves both as the number's object name and as the unit's text key.
    const auto figure = [&](const char* unit) {
        const Layout number = countdown.Note(unit).Bold().Tint(Theme::Accent);
        countdown.Note("Unit", Locale::Text(unit));
        return number;
    };
    view.CountdownPanel = countdown;
    view.Days = figure("Days");
    view.Hours = figure("Hours");
    view.Minutes = figure("Minutes");
    view.Seconds = figure("Seconds");
    return banner;
}

}

void BuildPromotions(const Layout& panels, const Layout& screens) {
    PromoBanner& banner = AddBanner(panels);

    const Layout card = panels.Card("Best").Width(270).Pad(8).Gap(3).At(Anchor::BottomLeft, {Margin, 84});
    card.Tint(Theme::Ink).Note("Heading", Locale::Text("BestFromWorkshop")).Bold().Tint(Theme::OnAccent).Centered();
    const Layout list = card.Column("List").Gap(3);
    const Layout fetching = card.Column("Fetching").Gap(3);
    fetching.Note("Text", Locale::Text("FetchingLevelsFromWorkshop")).Tint(Theme::Line).Centered();
    const Layout progress = fetching.Bar("Progress");
    const Layout empty = card.Note("Empty", FrontEndTexts::NoNewWorkshopLevels).Tint(Theme::Line).Centered().Hidden();
    progress.Get<Panel>().FillAmount = 0;

    // Attached to the panels and not to the card, because HidePanels switches the card off and
    // would otherwise disable this component along with it.
    panels.Attach<BestFromWorkshop>(BestFromWorkshop::Parts{
        .FetchingPanel = fetching,
        .Panel = card,
        .List = list,
        .Empty = empty,
        .FetchingProgress = progress,
        .Row = WorkshopRowTemplate(true, banner.WhileAlive([&banner] { banner.OnPromoLevelClick(); })),
        .LoaderBlur = WaitingOverlay(screens),
        .Banner = banner});
}

}
