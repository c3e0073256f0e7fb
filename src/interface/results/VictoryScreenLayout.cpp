/*
 * Builds the widgets of the victory screen and gathers their handles in one Parts, which the
 * controller gets at the end. The panel helpers each append a section to the card and fill their
 * share of Parts, so the order of the calls in Build is the order down the card. Rows keep fixed
 * child names, because some handles are looked up again by path.
 */
#include "interface/results/VictoryScreenVC.h"
#include "localisation/Locale.h"
#include "platform/ui/NoticeSpot.h"

namespace Branwick::inline UI {
namespace {

constexpr float UserPanelWidth = 640;
constexpr float BigStar = 64, SmallStar = 30;
constexpr int TimeStars = 3;
constexpr float TaskHeight = 64;
constexpr float ButtonWidth = 170;
constexpr float ChartWidth = 280, BinHeight = 23, BinLabelWidth = 84;
constexpr float TagWidth = 46;
constexpr Color BarColor = Color::Hex(0xa9c9f2);
constexpr Color BestColor = Color::Hex(0xd98a0b);

/// An empty socket. Returns the gold star that fills it.
Layout Star(const Layout& parent, float size) {
    return parent.Icon("Socket", "ui/Star", size).Tint(Theme::Line).Picture("Star", "brand/Star", size);
}

// Callers reach into the row as Badge/Icon and Text, so these names must stay in step with the
// lookups in ChallengeRow and AddUserPanel.
Layout Task(const Layout& panel, std::string name, Sprite icon) {
    const Layout row = panel.Well(std::move(name)).Height(TaskHeight).Pad(Theme::Edge, Theme::TightGap);
    row.Box("Badge", Theme::Accent, Theme::Round)
        .Size(Theme::Target, Theme::Target)
        .Icon("Icon", std::move(icon), Theme::Target * 0.66f)
        .Tint(Theme::OnAccent);
    row.Text("Text").Grow();
    return row;
}

VictoryScreenVC::ChallengeParts ChallengeRow(const Layout& panel, std::string name) {
    // The icon starts empty and its handle is returned, so that the picture can be set once the
    // challenge is known.
    const Layout row = Task(panel, std::move(name), {});
    return {.Icon = row["Badge/Icon"],
            .Label = row["Text"].Attach<Localized>(),
            .Done = row.Text("Done", Locale::Text("Passed")).Bold().OneLine().Tint(Theme::Good),
            .Fail = row.Text("Fail", Locale::Text("Failed")).Bold().OneLine().Tint(Theme::Bad),
            .FilledStar = Star(row, SmallStar)};
}

void AddUserPanel(const Layout& card, VictoryScreenVC::Parts& parts) {
    const Layout panel = card.Column("UserPanel").Width(UserPanelWidth);
    parts.UserPanel = panel;
    const Layout stars = panel.Row("Stars").Along(Align::Center).Pad(0, Theme::TightGap);
    for (int i = 0; i < VictoryScreenVC::AllStars; ++i)
        parts.FilledStars.push_back(Star(stars, BigStar));

    const Layout mission = Task(panel, "Mission", "ui/Clock");
    parts.MissionTimeLabel = mission["Text"].Attach<Localized>("MissionTime");
    parts.MissionTime = mission.Heading("Time").OneLine();
    const Layout timeStars = mission.Row("TimeStars").Gap(0);
    for (int i = 0; i < TimeStars; ++i)
        parts.MissionFilledStars.push_back(Star(timeStars, SmallStar));

    parts.Challenges = {ChallengeRow(panel, "ChallengeA"), ChallengeRow(panel, "ChallengeB")};
}

/// A line across the bars that ends in a tag, that far in from the right.
HistogramView::Mark Mark(const Layout& plot, const std::string& name, const Color& color, const Layout& value,
                         float inset) {
    // The left inset keeps the line clear of the bin labels. PlaceLine later moves the line
    // through its vertical anchors alone, so the height given here is only a start.
    const Layout line = plot.Box(name, color).Height(2).Span({0, 1}, {1, 1}, {.Left = BinLabelWidth, .Right = inset});
    // The centred pivot puts the middle of the line, not its edge, on the height that PlaceLine
    // gives.
    const Layout tag = line.Pivot(Anchor::Center).Box("Tag", color, Theme::Round).Size(TagWidth, Theme::WideGap);
    tag.At(Anchor::Right);
    const Layout percent = tag.Note("Percent").Bold().OneLine().Tint(Theme::OnAccent);
    return {.Value = value.Bold().OneLine().Tint(color), .Line = line, .Percent = percent};
}

HistogramView Chart(const Layout& panel, const char* key, Sprite icon, HistogramView::Measure kind) {
    const Layout chart = panel.Well(key).AsColumn().Width(ChartWidth);
    const Layout header = chart.Row("Header").Height(Theme::SmallTarget);
    header.Icon("Icon", std::move(icon), Theme::HeadingText).Tint(Theme::Muted);
    header.Text("Title", Locale::Text(key)).Bold().Grow();
    const Layout result = header.Text("Result");

    HistogramView view{.Kind = kind};
    // Without a gap the ten rows of 23 make one even scale of 230: a time with a share of 0.25
    // lands 57.5 down, in the middle of the third row.
    const Layout plot = chart.Column("Plot").Gap(0);
    for (size_t i = 0; i < LevelHisto::BinCount; ++i) {
        const Layout bin = plot.Row(fmt::format("Bin{}", i)).Height(BinHeight).Gap(Theme::TightGap);
        // The best results are at the top, and of funds the most is the best.
        if (kind == HistogramView::Measure::Funds)
            bin.Object().MoveToFirstSibling();
        // The index stays the bin's number however the rows are stacked, so ShowBins can fill
        // either kind of chart from the lowest value up.
        view.BinLabels[i] = bin.Note("Label").OneLine().TextAlign(Align::End).Width(BinLabelWidth - Theme::TightGap);
        view.Bars[i] = bin.Box("Bar", BarColor).Height(BinHeight - Theme::TightGap).Grow();
    }
    view.NoData = plot.Text("NoData", Locale::Text("NoData")).Tint(Theme::Muted).At(Anchor::Center);

    const Layout footer = chart.Row("Footer").Height(Theme::SmallTarget);
    footer.Icon("Icon", "ui/Trophy", Theme::HeadingText).Tint(BestColor);
    footer.Note("Caption", Locale::Text("YourBest")).Grow();
    view.Best = Mark(plot, "BestLine", BestColor, footer.Text("Best"), 0);
    view.BestRow = footer;
    // The inset is the width of the other tag and a gap, so the two tags stand side by side when
    // result and best are equal.
    view.Result = Mark(plot, "ResultLine", Theme::Accent, result, TagWidth + Theme::TightGap);
    return view;
}

void AddWorldPanel(const Layout& card, VictoryScreenVC::Parts& parts) {
    const Layout panel = card.Row("WorldPanel");
    parts.WorldPanel = panel;
    parts.Time = Chart(panel, "GameTime", "ui/Clock", HistogramView::Measure::Time);
    parts.Funds = Chart(panel, "Funds", "ui/Coin", HistogramView::Measure::Funds);
    // Real time is the same kind of measure as game time, so here too NoTime means no best and the
    // shortest time is on top.
    parts.Realtime = Chart(panel, "RealTime", "ui/Hourglass", HistogramView::Measure::Time);
    // The hint belongs to the card and not to the panel, so hiding WorldPanel does not hide it.
    parts.RankHint =
        card.Note("RankHint", Locale::Text("Earn5StartToGetRanked")).Centered().Tint(Theme::Muted).Hidden();
}

void AddButtons(const Layout& card, VictoryScreenVC::Parts& parts) {
    const Layout row = card.Row("Buttons").Along(Align::Center);
    // The name is the object's and the key picks its text, and the two may differ: Back reads
    // Quit.
    const auto button = [&](const char* name, const char* key, ButtonKind kind, Sprite icon) {
        return row.TextButton(name, Locale::Text(key), kind, std::move(icon)).Width(ButtonWidth);
    };
    const Layout workshop = row.Row("Workshop").Grow();
    parts.WorkshopPanel = workshop;
    parts.LikeButton = workshop.IconButton("Like", "ui/ThumbUp", ButtonKind::Soft);
    parts.DislikeButton = workshop.IconButton("Dislike", "ui/ThumbDown", ButtonKind::Soft);
    parts.CommentsButton = workshop.IconButton("Comments", "ui/Community", ButtonKind::Soft);

    parts.BackButton = button("Back", "Quit", ButtonKind::Plain, "ui/Back");
    parts.StartButton = button("Start", "Begin", ButtonKind::Primary, "ui/Play");
    parts.RestartButton = button("Restart", "Restart", ButtonKind::Plain, "ui/Restart");
    parts.ContinueButton = button("Continue", "Continue", ButtonKind::Primary, "ui/ArrowRight");
    parts.CloseButton = button("Close", "Finish", ButtonKind::Primary, "ui/Check");
}

}

VictoryScreenVC& VictoryScreenVC::Build(const Layout& parent) {
    const Layout root = parent.Add("VictoryScreen").Fill();
    // The controller goes on the root, so it can stay active while the screen under it is hidden.
    const Layout screen = root.Backdrop("Screen").Hidden();
    // A notice shown with the card, such as one that the win could not be saved, goes below it and covers none of it.
    const Layout stack = screen.Column("Stack").Gap(Theme::Gap);
    const Layout card = stack.Card("Card").Gap(Theme::Edge);
    stack.Add("NoticeSpot").Height(Theme::Target).Attach<NoticeSpot>();

    Parts parts{.Screen = screen};
    const Layout titles = card.Column("Titles").Gap(0);
    parts.ObjectivesLabel = titles.Title("Objectives", Locale::Text("Briefing"));
    parts.VictoryLabel = titles.Title("Victory", Locale::Text("Victory")).FontSize(Theme::HugeText).Tint(Theme::Good);
    parts.ResultsLabel = titles.Title("Ratings", Locale::Text("WorldRatings"));
    // The width limit keeps a long level name from stretching the card past the user panel.
    const Layout name = titles.Heading("LevelName").Centered().OneLine().Tint(Theme::Muted).MaxWidth(UserPanelWidth);
    titles.Across(Align::Center);
    parts.LevelName = name.Attach<Localized>();

    const Layout tabs = card.Row("Tabs").Along(Align::Center);
    parts.TabBar = tabs;
    parts.UserButton = tabs.TextButton("Summary", Locale::Text("Summary"), ButtonKind::Soft, "ui/Medal");
    parts.WorldButton = tabs.TextButton("World", Locale::Text("WorldRatings"), ButtonKind::Plain, "ui/Chart");

    AddUserPanel(card, parts);
    AddWorldPanel(card, parts);
    AddButtons(card, parts);
    // Parts is moved away here, so every section has to be added before this.
    return root.Attach<VictoryScreenVC>(std::move(parts));
}

}
