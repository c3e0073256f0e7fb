// The surface the game is drawn on, in pixels, with its origin at the bottom left.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Branwick::Screen {

/// 1280 by 720 until a window or a test says otherwise.
int Width();
int Height();
Vec2 Size();
float Dpi();
/// The area that no notch or system bar covers.
Rect SafeArea();

void Resize(int width, int height);
void SetDpi(float dpi);
void SetSafeArea(std::optional<Rect> area);

inline Event<> Resized;

}
