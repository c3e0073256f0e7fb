/*
 * Draws frames with OpenGL ES. DrawWorld brings the shadow maps and a kept image of the scenery up
 * to date, lays the scenery under the frame and draws movers, blended surfaces and canvases over
 * it; DrawOverlay adds a flat batch on the final image, which ReadImage or Present then takes.
 * Scenery and its shadow map are redrawn when their keys change. _images points to the set of
 * images, screen or picture, that DrawWorld last chose, so DrawWorld must come before DrawOverlay
 * and ReadImage.
 */
#include "platform/backend/gl/GlDevice.h"

#include "platform/backend/gl/HeldBatch.h"
#include "platform/backend/gl/Shaders.h"
#include "platform/backend/gl/ViewMatrices.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace Branwick {
namespace {

using namespace ShaderFeatures;
using namespace ViewMatrices;

/// Texels around the movers' area in their shadow map, to spare rounding.
constexpr int MoverAreaMargin = 2;
/// The movers' shadow map grows and shrinks by this many texels a side.
constexpr int MoverMapStep = 128;
/// Where in each pixel the scenery is sampled after its middle, to smooth the edges while nothing changes.
constexpr std::array Jitters = {Vec2(0.2f, 0.4f), Vec2(-0.2f, -0.4f), Vec2(0.4f, -0.2f), Vec2(-0.4f, 0.2f)};

using Attribute = GlGeometry::Attribute;
// Shader location, number of components, type and byte offset of each attribute; the locations
// have to match the shaders' inputs.
constexpr std::array FlatAttributes = {Attribute{0, 3, GL_FLOAT, offsetof(FlatBatch::Vertex, Position)},
                                       Attribute{2, 4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::Vertex, Color)},
                                       Attribute{3, 2, GL_FLOAT, offsetof(FlatBatch::Vertex, Uv)}};
constexpr std::array PatchAttributes = {Attribute{0, 2, GL_FLOAT, 0}};
/// Read once per instance of a kept mesh.
constexpr std::array InstanceAttributes = {Attribute{4, 4, GL_FLOAT, offsetof(Instance, Place)},
                                           Attribute{5, 4, GL_FLOAT, offsetof(Instance, Place) + sizeof(Vec4)},
                                           Attribute{6, 4, GL_FLOAT, offsetof(Instance, Place) + 2 * sizeof(Vec4)},
                                           Attribute{7, 3, GL_FLOAT, offsetof(Instance, Turn)},
                                           Attribute{8, 3, GL_FLOAT, offsetof(Instance, Turn) + sizeof(Vec3)},
                                           Attribute{9, 3, GL_FLOAT, offsetof(Instance, Turn) + 2 * sizeof(Vec3)},
                                           Attribute{10, 4, GL_FLOAT, offsetof(Instance, Tint)}};

bool RendererIsSoftware() {
    // The name may be null, in which case the renderer does not count as software.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return renderer.find(mark) != renderer.npos; });
}

// Ends with MainUnit active, so that code which binds a texture without choosing a unit reaches
// that one.
void BindToUnit(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0 + MainUnit);
}

/// Returns whether the target had to be made anew.
bool Fit(std::optional<GlTarget>& target, int width, int height, GlTarget::Use use = GlTarget::Use::Image) {
    // The use is not compared, so a target must be fitted with the same one each time.
    if (target && target->Width() == width && target->Height() == height)
        return false;
    // The old contents are lost; the caller has to draw them again.
    target.emplace(width, height, use);
    return true;
}

