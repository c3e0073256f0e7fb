/*
 * Builds the round faces, count bubbles and gauges that the counters share. Measures inside a face
 * are shares of its diameter, and those inside a bubble are shares of its height, so one size
 * given by the caller scales the whole. Disc and Bubble make the widgets, and Face gathers them
 * into the parts that a counter takes.
 */
#include "interface/markers/CounterLayout.h"

#include "interface/markers/ProductionRequiredResourceVC.h"
#include "interface/tooltips/Tooltip.h"

namespace Branwick::inline UI {
namespace {

// Shares of a counter's diameter.
constexpr float IconShare = 0.68f;
constexpr float BubbleShare = 0.52f;
constexpr float GaugeShare = 0.07f;
constexpr Vec2 BubbleOverhang{0.1f, -0.16f};

// Shares of a bubble's height.
constexpr float TextShare = 0.76f;
constexpr float PaddingShare = 0.27f;

}

Layout CounterLayout::Disc(const Layout& widget, float size, const Color& color) {
    return widget.Size(size, size).Background(color, Theme::Round).Shadow();
}

// A bubble 20 high gets text of 15.2 and a padding of 5.4 at either end, and its width follows the
// text.
Layout CounterLayout::Bubble(const Layout& parent, std::string name, float height, const Color& color) {
    const Layout bubble = parent.Row(std::move(name)).Height(height).Pad(height * PaddingShare, 0).Gap(0);
    bubble.Text("Text").FontSize(height * TextShare).Bold().OneLine().Tint(Theme::OnAccent).Get<Label>().Fits = false;
    return bubble.Background(color, Theme::Round);
}

AbstractProductionCounterVC::CounterParts CounterLayout::Face(const Layout& icon, const Layout& bubble,
                                                              const Layout& filler) {
    filler.Get<Panel>().FillAmount = 0;
    return {.ResourceIcon = icon,
            .Counter = bubble.Hidden(),
            .CountText = bubble["Text"],
            .CounterNormal = Theme::Ink,
            .CounterFilled = Theme::Good,
            .Filler = filler};
}

// The disc is the given widget itself, so the counter and its tooltip are attached to that object.
// At a size of 46 the icon is about 31 wide and the bubble about 24 high.
ProductionRequiredResourceVC& ProductionRequiredResourceVC::Build(const Layout& widget, float size) {
    const Layout disc = CounterLayout::Disc(widget, size);
    const Layout filler = disc.Ring("Gauge", size, Theme::Good).Outline(size * GaugeShare);
    // The track gets the same outline width as the filler, so that the two cover the same band.
    const Layout track = disc["Gauge"].Outline(size * GaugeShare);
    const Layout icon = disc.Picture("Icon", {}, size * IconShare);
    const Layout bubble =
        CounterLayout::Bubble(disc, "Counter", size * BubbleShare).At(Anchor::BottomRight, BubbleOverhang * size);
    return disc.Attach<ProductionRequiredResourceVC>(CounterLayout::Face(icon, bubble, filler), track,
                                                     disc.Attach<Tooltip>("TooltipRequires"));
}

}
