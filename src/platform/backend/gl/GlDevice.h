#pragma once

#include "platform/backend/gl/GlObjects.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/ShaderVariants.h"
#include "platform/backend/gl/ShadowDepthReader.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/DrawnOver.h"
#include "platform/render/pipeline/GraphicsDevice.h"
#include "platform/render/pipeline/SunOrder.h"

#include <optional>

namespace Branwick {

/// Rasterises draw lists with OpenGL ES 3. It draws into images of its own, so a frame looks the same with a window
/// as without; `Present` copies the last one to the window. Needs a current context for as long as it lives.
class GlDevice : public GraphicsDevice {
public:
    GlDevice();

    bool IsSoftware() const override { return _isSoftware; }
    void DrawWorld(const DrawList& list, FrameStatistics& statistics) override;
    void DrawOverlay(const FlatBatch& batch, FrameStatistics& statistics) override;
    Bitmap ReadImage() override;
    bool IsRefining() const override;
    void Present(int width, int height);

private:
    /// From the first texel up to the last, which is not part of it.
    struct TexelArea {
        glm::ivec2 Min, Max;
    };

    /// The images of one view. The screen and pictures have a set each, so that a thumbnail costs the screen nothing.
    struct Images {
        std::optional<GlTarget> Scenery;
        std::optional<GlTarget> Oversampled;
        std::optional<GlTarget> Final;
        std::optional<std::uint64_t> SceneryKey;
        /// How many more drawings of the scenery have been averaged into it.
        std::size_t Refinements = 0;
        /// The colour and the depth of the image that the world is drawn into. Only what is opaque writes depth.
        DrawnOver Drawn;
        DrawnOver Deepened;
        void MarkAll() {
            Drawn.MarkAll();
            Deepened.MarkAll();
        }
        bool WasOversampled = false;
        /// The scenery's key in the last frame, and whether it differed from the one before.
        std::optional<std::uint64_t> LastSceneryKey;
        bool SceneryMoved = false;
        /// Where the last frame drew what may move: its movers, their shadows and what it blended.
        DrawnOver Moved;
        /// Whether the final image holds the whole of the last frame, its overlay included.
        bool Finished = false;
    };

    void DrawSceneryShadows(const DrawList& list);
    /// Clears the map and draws into `drawn` of it, with `fromSun` placing it in the sun's clip space.
    void DrawCasters(const DrawList& list, std::span<const Batch* const> batches,
                     std::span<const MoverGroup* const> groups, const GlTarget& map, const Mat4& fromSun,
                     const TexelArea& drawn);
    /// While the scenery changes from one frame to the next, as when the camera pans, its picture would be made only to
    /// be copied once. It is then drawn straight into the image that the frame is drawn into, and its picture is made
    /// again once it holds still.
    bool DrawsSceneryStraight(const DrawList& list) const;
    void UpdateScenery(const DrawList& list, bool resized);
    void RefineScenery(const DrawList& list);
    /// `underOverlay` when the target is the frame's own image, under the overlay that will hide some of it.
    void DrawScenery(const DrawList& list, const GlTarget& target, bool underOverlay = false);
    /// Sets the depth of the areas to the nearest there is, so that nothing drawn after is shaded where they are.
    void ShutOut(std::span<const Rect> hidden, const GlTarget& target);
    void DrawObscurance(const DrawList& list, const GlTarget& target);
    bool CastMoverShadows(const DrawList& list);
    void DrawMoverShadows(const DrawList& list, const GlTarget& image);
    /// Makes the image a copy of the scenery's picture again, where it was drawn over.
    void CopyBack(const DrawList& list, const GlTarget& image);
    /// Marks where what may move is drawn in this frame, into `_moving` for colour and `_movingDeep` for depth.
    void MarkWhatMoves(const DrawList& list, bool moversCast, const GlTarget& image);
    /// Whether the last frame may be kept, with only what moves drawn again, and everything over it there.
    bool KeepsLastFrame(const DrawList& list) const;
    /// Copies the scenery's picture back where what moves was drawn in the last frame or is in this one, and keeps
    /// those areas for the canvases and the overlay, which are drawn again there alone. False if that is everywhere.
    bool UncoverWhatMoves(const GlTarget& image);
    /// For triangles in that sunlight.
    const GlProgram& UseSurface(const DrawList& list, const Surface& look, unsigned features, bool sunInAlpha,
                                SunClass sunlight = SunClass::Mixed);
    void ClearToBackground(const DrawList& list);
    void SetOrigin(const GlProgram& program, const DrawList& list, const Vec3& origin);
    /// The scenery's picture keeps in alpha how much sun reaches it, for the movers' shadows.
    void DrawSurfaces(const DrawList& list, std::span<const Batch* const> batches, bool asScenery = false);
    /// The scenery batch's triangles sorted by their sunlight under the scenery's shadow map, if they are, or if the
    /// map has been read and this frame may still take the time to sort them.
    const SunOrder* SunOrderFor(const DrawList& list, const Batch& batch);
    void DrawMovers(const DrawList& list);
    /// Sends the places of every mover in the list at once.
    void UploadInstances(const DrawList& list);
    /// With `placesOnly`, for a shadow map, which needs nothing else of the vertices.
    void DrawGroup(const MoverGroup& group, std::size_t firstInstance, bool placesOnly = false);
    /// Into the kept areas alone while the last frame is kept.
    void DrawFlat(const FlatBatch& batch, const Mat4& toClip, bool inWorld);
    void DrawBatch(const Batch& batch);
    void DrawIndices(const GlGeometry& geometry, std::size_t first, std::size_t count);
    void BlendWholeImage(GLenum sourceFactor, GLenum imageFactor);
    /// Reading the depth under them takes a depth test, one that always passes.
    void DrawPatches(std::span<const Vec2> triangles, bool readingDepth = false);
    void Count(std::size_t indexCount);

    bool _isSoftware;
    /// Whether a shader can read the colour and depth under it.
    bool _canFetch;
    int _maxTextureSide = 0;
    ShaderVariants _shaders;
    GlGeometry _flatGeometry;
    GlGeometry _patchGeometry;
    GlName _instanceBuffer{GlName::Kind::Buffer};
    std::vector<Instance> _instances;
    /// Where each group of movers begins among the instances sent.
    std::vector<std::size_t> _firstInstances;
    Images _screen;
    Images _picture;
    Images* _images = &_screen;
    std::optional<GlTarget> _sceneryShadows;
    std::optional<GlTarget> _moverShadows;
    /// Where the movers' map lies in the sun's clip space.
    Mat4 _moverMapFromSun{1.0f};
    std::optional<std::uint64_t> _shadowKey;
    ShadowDepthReader _shadowDepthReader;
    /// What is known of the current map's depths in this frame.
    const ShadowDepths* _shadowDepths = nullptr;
    /// Triangles that this frame has sorted by their sunlight.
    std::size_t _sortedInFrame = 0;
    /// Set while the frame's image holds the scenery it drew, rather than a copy of the scenery's picture.
    bool _sceneryInImage = false;
    /// Set while the scenery is being refined.
    Vec2 _jitter;
    DrawnOver _moving;
    DrawnOver _movingDeep;
    /// While the last frame is kept, the areas drawn again in this one; all the rest is left as it was.
    std::optional<std::vector<TexelArea>> _keptAreas;
    FrameStatistics* _statistics = nullptr;
};

}  // namespace Branwick