void ClearDepth() {
    // Clearing obeys the depth mask, which several passes here leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GlDevice::GlDevice()
    : _isSoftware(RendererIsSoftware()),
      _canFetch(ShaderVariants::CanFetch()),
      _flatGeometry(FlatAttributes, sizeof(FlatBatch::Vertex)),
      _patchGeometry(PatchAttributes, sizeof(Vec2)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Colours are premultiplied by their alpha. Passes that blend otherwise must put this back.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Takes effect where DrawCasters enables it: it pushes the casters slightly away from the sun,
    // so that lit surfaces do not shade themselves.
    glPolygonOffset(1.2f, 2.0f);
}

void GlDevice::DrawWorld(const DrawList& list, FrameStatistics& statistics) {
    // Kept for the helpers, which count their draw calls in it.
    _statistics = &statistics;
    _images = list.IsPicture ? &_picture : &_screen;
    // At an oversampling of 2, a side of 1920 becomes 3840, or the largest texture side if that is
    // less.
    const auto enlarged = [&](int side) {
        return std::min(static_cast<int>(static_cast<float>(side) * list.Oversampling), _maxTextureSide);
    };
    const int width = enlarged(list.Width);
    const int height = enlarged(list.Height);

    // Comes before the shadows, because DrawCasters already draws movers from this buffer.
    UploadInstances(list);
    // Taken before anything of this frame is sent, which reading them would wait for, and once, so that the frame that
    // draws a map sorts nothing by it.
    _shadowDepths = list.Shadows.MapSize > 0 ? _shadowDepthReader.DepthsOf(list.Shadows.Key) : nullptr;
    _sortedInFrame = 0;
    // The movers' shadow map comes first. Painting their shadows from a map that the rasteriser has yet to finish
    // would make the device wait for all that was handed to it before, the whole scenery while the camera pans.
    const bool moversCast = CastMoverShadows(list);
    // Also binds the scenery's map to the shadow unit again, which CastMoverShadows may have
    // emptied.
    DrawSceneryShadows(list);
    // Fitted before UpdateScenery, which uses this image as scratch space when it refines.
    bool remade = Fit(_images->Final, list.Width, list.Height);
    const bool resized = Fit(_images->Scenery, width, height);
    _sceneryInImage = false;
    // Asked before the two fields below change, as it reads what the last frame left in them:
    // scenery is drawn straight from the second changed frame in a row, while a single change
    // still goes through the kept image.
    const bool straight = DrawsSceneryStraight(list);
    _images->SceneryMoved = _images->LastSceneryKey != list.SceneryKey;
    _images->LastSceneryKey = list.SceneryKey;
    if (!straight)
        UpdateScenery(list, resized);

    // With oversampling the world is drawn into a larger image and scaled down into Final at the
    // end; without it, Final is drawn into directly.
    const bool oversampled = list.Oversampling > 1;
    if (oversampled)
        remade |= Fit(_images->Oversampled, width, height);
    else
        _images->Oversampled.reset();
    const GlTarget& image = _images->Oversampled ? *_images->Oversampled : *_images->Final;
    // A new image, or one that the last frame did not draw into, holds nothing worth keeping, so
    // all of it is marked.
    if (remade || _images->WasOversampled != oversampled)
        _images->MarkAll();
    _images->WasOversampled = oversampled;

    if (straight) {
        DrawScenery(list, image, !oversampled);
        // The kept scenery image was passed over and is out of date. Without a key, the next frame
        // that needs it draws it anew.
        _images->SceneryKey.reset();
        _images->MarkAll();
        _statistics->RedrewScenery = true;
        _sceneryInImage = true;
    }
    MarkWhatMoves(list, moversCast, image);
    _keptAreas.reset();
    // There are three ways to get the scenery under this frame: it has just been drawn here; or
    // the last frame stays and what moves is uncovered; or, failing that, the whole is copied
    // back.
    if (_sceneryInImage)
        image.Bind();
    else if (!KeepsLastFrame(list) || !UncoverWhatMoves(image))
        CopyBack(list, image);
    _images->Drawn.Include(_moving);
    _images->Deepened.Include(_movingDeep);
    // This frame's moving areas become Moved for the next one, and the old storage is reused.
    std::swap(_images->Moved, _moving);
    // Set again by DrawOverlay once the overlay is on the image too.
    _images->Finished = false;
    _statistics->KeptFrame = _keptAreas.has_value();

    // Scenery drawn straight has its depth in the very image being drawn into, and a texture must
    // not be sampled while it is a target, so the unit stays empty then.
    BindToUnit(DepthUnit, _sceneryInImage ? 0 : _images->Scenery->DepthTexture());
    // Painted before the movers, while the image holds nothing but the scenery they fall on.
    if (moversCast)
        DrawMoverShadows(list, image);
    DrawMovers(list);
    DrawSurfaces(list, list.Blended);
    DrawFlat(list.Canvases, ToClip(list, Vec3(0)), true);
    // A kept frame has them marked already.
    if (!_keptAreas)
        _images->Drawn.Mark(list.Canvases, ToClip(list, Vec3(0)), true);
    // With the depth cleared, nothing drawn earlier can hide these surfaces. The scenery's depth
    // is gone from the image afterwards, so all of it is marked.
    if (!list.OnTop.empty()) {
        ClearDepth();
        DrawSurfaces(list, list.OnTop);
        _images->MarkAll();
    }
    BindToUnit(DepthUnit, 0);

    if (_images->Oversampled)
        image.CopyTo(*_images->Final, GL_COLOR_BUFFER_BIT);
    // Handed over now, the world is rasterised while the overlay is still being sent; a software rasteriser would
    // otherwise start on it only when the frame is shown. A picture is read back at once, so gains nothing by it.
    if (!list.IsPicture)
        glFlush();
}

void GlDevice::DrawOverlay(const FlatBatch& batch, FrameStatistics& statistics) {
    _statistics = &statistics;
    const GlTarget& image = *_images->Final;
    image.Bind();
    // Pixel (0, 0) at the bottom left becomes clip (-1, -1), and the top right corner (1, 1).
    const Mat4 toClip = glm::ortho(0.0f, static_cast<float>(image.Width()), 0.0f, static_cast<float>(image.Height()));
    DrawFlat(batch, toClip, false);
    // When the world is drawn larger, this image is not the one it is drawn into.
    if (!_images->Oversampled) {
        if (!_keptAreas)
            _images->Drawn.Mark(batch, toClip, false);
        _images->Finished = true;
    }
    _keptAreas.reset();
}

Bitmap GlDevice::ReadImage() {
    const GlTarget& image = *_images->Final;
    Bitmap bitmap(image.Width(), image.Height());
    image.Bind();
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());

    // The screen's alpha has no meaning as opacity and is made full. A picture's colours are
    // divided by their alpha: 64 at alpha 128 becomes 127. Fully transparent pixels are left as
    // they are, which also avoids a division by zero.
    for (Color32& pixel : bitmap.Pixels()) {
        if (_images == &_screen)
            pixel.a = 255;
        else if (pixel.a != 0)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
    return bitmap;
}

bool GlDevice::IsRefining() const {
    // True while further still frames would smooth the scenery more. Scenery drawn straight has no
    // key and so is not being refined.
    return _screen.SceneryKey && _screen.Refinements < Jitters.size();
}

void GlDevice::Present(int width, int height) {
    // Does nothing before the first frame. Target 0 is the window's own framebuffer.
    if (_screen.Final)
        _screen.Final->CopyTo(0, width, height, GL_COLOR_BUFFER_BIT);
}

void GlDevice::DrawSceneryShadows(const DrawList& list) {
    if (list.Shadows.MapSize == 0)
        return;
    if (_shadowKey != list.Shadows.Key) {
        const int size = std::min(list.Shadows.MapSize, _maxTextureSide);
        // The map must not be bound for sampling while it is drawn into.
        BindToUnit(ShadowUnit, 0);
        Fit(_sceneryShadows, size, size, GlTarget::Use::ShadowMap);
        // The outermost texels stay empty, so that all beyond the map is in the sun.
        DrawCasters(list, list.Shadows.Casters, {}, *_sceneryShadows, Mat4(1.0f),
                    {glm::ivec2(1), glm::ivec2(size - 1)});
        _shadowKey = list.Shadows.Key;
        _statistics->RedrewShadows = true;
        // Most of the scenery lies wholly in the sun or wholly in the shade, which the map tells once it is read.
        _shadowDepthReader.Read(*_sceneryShadows, *_shadowKey, _shaders);
        _shadowDepths = nullptr;
    }
    BindToUnit(ShadowUnit, _sceneryShadows->DepthTexture());
}

void GlDevice::DrawCasters(const DrawList& list, std::span<const Batch* const> batches,
                           std::span<const MoverGroup* const> groups, const GlTarget& map, const Mat4& fromSun,
                           const TexelArea& drawn) {
    map.Bind();
    // Clearing obeys the scissor, so it is off while the whole map is emptied and on again to
    // confine the casters to `drawn`.
    glDisable(GL_SCISSOR_TEST);
    ClearDepth();
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.Min.x, drawn.Min.y, drawn.Max.x - drawn.Min.x, drawn.Max.y - drawn.Min.y);

    for (const GLenum capability : {GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST})
        glEnable(capability);
    glDisable(GL_BLEND);
    const auto cull = [](const Surface& look) {
        // The ground only hides the sun with the slopes that face away from it, and those are few.
        glCullFace(look.Shade == Shading::Ground ? GL_FRONT : GL_BACK);
        Switch(GL_CULL_FACE, !look.DoubleSided);
    };
    if (!batches.empty()) {
        const GlProgram& program = _shaders.Use(Shaders::ShadowCaster);
        for (const Batch* batch : batches) {
            if (!batch->Look.CastsShadows)
                continue;
            cull(batch->Look);
            program.Set("uToClip", fromSun * From(list.Shadows.ToSun, batch->Origin));
            DrawBatch(*batch);
        }
    }
    if (!groups.empty()) {
        const GlProgram& program = _shaders.Use(Shaders::ShadowCaster, Placed);
        // The index also picks the group's place in the instance buffer, so `groups` has to be the
        // list's movers, in the same order.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!groups[i]->Look.CastsShadows)
                continue;
            cull(groups[i]->Look);
            program.Set("uToClip", fromSun * From(list.Shadows.ToSun, groups[i]->Origin));
            DrawGroup(*groups[i], _firstInstances[i], true);
        }
    }
    // The other passes count on back faces being the ones culled.
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool GlDevice::DrawsSceneryStraight(const DrawList& list) const {
    // Movers' shadows and water read the depth under them from the image itself then.
    return _canFetch && !list.IsPicture && !list.SmoothAtOnce && !list.Scenery.empty() && _images->SceneryMoved &&
           _images->LastSceneryKey != list.SceneryKey;
}

