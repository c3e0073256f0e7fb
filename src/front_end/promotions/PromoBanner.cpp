#include "front_end/promotions/PromoBanner.h"

#include "platform/core/BackgroundTask.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/io/Environment.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/store/Analytics.h"
#include "scene/level/LevelLoader.h"
#include "scene/vendors/Vendors.h"
#include "utility/animation/Tweener.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline Menu {
namespace {

constexpr float SwapInterval = 5;
constexpr float FadeTime = 0.5f;
/// A list of a few entries takes a few hundred bytes.
constexpr std::size_t ListLimit = 256U << 10;
constexpr std::size_t PictureLimit = 4U << 20;
/// More would not fit the row of page marks, nor be seen in a visit to the menu.
constexpr std::size_t MaxEntries = 10;

/// A list has been asked for, and no usable one has come since.
bool pending = false;
const ResetOnShutdown reset{[] { pending = false; }};

std::uint32_t Now() {
    return static_cast<std::uint32_t>(Clock::UnixTime());
}

struct ReadList {
    std::vector<std::shared_ptr<PromoEntry>> Live;
    /// Of the entries left out because their pictures are elsewhere.
    std::vector<std::string> Elsewhere;
    /// The workshop levels that the live entries promote, in the list's order; those of entries left out for their
    /// pictures are promoted all the same.
    std::vector<std::uint64_t> Levels;
    std::string Error;
    /// An answer with no list in it, which stops the banner without a word.
    bool Absent = false;
};

// Runs off the main thread, so it logs nothing and reads no clock of the game's. Pictures come only from the banner's
// own server, which the player chose, so an entry whose picture is elsewhere could never be shown.
ReadList ReadLiveEntries(const std::string& body, std::uint32_t now, const std::optional<std::string>& origin) {
    try {
        ReadList list;
        const auto entries = PromoEntry::ReadList(body);
        if (!entries) {
            list.Absent = true;
            return list;
        }
        for (const PromoEntry& entry : *entries) {
            if (!entry.IsLiveAt(now) || list.Live.size() == MaxEntries)
                continue;
            if (entry.Level != 0 && list.Levels.size() < MaxEntries)
                list.Levels.push_back(entry.Level);
            if (HttpRequest::Origin(entry.Img) == origin)
                list.Live.push_back(std::make_shared<PromoEntry>(entry));
            else if (list.Elsewhere.size() < MaxEntries)
                list.Elsewhere.push_back(entry.Id);
        }
        return list;
    } catch (const JsonError& error) {
        return {.Error = error.what()};
    }
}

// One after the other, so that a long list opens no more than one connection at a time.
Routine FetchPictures(std::vector<std::shared_ptr<PromoEntry>> entries) {
    for (const std::shared_ptr<PromoEntry>& entry : entries) {
        HttpRequest request = HttpRequest::Get(entry->Img, {.MaxBodyBytes = PictureLimit});
        co_await request;
        const std::string& body = request.Response().Body;
        if (auto picture = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                                          Bitmap::MaxPreviewPixels))
            entry->Picture = MakeTexture(std::move(*picture), TextureFilter::Mipmapped);
    }
}

bool OpenPage(const PromoEntry& entry) {
    const std::string address = ToLower(entry.Url);
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return false;
    Vendors::Environment().ShowWebPage(entry.Url, true);
    return true;
}

}

void PromoBanner::OnStart() {
    Object().SetActive(false);
    if (Vendors::Workshop().Available())
        Reload();
}

void PromoBanner::Reload() {
    const std::string host = EnvironmentSetting("BRANWICK_PROMO_HOST");
    if (host.empty() || std::exchange(pending, true))
        return;
    // Unlike a component's own routine, this one runs while the banner is hidden.
    _fetching = Branwick::StartRoutine(*this, Fetch(host + "/promo/data.json"));
}

Routine PromoBanner::Fetch(std::string address) {
    HttpRequest request = HttpRequest::Get(address, {.MaxBodyBytes = ListLimit});
    co_await request;
    Object().SetActive(false);
    if (!request.Response().Error.empty()) {
        Log::Warning("The promotions: {}", request.Response().Error);
        co_return;
    }
    // Even a list within the limit may take longer to read than a frame lasts.
    BackgroundTask<ReadList> reading(
        [body = request.Response().Body, now = Now(), origin = HttpRequest::Origin(address)] {
            return ReadLiveEntries(body, now, origin);
        });
    co_await reading;
    ReadList list = reading.Result();
    if (list.Absent)
        co_return;
    if (!list.Error.empty()) {
        Log::Error("{}", list.Error);
        co_return;
    }
    if (!list.Elsewhere.empty())
        Log::Warning("The promotions {} are left out: their pictures are on another server",
                     fmt::join(list.Elsewhere, ", "));
    pending = false;
    Apply(std::move(list.Live), std::move(list.Levels));
}

