/*
 * Builds the workshop browser's objects and hands their handles to the components that run them.
 * BuildWorkshopMenu attaches the WorkshopMenu first, then the Add functions fill its List and
 * Details parts while they lay out the header, the list and the details pane. Rows are not built
 * here at once: the list gets a template that calls BuildRow for each row made from it. AddStars,
 * AddPreview and AddAuthor serve both the rows and the pane, so a change to one shows in both.
 */
#include "front_end/workshop/WorkshopLayout.h"

#include "editor/publishing/WorkshopLoader.h"
#include "front_end/FrontEndTexts.h"
#include "front_end/workshop/WorkshopMenu.h"
#include "interface/results/VictoryScreenVC.h"
#include "localisation/Locale.h"

namespace Branwick::inline Menu {
namespace {

constexpr float PaneWidth = 340;
constexpr float Control = 42;
// Width over height.
constexpr float PictureShape = 16.f / 9;

// Puts ten icons in one row, five named "Filled" and then five named "Unfilled", from the same
// image in two tints. All ten are left visible here; how many of each show for a rating is up to
// the code that receives the row.
Layout AddStars(const Layout& parent, std::string name, float size, const Color& color) {
    const Layout marks = parent.Row(std::move(name)).Gap(0);
    for (const auto& [mark, tint] : {std::pair{"Filled", color}, {"Unfilled", Theme::Muted.WithAlpha(0.5f)}})
        for (int i = 0; i < 5; ++i)
            marks.Icon(mark, "ui/Star", size).Tint(tint);
    return marks;
}

// Returns the inner picture and not the frame around it, because the view needs the object that
// carries PreviewPicture. The "Missing" icon is a sibling inside the same frame.
Layout AddPreview(const Layout& parent, float height) {
    const Layout frame = parent.Box("Frame", Theme::Muted).Size(height * PictureShape, height);
    frame.Icon("Missing", "ui/Map", height * 0.5f).Tint(Theme::Line);
    const Layout picture = frame.Picture("Preview").Fill();
    picture.Attach<PreviewPicture>();
    return picture;
}

// The "?" fills the place of the name until the real one is set. Markup is off because the name is
// a player's own text. The Localized is returned instead of the label, so callers that want to
// style the label look it up as "Author" in the parent.
Handle<Localized> AddAuthor(const Layout& parent, const Color& color) {
    return parent.Note("Author").Tint(color).NoMarkup().OneLine().Attach<Localized>("ByAuthor", TextArguments{"?"});
}

void BuildRow(SceneObject& object, bool compact, const std::function<void()>& onPromoClick) {
    const float height = compact ? 38 : 76;
    // Titles come from other players: whatever a row holds stays inside it.
    const Layout row =
        Layout(object).AsRow().Height(height).Pad(6, 0).Background(Theme::Ink, 8).CatchPointer().Clipped();
    WorkshopLevelView view;
    // Leaves 10 of the row's height free: 66 in a full row, about 117 wide, and 28 in a compact
    // one, about 50 wide.
    view.Preview = AddPreview(row, height - 10);
    if (compact)
        row.Gap(Theme::TightGap * 1.5f);

    const Layout texts = row.Column("Texts").Gap(compact ? -4 : 0).Grow();
    view.Title = texts.Text("Title").Bold().NoMarkup().OneLine().Tint(Theme::OnAccent).FontSize(compact ? 14 : 20);
    view.Author = AddAuthor(texts, Theme::Line);
    texts["Author"].FontSize(compact ? 11 : Theme::SmallText);

    // The button is made and given to the list item even when there is no handler; it then has no
    // click action from here.
    const Layout promo = row.IconButton("Promoted", "ui/Trophy", ButtonKind::Raised, 26);
    if (onPromoClick)
        promo.OnClick(object, onPromoClick);

    const Layout marks = row.Column("Marks").Gap(compact ? 0 : 4).Across(Align::End);
    view.Stars = AddStars(marks, "Rating", compact ? 13 : 22, Theme::Gold);
    const Layout own = marks.Row("Own").Gap(Theme::TightGap);
    view.ScoreValue = own.Note("Time").Tint(Theme::Line).FontSize(compact ? 10 : Theme::SmallText);
    view.ScoreStars = AddStars(own, "Stars", compact ? 10 : 16, Theme::AccentSoft);
    // Comes last, since the view is moved into the item and must be complete by then.
    object.Add<WorkshopListItem>(std::move(view), promo);
}

void AddHeader(const Layout& card, WorkshopMenu::ListParts& list) {
    const Layout header = card.Row("Header");
    header.Title("Title", Locale::Text("WorkshopTitle")).TextAlign(Align::Start).Grow();
    list.LevelEditor = header.TextButton("LevelEditor", Locale::Text("LevelEditor"), ButtonKind::Soft, "ui/Edit");
    list.Close = header.IconButton("Close", "ui/Close");

    const Layout tabs = card.Row("Tabs").Gap(6);
    size_t filter = 0;
    // The position in this list is the index in Tabs: "AllLevels" is 0 and "MyLevels" is 3.
    // Reordering the keys changes which button each index means.
    for (const char* key : {"AllLevels", "Featured", "Subscribed", "MyLevels"})
        list.Tabs[filter++] = tabs.TextButton(key, Locale::Text(key)).Height(Control).Pad(16, 0);
    tabs.Spacer();
    // The field, the row's gap of 6 and the search button add up to the details pane's width: 292
    // + 6 + 42 = 340.
    list.Search = tabs.Field("Search", Locale::Text("Search")).Grow(0).Size(PaneWidth - Control - 6, Control);
    list.SearchButton = tabs.IconButton("Find", "ui/Search", ButtonKind::Soft, Control);
}

void AddList(const Layout& column, WorkshopMenu::ListParts& list) {
    const Layout options = column.Row("Options");
    options.Text("Caption", Locale::Text("SortBy"));
    // The entries stand in the same sequence as the cases of Sort in ViewParameters.cpp, which
    // throws on an order it does not know.
    list.Order = options
                     .DropdownControl("Order", {Locale::Text("PopularFirst"), Locale::Text("NewFirst"),
                                                Locale::Text("SortByPlayTime"), Locale::Text("SortByAuthor")})
                     .Grow(0)
                     .Width(190);
    options.Spacer();
    list.HidePlayed = options.CheckBox("HidePlayed", Locale::Text("HidePlayedLevels"));

    const Layout well = column.Box("Well", Theme::Muted, Theme::ControlRadius).AsColumn().Pad(8).Grow();
    well.Scroll("Levels").Gap(6);
    // Fetched by name from the well, because the scroll area was added under "Levels" in the line
    // before.
    list.Scroll = well["Levels"];
    list.Empty = well.Text("Empty", FrontEndTexts::NoLevels).Tint(Theme::OnAccent).At(Anchor::Center).Hidden();
    // Full-size rows, and no click action for their trophy button.
    list.Row = WorkshopRowTemplate(false);

    const Layout pages = column.Row("Pages").Gap(6);
    const auto turn = [&](const char* name, const char* icon) {
        return pages.IconButton(name, icon, ButtonKind::Plain, Control);
    };
    list.FirstPage = turn("First", "ui/ArrowLeft");
    list.PrevPage = turn("Previous", "ui/ChevronLeft");
    list.CurrentPage = pages.Field("Page").Grow(0).Size(72, Control);
    list.NextPage = turn("Next", "ui/ChevronRight");
    list.LastPage = turn("Last", "ui/ArrowRight");
    // Three zeros hold the places of the text's arguments until the menu sets them.
    list.Info = pages.Note("Info").Grow().TextAlign(Align::End).Attach<Localized>("LevelsOf", TextArguments{0, 0, 0});
}

void AddActions(const Layout& pane, WorkshopMenu::DetailParts& details) {
    const Layout votes = pane.Row("Votes").Gap(6);
    details.Level.Stars = AddStars(votes, "Rating", 24, Theme::Gold).Grow();
    details.WorldCharts = votes.IconButton("Charts", "ui/Chart", ButtonKind::Soft, Control);
    details.Comment = votes.IconButton("Comments", "ui/Community", ButtonKind::Soft, Control);
    details.VoteUp = votes.IconButton("Like", "ui/ThumbUp", ButtonKind::Soft, Control);
    details.VoteDown = votes.IconButton("Dislike", "ui/ThumbDown", ButtonKind::Soft, Control);

    // This button and the rows "Ready" and "Downloading" are the pane's alternatives for a level's
    // state. Only this one starts visible, and the other two are hidden until they are needed.
    const Layout subscribe =
        pane.TextButton("Subscribe", Locale::Text("Subscribe"), ButtonKind::Primary, "ui/Download");
    // The one button is stored twice: as the part shown for a level without a subscription, and as
    // the control to click.
    details.Unsubscribed = subscribe;
    details.Subscribe = subscribe;

    const Layout ready = pane.Row("Ready").Hidden();
    details.Subscribed = ready;
    details.Unsubscribe = ready.TextButton("Unsubscribe", FrontEndTexts::Unsubscribe);
    details.Play = ready.TextButton("Play", Locale::Text("Play"), ButtonKind::Good, "ui/Play").Grow();

    const Layout downloading = pane.Row("Downloading").Hidden();
    details.Downloading = downloading;
    details.CancelDownload = downloading.TextButton("Cancel", Locale::Cancel());
    downloading.Text("Text", Locale::Text("Pending")).Grow().Centered();
}

void AddDetails(const Layout& body, WorkshopMenu::DetailParts& details) {
    const Layout pane = body.Column("Details").Width(PaneWidth).Gap(6).Hidden();
    details.Panel = pane;
    // The height is worked back from the width: 340 / (16 / 9) = 191.25, which AddPreview
    // multiplies out to 340 again.
    details.Level.Preview = AddPreview(pane, PaneWidth / PictureShape);
    details.Level.Title = pane.Heading("Title").NoMarkup().OneLine();

    const Layout line = pane.Row("Line").Gap(Theme::TightGap);
    details.Level.Author = AddAuthor(line, Theme::Muted);
    line["Author"].Grow();
    details.Level.ScoreValue = line.Note("Time");
    details.Level.ScoreStars = AddStars(line, "OwnStars", 18, Theme::Accent);

    const Layout texts = pane.Scroll("Texts");
    details.Description = texts.Text("Description").FontSize(16).NoMarkup();
    details.AdvancedDescription = texts.Note("Goals");
    AddActions(pane, details);
}

}

TemplateRef WorkshopRowTemplate(bool compact, std::function<void()> onPromoClick) {
    // Captures by value, because the template is run after this call has returned and its
    // arguments are gone.
    return std::make_shared<ObjectTemplate>("Row", [=](SceneObject& row) { BuildRow(row, compact, onPromoClick); });
}

Layout WaitingOverlay(const Layout& parent) {
    const Layout overlay = parent.Backdrop("Waiting").Hidden();
    const Layout card = overlay.Card("Card").Width(200);
    WorkshopLoader::Build(card);
    card.Text("Text", Locale::Text("Pending")).Centered();
    return overlay;
}

Layout BuildWorkshopMenu(const Layout& parent) {
    const Layout screen = parent.Backdrop("Workshop").Hidden();
    auto& menu = screen.Attach<WorkshopMenu>();
    const Layout card = screen.Card("Card").Fill(Theme::WideGap);
    AddHeader(card, menu.List);
    const Layout body = card.Row("Body").Across(Align::Stretch).Gap(Theme::WideGap).Grow();
    AddList(body.Column("List").Grow(), menu.List);
    AddDetails(body, menu.Details);
    // The parent is the screen and not the card, so that the overlay covers the whole browser.
    menu.List.Loader = WaitingOverlay(screen);
    menu.Details.Ratings = VictoryScreenVC::Build(screen);
    return screen;
}

}