void GlDevice::UpdateScenery(const DrawList& list, bool resized) {
    // A resized image is empty, so it is redrawn even under the same key.
    const bool changed = resized || _images->SceneryKey != list.SceneryKey;
    if (changed) {
        DrawScenery(list, *_images->Scenery);
        _images->SceneryKey = list.SceneryKey;
        // Oversampling smooths the edges by itself, and without scenery there is nothing to
        // smooth; both count as fully refined.
        _images->Refinements = list.Oversampling > 1 || list.Scenery.empty() ? Jitters.size() : 0;
        _statistics->RedrewScenery = true;
    }

    // A still frame adds one refinement: after 1 it wants 2. A changed one wants none yet, and
    // SmoothAtOnce wants all of them in the same frame.
    const std::size_t wanted = list.SmoothAtOnce ? Jitters.size() : _images->Refinements + (changed ? 0 : 1);
    // Refining draws into the final image meanwhile.
    if (changed || _images->Refinements < std::min(wanted, Jitters.size()))
        _images->MarkAll();
    while (_images->Refinements < std::min(wanted, Jitters.size()))
        RefineScenery(list);
}

void GlDevice::RefineScenery(const DrawList& list) {
    const GlTarget& scratch = *_images->Final;
    // Refinements counts this pass from here on, which the weight below relies on.
    _jitter = Jitters[_images->Refinements++];
    DrawScenery(list, scratch);
    _jitter = {};

    // Just the colour is averaged; the depth stays that of the first drawing, without jitter.
    _images->Scenery->BindColorOnly();
    BindToUnit(MainUnit, scratch.ColorTexture());
    _shaders.Use(Shaders::Copy);
    // The new image weighs 1/2, then 1/3, 1/4 and 1/5, so that the first drawing and the
    // refinements always have equal shares in the mean.
    glBlendColor(0, 0, 0, 1.0f / static_cast<float>(_images->Refinements + 1));
    BlendWholeImage(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    BindToUnit(MainUnit, 0);
}

void GlDevice::DrawScenery(const DrawList& list, const GlTarget& target, bool underOverlay) {
    // The target's own depth may still be bound there from an earlier pass.
    BindToUnit(DepthUnit, 0);
    target.Bind();
    ClearToBackground(list);
    if (underOverlay)
        ShutOut(list.Hidden, target);
    DrawSurfaces(list, list.Scenery, true);
    if (list.AmbientObscurance && !list.Scenery.empty())
        DrawObscurance(list, target);
}

void GlDevice::DrawObscurance(const DrawList& list, const GlTarget& target) {
    // With the depth detached, the shader can sample it while the colour of the same target is
    // drawn.
    target.BindColorOnly();
    BindToUnit(DepthUnit, target.DepthTexture());
    const GlProgram& program = _shaders.Use(Shaders::Obscurance);
    SetViewUniforms(program, list);
    program.Set("uRound", static_cast<int>(_images->Refinements));
    program.Set("uUnitSize", Vec2(list.Projection[0][0], list.Projection[1][1]) * 0.5f);
    // Multiplies what is there by the shader's result: 0.8 turns 0.5 into 0.4.
    BlendWholeImage(GL_DST_COLOR, GL_ZERO);
}

void GlDevice::BlendWholeImage(GLenum sourceFactor, GLenum imageFactor) {
    // One triangle that reaches beyond the image covers all of it, with no diagonal seam.
    static const std::array wholeImage = {Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)};
    glEnable(GL_BLEND);
    glBlendFunc(sourceFactor, imageFactor);
    DrawPatches(wholeImage);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool GlDevice::CastMoverShadows(const DrawList& list) {
    if (list.Shadows.MoverPatches.empty() || !list.Shadows.MoverArea)
        return false;
    // The movers' map holds only the part of the scenery's where they stand, texel for texel, so that their shadows
    // look the same and it can be cleared whole.
    const int size = std::min(list.Shadows.MapSize, _maxTextureSide);
    // From clip space to texels of the full map: -1 becomes 0, and 1 becomes `size`.
    const auto texel = [&](const Vec2& clip) { return (clip * 0.5f + 0.5f) * static_cast<float>(size); };
    const glm::ivec2 min =
        glm::max(glm::ivec2(glm::floor(texel(list.Shadows.MoverArea->Min))) - MoverAreaMargin, glm::ivec2(0));
    const glm::ivec2 max =
        glm::min(glm::ivec2(glm::ceil(texel(list.Shadows.MoverArea->Max))) + MoverAreaMargin, glm::ivec2(size));
    // Two texels are the empty edge alone.
    if (glm::any(glm::lessThanEqual(max - min, glm::ivec2(2))))
        return false;

    // Square, for the soft shadows' texel, and made in steps of size, so that it need not be made anew whenever the
    // movers' area changes.
    const int allocated = (std::max(max.x - min.x, max.y - min.y) + MoverMapStep - 1) / MoverMapStep * MoverMapStep;
    // An area 130 texels wide gets a map of 256. Unbound first, since the map is about to be drawn
    // into.
    BindToUnit(ShadowUnit, 0);
    Fit(_moverShadows, allocated, allocated, GlTarget::Use::ShadowMap);
    // Maps the chosen part onto the whole small map. With a size of 2048, a minimum of 512 and 256
    // allocated, the scale is 8 and the offset 3: texel 512, at clip -0.5, lands on -1, and texel
    // 768, at -0.25, on 1.
    const Vec2 scale(static_cast<float>(size) / static_cast<float>(allocated));
    const Vec2 offset = Vec2(size - 2 * min) / static_cast<float>(allocated) - 1.0f;
    _moverMapFromSun = glm::scale(glm::translate(Mat4(1.0f), Vec3(offset, 0)), Vec3(scale, 1));

    // Its edge is kept empty, and the full map's edge too where it meets it.
    const glm::ivec2 last = glm::min(max - min - 1, glm::ivec2(size - 1) - min);
    DrawCasters(list, {}, list.Movers, *_moverShadows, _moverMapFromSun, {glm::ivec2(1), last});
    return true;
}

void GlDevice::DrawMoverShadows(const DrawList& list, const GlTarget& image) {
    image.Bind();
    BindToUnit(MainUnit, _images->Scenery->ColorTexture());
    BindToUnit(ShadowUnit, _moverShadows->DepthTexture());
    const GlProgram& program = _shaders.Use(Shaders::MoverShadows, Soft | (_canFetch ? +Fetched : 0));
    SetViewUniforms(program, list);
    program.Set("uShadowTexel", 1.0f / static_cast<float>(_moverShadows->Width()));
    // Inverted in doubles, since rounding in floats could shift the shadows.
    const glm::dmat4 clipToEye = glm::inverse(glm::dmat4(list.Projection * list.View));
    program.Set("uClipToShadow", Mat4(glm::dmat4(ToShadowMap(list, list.Eye, _moverMapFromSun)) * clipToEye));
    DrawPatches(list.Shadows.MoverPatches, _canFetch);
    BindToUnit(MainUnit, 0);
    // The surfaces drawn next take the scenery's shadows from this unit.
    BindToUnit(ShadowUnit, _sceneryShadows->DepthTexture());
}

void GlDevice::ClearToBackground(const DrawList& list) {
    const Color& back = list.Background;
    // A picture keeps the transparency of its background, premultiplied like other colours. The
    // screen starts with an alpha of 0, which ReadImage later overrides.
    if (list.IsPicture)
        glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    else
        glClearColor(back.r, back.g, back.b, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::ShutOut(std::span<const Rect> hidden, const GlTarget& target) {
    const glm::ivec2 size(target.Width(), target.Height());
    glEnable(GL_SCISSOR_TEST);
    // Depth 0 is the nearest there is, so scenery behind these areas fails the depth test and
    // costs no shading.
    glClearDepthf(0);
    for (const Rect& area : hidden) {
        // Rounded inwards: an area from 10.4 to 20.6 shuts out 11 to 20, and pixels it covers in
        // part are still drawn. Empty or outlying areas are skipped.
        const glm::ivec2 min = glm::max(glm::ivec2(glm::ceil(area.Min)), glm::ivec2(0));
        const glm::ivec2 max = glm::min(glm::ivec2(glm::floor(area.Max)), size);
        if (glm::all(glm::greaterThan(max, min))) {
            glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }
    // Later clears expect the farthest depth again.
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::DrawMovers(const DrawList& list) {
    glEnable(GL_DEPTH_TEST);
    const GlProgram* program = nullptr;
    const Surface* look = nullptr;
    for (std::size_t i = 0; i < list.Movers.size(); ++i) {
        const MoverGroup& group = *list.Movers[i];
        // The program is chosen anew when the look changes, so neighbouring groups that look alike
        // share the set-up and differ in origin.
        if (!look || *look != group.Look) {
            look = &group.Look;
            program = &UseSurface(list, *look, Placed, false);
        }
        SetOrigin(*program, list, group.Origin);
        DrawGroup(group, _firstInstances[i]);
    }
}

void GlDevice::UploadInstances(const DrawList& list) {
    _firstInstances.clear();
    _instances.clear();
    for (const MoverGroup* group : list.Movers) {
        // Groups of 3 and 2 instances start at 0 and 3. Empty groups get an entry too, so that the
        // indices match those of list.Movers.
        _firstInstances.push_back(_instances.size());
        _instances.insert(_instances.end(), group->Instances.begin(), group->Instances.end());
    }
    if (_instances.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::DrawGroup(const MoverGroup& group, std::size_t firstInstance, bool placesOnly) {
    if (group.Instances.empty())
        return;
    (placesOnly ? PlacesOf(*group.Shape) : SharedGeometryOf(*group.Shape)).Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (const Attribute& attribute : InstanceAttributes) {
        glEnableVertexAttribArray(attribute.Location);
        // OpenGL ES 3.0 cannot start a draw at a later instance, so the group's first one is built
        // into the offset.
        glVertexAttribPointer(attribute.Location, attribute.Size, attribute.Type, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(firstInstance * sizeof(Instance) + attribute.Offset));
        // Moves on once per instance rather than once per vertex.
        glVertexAttribDivisor(attribute.Location, 1);
    }
    const auto indexCount = static_cast<GLsizei>(group.Shape->Indices.size());
    const auto instanceCount = static_cast<GLsizei>(group.Instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    Count(group.Shape->Indices.size() * group.Instances.size());
}

void GlDevice::DrawFlat(const FlatBatch& batch, const Mat4& toClip, bool inWorld) {
    if (batch.Runs().empty())
        return;
    _flatGeometry.Upload(std::as_bytes(std::span(batch.Vertices())), std::as_bytes(std::span(batch.Indices())));
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Flat runs write no depth, so where they overlap, their order in the batch decides.
    glDepthMask(GL_FALSE);
    const auto draw = [](const FlatBatch::Run& run) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.FirstIndex * sizeof(std::uint32_t)));
    };
    // In a kept frame each run is drawn once per area and clipped to it, because the rest of the
    // image already shows it. Blending it there again would double translucent parts.
    const std::span<const TexelArea> areas = _keptAreas ? std::span(*_keptAreas) : std::span<const TexelArea>();
    Switch(GL_SCISSOR_TEST, _keptAreas.has_value());
    for (const FlatBatch::Run& run : batch.Runs()) {
        _shaders.Use(Shaders::Flat, FeaturesOf(run)).Set("uToClip", toClip);
        Switch(GL_DEPTH_TEST, inWorld && run.DepthTested);
        if (run.Picture)
            BindTexture(*run.Picture);
        if (!_keptAreas) {
            draw(run);
            Count(run.IndexCount);
        }
        for (const TexelArea& area : areas) {
            glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
            draw(run);
            Count(run.IndexCount);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::DrawBatch(const Batch& batch) {
    DrawIndices(GeometryOf(batch), 0, batch.Indices.size());
}

void GlDevice::DrawIndices(const GlGeometry& geometry, std::size_t first, std::size_t count) {
    geometry.Bind();
    // The offset is in bytes: a first index of 6 means 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    Count(count);
}

void GlDevice::DrawPatches(std::span<const Vec2> triangles, bool readingDepth) {
    // The test passes everything under GL_ALWAYS; it is on just for a shader that reads the depth
    // already in the image.
    Switch(GL_DEPTH_TEST, readingDepth);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_CULL_FACE);
    _patchGeometry.Upload(std::as_bytes(triangles), {});
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    Count(triangles.size());
    // The other passes rely on the constructor's setting.
    glDepthFunc(GL_LEQUAL);
}

void GlDevice::Count(std::size_t indexCount) {
    ++_statistics->DrawCalls;
    // Three indices make a triangle; DrawGroup passes the indices of all its instances together.
    _statistics->Triangles += static_cast<int>(indexCount / 3);
}
}  // namespace Branwick
