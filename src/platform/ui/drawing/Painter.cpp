/*
 * Turns shapes, sprites and glyphs into textured quads for a batch, taking icons, glyphs and
 * corners from the atlas at sizes chosen by RasterSize. Enter takes on a widget's matrix, opacity,
 * scale and clip, which the drawing methods then read, so it has to come before them. Areas and
 * the clip are in the widget's own units. Quads pass through DrawQuad, except those of an unswept
 * rounded shape, which go to the batch in one call.
 */
#include "platform/ui/drawing/Painter.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/Atlas.h"
#include "platform/ui/drawing/PaintKey.h"

namespace Branwick {
namespace {

constexpr float LargestPicture = 512;
constexpr float ShiftsPerPixel = 3;
constexpr float WidestShadow = 32;
/// How many pixels along the edge of a rounded shape let what is under it show through; a square one has hard edges.
constexpr float SmoothedEdge = 1;

/// Whole pixels while small, coarser above: a widget that grows must not fill the atlas with every size it passes.
int RasterSize(float pixels) {
    const int step = pixels <= 48 ? 1 : pixels <= 128 ? 4 : 32;
    return RoundToInt(std::min(pixels, LargestPicture) / static_cast<float>(step)) * step;
}

}

Painter Painter::OnScreen(FlatBatch& batch) {
    return {batch, 1, true};
}

// In half octaves, rounded up, since the camera is always on the move.
Painter Painter::InWorld(FlatBatch& batch, float pixelsPerWorldUnit) {
    // 100 becomes 128, and 80 about 90.5; small moves between two steps leave the raster sizes as
    // they are.
    return {batch, std::exp2(std::ceil(2 * std::log2(pixelsPerWorldUnit)) / 2), false};
}

Painter Painter::Into(FlatBatch& batch) const {
    Painter copy = *this;
    copy._batch = &batch;
    return copy;
}

// Any state that alters the drawing belongs in here, or an outdated picture would be shown again.
// Whether there is a clip is written too, since having none otherwise reads like a default one.
void Painter::Describe(PaintKey& key) const {
    key.Add(_pixelsPerWorldUnit, _onScreen, _toWorld, _pixelsPerUnit, _snaps, _opacity, _sweep, _clip.has_value(),
            _clip.value_or(Rect{}));
}

bool Painter::Enter(const Widget& widget) {
    const SceneObject& object = widget.Object();
    Fade(widget.Opacity);
    _toWorld = object.WorldMatrix();
    const Vec2 scale{glm::length(Vec3(_toWorld[0])), glm::length(Vec3(_toWorld[1]))};
    _pixelsPerUnit = std::max(scale.x, scale.y) * _pixelsPerWorldUnit;
    // Snap works with one scale and no rotation, so the axes must be upright and scaled alike.
    _snaps = _onScreen && _toWorld[0].y == 0 && _toWorld[0].x == _toWorld[1].y;
    // Leaves before the clip is converted, since a matrix with a scale of 0 has no inverse. The
    // comparison is written so that NaN leaves too.
    if (_opacity == 0 || !(std::min(scale.x, scale.y) > 0))
        return false;
    if (_clip) {
        // The clip arrives in the parent's units, so widgets are entered from parent to child. For
        // a widget 10 to the right, 0 to 100 becomes -10 to 90; for a rotated one it grows to the
        // box around it.
        const Mat4 fromParent =
            glm::inverse(ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale()));
        const Bounds box = Bounds{Vec3(_clip->Min, 0), Vec3(_clip->Max, 0)}.Transformed(fromParent);
        _clip = Rect{Vec2(box.Min), Vec2(box.Max)};
    }
    return true;
}

bool Painter::Shows(const Rect& area) const {
    return !_clip || _clip->Overlaps({area.Min - WidestShadow, area.Max + WidestShadow});
}

void Painter::ClipTo(const Rect& area) {
    const Vec2 min = _clip ? glm::max(_clip->Min, area.Min) : area.Min;
    // Areas that do not meet leave a clip of no size instead of a negative one: 0 to 10 and 20 to
    // 30 give 20 to 20.
    _clip = Rect{min, glm::max(min, _clip ? glm::min(_clip->Max, area.Max) : area.Max)};
}

