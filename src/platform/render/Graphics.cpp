#include "platform/render/Graphics.h"

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/FrameSignature.h"
#include "platform/render/pipeline/GraphicsDevice.h"
#include "platform/render/pipeline/ViewPlanner.h"

#include <algorithm>

namespace Branwick::Graphics {
namespace {

struct State {
    Stage World;
    ViewPlanner ScreenView{false};
    ViewPlanner PictureView{true};
    FlatBatch Overlay;
    /// Those of the overlay's covers that are worth asking about for each mover.
    std::vector<Rect> Covers;
    FrameSignature LastFrame;
    FrameStatistics Statistics;
    std::optional<int> QualityLevel;
};

State state;
GraphicsDevice* device = nullptr;

/// A cover smaller than this share of the screen hides few movers, and would be asked about for thousands of them.
constexpr float SmallestCover = 0.01f;

const ResetOnShutdown reset{[] { state = {}; }};
const FrameHook draw{FramePhase::Draw, DrawFrame};

DrawList& PlanWorld(ViewPlanner& view, const Camera* camera, int width, int height, bool smoothAtOnce,
                    std::span<const Rect> covers = {}) {
    if (camera)
        state.World.Update(*camera, &view == &state.PictureView);
    DrawList& list = view.Plan(state.World, camera, width, height, QualityLevel(), covers);
    list.SmoothAtOnce = smoothAtOnce;
    return list;
}

bool HidesTheScreen(std::span<const Rect> covers) {
    return std::ranges::any_of(covers, [](const Rect& cover) {
        return glm::all(glm::lessThanEqual(cover.Min, Vec2(0))) &&
               glm::all(glm::lessThanEqual(Screen::Size(), cover.Max));
    });
}

/// A capture is always drawn, so that its picture is finished however it looked before. The overlay is painted
/// first: what it hides of the world is not planned, so that nothing that moves there draws a new frame.
void DrawScreen(bool forCapture) {
    if (!device || Screen::Width() <= 0 || Screen::Height() <= 0)
        return;
    state.Overlay.Clear();
    DrawingOverlay.Raise(state.Overlay);
    std::vector<Rect>& covers = state.Covers;
    covers.clear();
    for (const Rect& cover : state.Overlay.Covers())
        if (cover.Width() * cover.Height() >= SmallestCover * Screen::Width() * Screen::Height())
            covers.push_back(cover);
    const Camera* camera = HidesTheScreen(covers) ? nullptr : Camera::Main();
    DrawList& list = PlanWorld(state.ScreenView, camera, Screen::Width(), Screen::Height(), forCapture, covers);
    list.Hidden.assign(state.Overlay.Covers().begin(), state.Overlay.Covers().end());
    const bool changes = state.LastFrame.Changes(list, state.Overlay);
    list.FlatPartsKept = state.LastFrame.FlatPartsKept();
    state.Statistics = {};
    if (!changes && !forCapture && !device->IsRefining()) {
        state.Statistics.Unchanged = true;
        return;
    }
    device->DrawWorld(list, state.Statistics);
    device->DrawOverlay(state.Overlay, state.Statistics);
    state.LastFrame.Keep(list.Canvases, state.Overlay);
}

}  // namespace

int QualityLevel() {
    return state.QualityLevel.value_or(DefaultQualityLevel());
}

void SetQualityLevel(int level) {
    state.QualityLevel = std::clamp(level, 0, QualityLevelCount - 1);
}

int DefaultQualityLevel() {
    return device && !device->IsSoftware() ? QualityLevelCount - 1 : 0;
}

void DrawFrame() {
    DrawScreen(false);
}

Bitmap CaptureScreen() {
    if (!device)
        return {Screen::Width(), Screen::Height(), Color::Black()};
    DrawScreen(true);
    return device->ReadImage();
}

Bitmap Capture(const Camera& camera, int width, int height) {
    if (!device || width <= 0 || height <= 0)
        return {width, height, camera.Background};
    const DrawList& list = PlanWorld(state.PictureView, &camera, width, height, true);
    state.Statistics = {};
    device->DrawWorld(list, state.Statistics);
    return device->ReadImage();
}

const FrameStatistics& Statistics() {
    return state.Statistics;
}

void SetDevice(GraphicsDevice* newDevice) {
    device = newDevice;
    state.LastFrame.Forget();
}

GraphicsDevice* Device() {
    return device;
}

}  // namespace Branwick::Graphics
