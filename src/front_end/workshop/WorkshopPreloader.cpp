/*
 * Counts down the user-made objects that a level needs, then loads the level loader's scene. Run
 * asks for the level's children and looks again each frame, while callbacks fill `_children` and
 * raise `_failed`. Both of its waits go through GivesUp, which leads back to the workshop.
 */
#include "front_end/workshop/WorkshopPreloader.h"

#include <algorithm>

#include "front_end/FrontEndTexts.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/store/StoreSdk.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/vendors/Vendors.h"

namespace Branwick::inline Menu {
namespace {

constexpr float LongestSilence = 60;

}

Routine WorkshopPreloader::Run() {
    _label->SetText("");
    // Set before the first GivesUp, which would otherwise measure the silence from zero.
    _lastArrival = Clock::RealTime();
    ResolveDependencies(LevelLoader::CurrentParameters().WorkshopId);
    while (!_children) {
        if (GivesUp())
            co_return;
        co_await NextFrame();
    }

    // The total is fixed here while the list shrinks: with 3 awaited and 1 arrived the label reads
    // "1 / 3". A level that awaits nothing skips the loop.
    for (const size_t total = _children->size(); total > 0;) {
        _label->SetText(fmt::format("{} / {}", total - _children->size(), total));
        if (_children->empty())
            break;
        if (GivesUp())
            co_return;
        const auto arrived = std::ranges::find_if(*_children, [](const auto& child) { return !child->Pending(); });
        if (arrived != _children->end()) {
            _children->erase(arrived);
            // Each arrival restarts the limit, so it bounds the gap between arrivals and not the
            // whole download.
            _lastArrival = Clock::RealTime();
        }
        co_await NextFrame();
    }
    Scenes::Load(SceneNames::LevelLoader);
}

void WorkshopPreloader::ResolveDependencies(std::uint64_t publishedFileId) {
    const WorkshopObjectRef level = Vendors::Workshop().FindObject(publishedFileId);
    _failed = !level;
    if (level)
        level->GetChildren(WhileAlive([this](const std::optional<std::vector<std::uint64_t>>& children) {
            OnChildren(children.value_or(std::vector<std::uint64_t>()));
        }));
}

void WorkshopPreloader::OnChildren(const std::vector<std::uint64_t>& children) {
    // Made even when nothing will be added, since Run's first wait ends only once the list exists.
    _children.emplace();
    for (const std::uint64_t id : children) {
        const WorkshopObjectRef child = Vendors::Workshop().FindObject(id);
        if (!child || child->Installed())
            continue;
        child->Subscribe(WhileAlive([this](const WorkshopError& error) {
            if (error)
                Log::Error("{}", *error);
            // Or-ed in, so that a later success cannot clear an earlier failure.
            _failed |= error.has_value();
        }));
        _children->push_back(std::make_unique<WorkshopLevelObject>(id, child->Title()));
    }
}

bool WorkshopPreloader::GivesUp() const {
    if (!_failed && Clock::RealTime() - _lastArrival <= LongestSilence)
        return false;
    // A failure before the children are known goes back without a message.
    if (_children)
        ToastUtils::showToast(FrontEndTexts::DownloadFailed);
    LevelLoader::LoadWorkshop();
    return true;
}

}
