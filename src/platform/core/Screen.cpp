/*
 * Holds the size, density and safe area of the surface in one state that returns to its defaults
 * on shutdown, and raises Resized after a new size is stored.
 */
#include "platform/core/Screen.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Branwick::Screen {
namespace {

struct State {
    int Width = 1280, Height = 720;
    float Dpi = 96;
    std::optional<Rect> SafeArea;
} state;

const ResetOnShutdown reset{[] { state = {}; }};

}

int Width() {
    return state.Width;
}

int Height() {
    return state.Height;
}

Vec2 Size() {
    return {state.Width, state.Height};
}

float Dpi() {
    return state.Dpi;
}

Rect SafeArea() {
    return state.SafeArea.value_or(Rect{{}, Size()});
}

void Resize(int width, int height) {
    if (width == state.Width && height == state.Height)
        return;
    // Neither side falls below 1: a report of 0 by 720 is stored as 1 by 720.
    state.Width = std::max(width, 1);
    state.Height = std::max(height, 1);
    Resized.Raise();
}

void SetDpi(float dpi) {
    state.Dpi = dpi;
}

void SetSafeArea(std::optional<Rect> area) {
    state.SafeArea = area;
}

}