Vec2 Painter::Snap(const Vec2& point) const {
    const Vec2 origin(_toWorld[3]);
    // With origin 10.25 and scale 2, point 3 lies at 16.25, is rounded to 16 and comes back as
    // 2.875.
    return _snaps ? (glm::floor(origin + point * _toWorld[0].x + 0.5f) - origin) / _toWorld[0].x : point;
}

void Painter::DrawQuad(const TextureRef& texture, const Rect& area, const Rect& uv, const Color& color,
                       FlatStyle style) {
    DrawQuad(texture, area, uv, Color32(color.WithAlpha(color.a * _opacity)), style);
}

void Painter::DrawQuad(const TextureRef& texture, const Rect& area, const Rect& uv, Color32 packed, FlatStyle style) {
    if (packed.a == 0 || area.Width() <= 0 || area.Height() <= 0)
        return;
    _batch->SetTransform(_toWorld);
    _batch->SetClip(_clip);
    if (_sweep >= 1) {
        _batch->AddQuad(texture, area, uv, packed, style);
        return;
    }

    // A fan from the middle out to the edge, with a spoke through each corner.
    const auto vertex = [&](const Vec2& share) {
        return FlatVertex{area.Min + area.Size() * share, uv.Min + uv.Size() * share, packed};
    };
    std::vector<FlatVertex> vertices{vertex(Vec2(0.5f))};
    std::vector<std::uint32_t> indices;
    // A sweep of 0.3 has spokes at 0, 45, 90 and 108 degrees, clockwise from the top.
    for (std::uint32_t spoke = 0; spoke <= static_cast<std::uint32_t>(CeilToInt(_sweep * 8)); ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / 8, _sweep);
        const Vec2 way{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part puts the point on the edge of the square, and at 45 degrees
        // on its corner.
        vertices.push_back(vertex(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y))));
        if (spoke > 0)
            indices.insert(indices.end(), {0, spoke, spoke + 1});
    }
    _batch->Add(texture, vertices, indices, style);
}

