// The look that every screen shares: light rounded cards, dark text and one blue accent. Lengths are canvas units.
#pragma once

#include "platform/core/Math.h"

namespace Branwick::Theme {

inline constexpr Color Card = Color::Hex(0xfcfbf7);
/// Sunk into a card: fields, tracks, rows of a list.
inline constexpr Color Well = Color::Hex(0xe9edf1);
inline constexpr Color Line = Color::Hex(0xcfd6de);
inline constexpr Color Ink = Color::Hex(0x263445);
inline constexpr Color Muted = Color::Hex(0x6b7a8c);
inline constexpr Color OnAccent = Color::Hex(0xffffff);
inline constexpr Color Accent = Color::Hex(0x2f7fe0);
inline constexpr Color AccentSoft = Color::Hex(0xdbe9fb);
inline constexpr Color Good = Color::Hex(0x2f9e55);
inline constexpr Color Bad = Color::Hex(0xdf4a44);
inline constexpr Color Gold = Color::Hex(0xf5b81f);
inline constexpr Color Dim = Color::Hex(0x14202e, 0.55f);
inline constexpr Color Shadow = Color::Hex(0x14202e, 0.28f);
/// Behind the screens that have no scenery.
inline constexpr Color Sky = Color::Hex(0xd5e8f5);

// What a control's face is multiplied by.
inline constexpr Color Hovered = Color::Hex(0xf0f3f7);
inline constexpr Color Pressed = Color::Hex(0xd4dae2);
inline constexpr float DisabledOpacity = 0.45f;

inline constexpr float HugeText = 44;
inline constexpr float TitleText = 30;
inline constexpr float HeadingText = 21;
inline constexpr float BodyText = 18;
inline constexpr float SmallText = 14;

inline constexpr float TightGap = 4;
inline constexpr float Gap = 10;
inline constexpr float WideGap = 20;
/// From the edge of the screen.
inline constexpr float Edge = 14;

inline constexpr float CardRadius = 18;
inline constexpr float ControlRadius = 12;
inline constexpr float Round = 1000;
inline constexpr float CardShadow = 12;
inline constexpr float ControlShadow = 5;

/// The side of anything a finger has to hit.
inline constexpr float Target = 48;
inline constexpr float SmallTarget = 36;
inline constexpr float Icon = 28;

}
