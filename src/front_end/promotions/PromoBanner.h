// The main menu's rotating strip of promotions. Their server is the setting BRANWICK_PROMO_HOST, such as
// "https://example.org"; without it, or without a workshop, nothing is requested. The levels that they promote are
// published as LevelLoader::PromoLevels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "front_end/promotions/PromoEntry.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Menu {

class PromoBanner final : public Component {
public:
    struct Parts {
        /// The next picture fades in on the front one.
        Handle<Branwick::Image> Image, FrontImage;
        Handle<SceneObject> PrevButton, NextButton, Pages, CountdownPanel;
        /// Its first child marks the page that is shown.
        TemplateRef PageTemplate;
        Handle<Label> Days, Hours, Minutes, Seconds;
    };

    /// Filled by the layout before the banner wakes.
    Parts View;
    /// A list with a live entry has arrived.
    Event<> Loaded;

    /// After a list that is of no use, it does nothing for the rest of the run.
    void Reload();
    void OnPromoClick() const;
    void OnNextClick() { Turn(1); }
    void OnPrevClick() { Turn(_entries.size() - 1); }
    void OnPromoLevelClick() const;

private:
    using Entry = std::shared_ptr<PromoEntry>;

    void OnStart() override;
    void OnUpdate() override;

    Routine Fetch(std::string address);
    void Apply(std::vector<Entry> entries, std::vector<std::uint64_t> levels);
    void ShowEntry(const PromoEntry& entry);
    void ShowCountdown(const PromoEntry& entry);
    Routine FadeNext();
    void Turn(size_t pages);

    std::vector<Entry> _entries;
    RoutineHandle _fetching, _fadeCoroutine;
    size_t _selectedIndex = 0;
    std::optional<size_t> _showingIndex;
    float _swapTime = 0;
};

}