void PromoBanner::Apply(std::vector<Entry> entries, std::vector<std::uint64_t> levels) {
    _entries = std::move(entries);
    LevelLoader::PromoLevels = std::move(levels);
    TransformExtensions::RemoveAllChildren(*View.Pages);
    for (std::size_t page = 0; page < _entries.size(); ++page)
        Pool::Instantiate(*View.PageTemplate).SetParent(View.Pages.Get());
    Branwick::StartRoutine(*this, FetchPictures(_entries));
    if (_entries.empty())
        return;

    for (const Handle<SceneObject>& control : {View.PrevButton, View.NextButton, View.Pages})
        control->SetActive(_entries.size() > 1);
    _selectedIndex = 0;
    _showingIndex.reset();
    _swapTime = Clock::RealTime();
    Loaded.Raise();
    Object().SetActive(true);
}

void PromoBanner::OnUpdate() {
    if (_selectedIndex >= _entries.size())
        return;
    const Entry entry = _entries[_selectedIndex];
    if (_showingIndex != _selectedIndex || !View.Image->Picture)
        ShowEntry(*entry);
    if (Clock::RealTime() > _swapTime + SwapInterval) {
        _swapTime = Clock::RealTime();
        _fadeCoroutine.Stop();
        _fadeCoroutine = StartRoutine(FadeNext());
    }
    if (entry->Countdown)
        ShowCountdown(*entry);
}

void PromoBanner::ShowEntry(const PromoEntry& entry) {
    _showingIndex = _selectedIndex;
    View.FrontImage->Tint = Color::Clear();
    View.Image->Picture = entry.Picture;
    if (Widget& frame = View.Image->Object().Get<Widget>(); entry.Picture)
        frame.Height = *frame.Width * entry.Picture->Height() / entry.Picture->Width();
    for (SceneObject* page : View.Pages->Children())
        page->Child(0).SetActive(static_cast<size_t>(page->SiblingIndex()) == _selectedIndex);
    View.CountdownPanel->SetActive(entry.Countdown);
}

void PromoBanner::ShowCountdown(const PromoEntry& entry) {
    const std::uint32_t now = Now();
    // With no end the count wraps round as the server's unsigned times do. One that has ended stays at nothing and
    // asks for the list again: while other entries had their turn, or over a long frame, its very second may have
    // gone by unseen, and a count that wrapped from there would run for a hundred years.
    const bool ended = entry.Exp != 0 && now >= entry.Exp;
    const std::uint32_t remaining = ended ? 0 : entry.Exp - now;
    View.Seconds->SetText(fmt::format("{:02}", remaining % 60));
    View.Minutes->SetText(fmt::format("{:02}", remaining / 60 % 60));
    View.Hours->SetText(fmt::format("{:02}", remaining / 3600 % 24));
    View.Days->SetText(std::to_string(remaining / 86400));
    if (ended)
        Reload();
}

Routine PromoBanner::FadeNext() {
    View.FrontImage->Tint = Color::Clear();
    View.FrontImage->Picture = _entries[(_selectedIndex + 1) % _entries.size()]->Picture;
    if (!View.FrontImage->Picture)
        co_return;
    Tweener fade(FadeTime, [&](float t) { View.FrontImage->Tint = Color::White() * Clamp01(t); });
    co_await fade;
    OnNextClick();
}

void PromoBanner::Turn(size_t pages) {
    _fadeCoroutine.Stop();
    _selectedIndex = (_selectedIndex + pages) % _entries.size();
    _swapTime = Clock::RealTime();
}

void PromoBanner::OnPromoClick() const {
    if (const PromoEntry& entry = *_entries.at(_selectedIndex); OpenPage(entry))
        Analytics::Send({"promo_click", {{"id", entry.Id}}});
}

void PromoBanner::OnPromoLevelClick() const {
    for (const Entry& entry : _entries)
        if (entry->Id == "discord") {
            OpenPage(*entry);
            return;
        }
}

}