void Painter::DrawRounded(const Rect& shape, float radius, float outline, float blur, const Color& color) {
    const Rect snapped{Snap(shape.Min), Snap(shape.Max)};
    const float corner = std::min({radius, snapped.Width() / 2, snapped.Height() / 2});
    if (corner < 0)
        return;
    const int thickness = outline > 0 ? std::max(RasterSize(outline * _pixelsPerUnit), 1) : 0;
    // The radius is at least the thickness, so that a square outline also has a ring to be cut
    // from.
    const Atlas::Entry& disc = Atlas::Disc(std::max(RasterSize(corner * _pixelsPerUnit), thickness), thickness,
                                           RasterSize(blur * _pixelsPerUnit));
    const Rect area{snapped.Min - blur, snapped.Max + blur};
    // All its quads have the one colour.
    const Color32 packed = color.WithAlpha(color.a * _opacity);
    if (_sweep < 1) {
        DrawQuad(disc.Page, area, disc.Uv, packed, FlatStyle::Plain);
        return;
    }

    const float border = std::max(corner, outline) + blur;
    const Vec2 texel = disc.Uv.Size() / disc.Extent.Size();
    const Vec2 middle = disc.Uv.Center();
    const std::array<Rect, 3> spans{
        {{area.Min, area.Min + border}, {area.Min + border, area.Max - border}, {area.Max - border, area.Max}}};
    // With a radius of 4 and no blur the disc is 10 pixels wide: the outer cells take 0 to 4 and 6
    // to 10, and the middle one reads the single point at 5.
    const std::array<Rect, 3> uvs{{{disc.Uv.Min, middle - texel}, {middle, middle}, {middle + texel, disc.Uv.Max}}};
    const auto cell = [](const Rect& column, const Rect& row) {
        return Rect{{column.Min.x, row.Min.y}, {column.Max.x, row.Max.y}};
    };
    // The middle of an outline is empty, and that of a shadow hidden unless what casts it lets it through.
    const bool hasMiddle = outline <= 0 && (blur <= 0 || _opacity < 1);
    // Added together, each as DrawQuad would add it.
    std::array<FlatBatch::Quad, 9> quads;
    std::size_t count = 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect quad = cell(spans[x], spans[y]);
            if ((x != 1 || y != 1 || hasMiddle) && packed.a != 0 && !(quad.Width() <= 0 || quad.Height() <= 0))
                quads[count++] = {quad, cell(uvs[x], uvs[y])};
        }
    }
    const std::span<const FlatBatch::Quad> shown = std::span(quads).first(count);
    if (!shown.empty() && _sweep >= 1) {
        _batch->SetTransform(_toWorld);
        _batch->SetClip(_clip);
        _batch->AddQuads(disc.Page, shown, packed);
    } else {
        for (const auto& [quad, uv] : shown)
            DrawQuad(disc.Page, quad, uv, packed, FlatStyle::Plain);
    }
    // A solid panel on the screen hides the world beneath it, but for its corners and the smoothed pixels of its edge,
    // so that what moves only there need not be drawn anew.
    if (_onScreen && _snaps && hasMiddle && blur <= 0 && color.a * _opacity >= 1) {
        const float edge = corner > 0 ? SmoothedEdge / _pixelsPerUnit : 0;
        // A panel of 100 by 60 with corners of 10, at one pixel per unit, covers 10 to 90 by 1 to
        // 59, and then 1 to 99 by 10 to 50: a cross that leaves the corners out.
        _batch->Cover({{area.Min.x + corner, area.Min.y + edge}, {area.Max.x - corner, area.Max.y - edge}});
        _batch->Cover({{area.Min.x + edge, area.Min.y + corner}, {area.Max.x - edge, area.Max.y - corner}});
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Color& color, bool greyscale) {
    const FlatStyle style = greyscale ? FlatStyle::Greyscale : FlatStyle::Plain;
    if (sprite.Picture) {
        DrawQuad(sprite.Picture, area, sprite.Uv, color, style);
        return;
    }
    const float side = std::min(area.Width(), area.Height());
    const int pixels = RasterSize(side * _pixelsPerUnit);
    if (!sprite || pixels <= 0)
        return;
    const Atlas::Entry& icon = Atlas::Icon(sprite.Icon, pixels);
    const Vec2 size = icon.Extent.Size() * side / static_cast<float>(pixels);
    // The second corner is the first plus the size, not snapped itself, so that snapping does not
    // stretch the icon.
    DrawQuad(icon.Page, {Snap(area.Center() - size / 2.f), Snap(area.Center() - size / 2.f) + size}, icon.Uv, color,
             style);
}

void Painter::DrawGlyph(const Glyph& glyph, const Vec2& pen, float fontSize, const Color& color) {
    const float exact = fontSize * _pixelsPerUnit;
    const auto pixels = static_cast<float>(RasterSize(exact));
    if (!glyph.Face || pixels <= 0)
        return;
    // Drawn pixel for pixel where it can be: the outline is shifted instead of the quad.
    const bool crisp = _snaps && std::abs(pixels - exact) <= 0.5f;
    // Half a pixel less turns the rounding in Snap into a floor, so the pen lies less than a pixel
    // to the right of the origin. A remainder of 0.7 then becomes a shift of 2/3; keeping to
    // thirds limits how many pictures a glyph needs.
    const Vec2 origin = crisp ? Snap(pen - Vec2(0.5f / _pixelsPerUnit, 0)) : pen;
    const float shift = std::floor((pen.x - origin.x) * _pixelsPerUnit * ShiftsPerPixel) / ShiftsPerPixel;
    // When not crisp, the picture is scaled to fit: an exact size of 51 is drawn from one of 52
    // pixels.
    const float unitsPerPixel = crisp ? 1 / _pixelsPerUnit : fontSize / pixels;

    const Atlas::Entry& entry = Atlas::GlyphOf(glyph, pixels, Clamp01(shift));
    DrawQuad(entry.Page, {origin + entry.Extent.Min * unitsPerPixel, origin + entry.Extent.Max * unitsPerPixel},
             entry.Uv, color);
}

}
