// Draws in one widget's coordinates, with the opacity and the clipping that its parents hand down. It is passed by
// value down the tree.
#pragma once

#include <optional>

#include "platform/render/FlatBatch.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/text/Font.h"

namespace Branwick {

class PaintKey;
class Widget;

class Painter {
public:
    static Painter OnScreen(FlatBatch& batch);
    static Painter InWorld(FlatBatch& batch, float pixelsPerWorldUnit);

    /// Goes down to a child. False when nothing of it can be seen.
    bool Enter(const Widget& widget);
    bool Shows(const Rect& area) const;
    void ClipTo(const Rect& area);
    float Opacity() const { return _opacity; }
    void Fade(float opacity) { _opacity *= Clamp01(opacity); }
    /// Shows only that share of a turn, clockwise from the top.
    void SweepTo(float share) { _sweep = share; }

    /// The same, drawing into another batch.
    Painter Into(FlatBatch& batch) const;
    FlatBatch& Batch() const { return *_batch; }
    /// Writes down all that makes it draw one way and not another.
    void Describe(PaintKey& key) const;

    void DrawRounded(const Rect& area, float radius, float outline, float blur, const Color& color);
    void DrawSprite(const Sprite& sprite, const Rect& area, const Color& color, bool greyscale);
    void DrawGlyph(const Glyph& glyph, const Vec2& pen, float fontSize, const Color& color);

private:
    Painter(FlatBatch& batch, float pixelsPerWorldUnit, bool onScreen)
        : _batch(&batch), _pixelsPerWorldUnit(pixelsPerWorldUnit), _onScreen(onScreen) {}

    /// To the nearest pixel, where the widget stands square to the screen.
    Vec2 Snap(const Vec2& point) const;
    void DrawQuad(const TextureRef& texture, const Rect& area, const Rect& uv, const Color& color,
                  FlatStyle style = FlatStyle::Plain);
    /// The same with the colour already faded and packed.
    void DrawQuad(const TextureRef& texture, const Rect& area, const Rect& uv, Color32 packed, FlatStyle style);

    FlatBatch* _batch;
    float _pixelsPerWorldUnit;
    bool _onScreen;

    Mat4 _toWorld{1};
    float _pixelsPerUnit = 1;
    bool _snaps = false;
    float _opacity = 1;
    float _sweep = 1;
    std::optional<Rect> _clip;
};

}
