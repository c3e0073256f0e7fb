/*
 * Builds the hint's template: one bubble for each placement, of which MessageBoxVC shows one at a
 * time, and a single skip button that moves between them.
 */
#include "interface/tutorial/hints/MessageBoxVC.h"
#include "localisation/Locale.h"
#include "platform/ui/Layout.h"

namespace Branwick::inline UI {
namespace {

constexpr float BubbleWidth = 340;
constexpr float TailSize = 26;
/// From the target to the bubble's near edge, and from the bubble's side to its tail.
constexpr Vec2 Reach{-34, 44};

/// The corner of each placement's bubble that is nearest to the target.
constexpr Vec2 Corners[] = {Anchor::BottomRight, Anchor::BottomLeft, Anchor::TopRight, Anchor::TopLeft, Anchor::Center};

// With the corner (1, 0), inwards is (-1, 1) and the bubble's corner lies 34 right of the target
// and 44 above it. The tail sits 34 back from that corner, straight above the target. The centre
// gives zero, hence no offset.
Layout Bubble(const Layout& root, int placement) {
    const Vec2 corner = Corners[placement];
    const Vec2 inwards = 1.f - 2.f * corner;
    const Layout card = root.Card(fmt::format("Panel{}", placement)).Width(BubbleWidth).Pad(Theme::Edge);
    card.At(Anchor::Center, inwards * Reach).Pivot(corner);
    if (placement != MessageBoxVC::NoTarget) {
        const Layout tail = card.Box("Tail", Theme::Card).Size(TailSize, TailSize);
        // Centred on the bubble's edge and turned by 45 degrees, the square sticks out as a point.
        tail.At(corner, {-inwards.x * Reach.x, 0}).Pivot(Anchor::Center).Object().SetLocalEuler({0, 0, 45});
    }
    const Layout row = card.Row("Body");
    row.Text("Message").Grow();
    row.IconButton("Close", "ui/Check", ButtonKind::Soft).OnClick(root.Object(), MessageBoxVC::OnCloseButtonClick);
    return card;
}

}

void MessageBoxVC::Build(SceneObject& object) {
    const Layout root = Layout(object).Size(0, 0);
    Parts parts;
    for (int placement = 0; placement < PlacementCount; ++placement) {
        const Layout bubble = Bubble(root, placement);
        parts.Panels[placement] = bubble;
        // The path must match the names given in Bubble.
        parts.Labels[placement] = bubble["Body/Message"].Attach<Localized>();
    }
    parts.Buttons = root.TextButton("Skip", Locale::Text("SkipTutorial")).OnClick(object, OnSkipButtonClick);
    object.Add<MessageBoxVC>(std::move(parts));
}

}
