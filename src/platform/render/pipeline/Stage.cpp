/*
 * Sorts the records of the live renderers into scenery blocks and a loose list, which `Update`
 * builds afresh. `Observe` compares a renderer with what its record last held and, on a change,
 * pulls it out of its block and restarts its count of unchanged draws. `SettleWhatIsReady` moves
 * records that have held still long enough into blocks through `Settle`. Changed blocks are merged
 * last, once all leaving and joining is done.
 */
#include "platform/render/pipeline/Stage.h"

#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Branwick {
namespace {

constexpr float BlockSide = 16;
// Shared by all stages and raised before use, so no two changes get the same revision and 0 is
// never given out.
std::uint64_t lastRevision = 0;
constexpr int DrawsToSettle = 40;
constexpr int DrawsToSettleWhenRestless = 900;
/// This many new triangles at once are a level being built, not something that will move.
constexpr int TrianglesOfALandslide = 12000;

// Water is blended whatever its material says, which also keeps it from casting shadows and from
// becoming scenery.
Blending BlendOf(const Material& material) {
    return material.Shade == Shading::Water ? Blending::Alpha : material.Blend.V();
}

bool CastsShadows(const MeshRenderer& renderer, const Material& material) {
    return renderer.CastsShadows && BlendOf(material) == Blending::Opaque && !material.AlwaysOnTop &&
           material.Shade != Shading::Laid;
}

Surface SurfaceOf(const MeshRenderer& renderer, const Material& material) {
    return {material.Shade,
            BlendOf(material),
            material.DoubleSided,
            material.AlwaysOnTop,
            CastsShadows(renderer, material),
            material.MainTexture};
}

/// The same as comparing with `SurfaceOf`, without copying the texture's handle, which every renderer would pay for
/// in every frame.
bool HasSurface(const Surface& look, const MeshRenderer& renderer, const Material& material) {
    // Has to test the same fields that `SurfaceOf` fills: one missed here would let a record keep
    // an old look.
    return look.Shade == material.Shade && look.Blend == BlendOf(material) &&
           look.DoubleSided == material.DoubleSided && look.AlwaysOnTop == material.AlwaysOnTop &&
           look.CastsShadows == CastsShadows(renderer, material) && look.MainTexture == material.MainTexture.V();
}

/// A piece with a negative start is shown at once.
float TimeWhenLaid(const Mesh& mesh) {
    float latest = 0;
    for (const Vec4& uv : mesh.Uvs[1])
        if (uv.y >= 0)
            latest = std::max(latest, uv.x + uv.y + LayingTime);
    return latest;
}

// A mesh still being laid stays loose until its last piece is down.
bool CanBeScenery(const DrawRecord& record) {
    return record.Look.Blend == Blending::Opaque && !record.Look.AlwaysOnTop && !record.Transient &&
           record.LaidAt <= Clock::TimeSinceSceneLoad();
}

}  // namespace

void Stage::Update(const Camera& camera, bool settleAll) {
    _loose.clear();
    // Materials are shared and seldom edited, so an edit of any has every renderer looked at again.
    const std::uint64_t materialEdits = Material::Edits();
    const bool materialsEdited = std::exchange(_materialEdits, materialEdits) != materialEdits;
    for (MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (renderer->_drawsOwnMesh)
            renderer->BeforeDraw(camera);
        DrawRecord& record = renderer->_record;
        if (renderer->_marked || materialsEdited)
            Observe(*renderer);
        else if (record.Block)
            // How long a member of the scenery has stood unchanged is never asked: it leaves only through a change,
            // which starts the count afresh.
            continue;
        else
            record.DrawsUnchanged = std::min(record.DrawsUnchanged + 1, DrawsToSettleWhenRestless);
        if (!record.Drawable || record.Block)
            continue;
        // These skip the wait for unchanged draws, but not the conditions that all scenery has to
        // meet.
        if (renderer->AlwaysScenery && CanBeScenery(record))
            Settle(record);
        else
            _loose.push_back({&record, record.Order});
    }
    SettleWhatIsReady(settleAll);

    // A block emptied by `Observe` may have gained a member while settling, so it is dropped only
    // now. It has to go before the merging, which reads the first member.
    _blocks.remove_if([](const SceneryBlock& block) { return block.Members.empty(); });
    for (SceneryBlock& block : _blocks)
        block.MergeIfChanged();
}

void Stage::Observe(MeshRenderer& renderer) {
    DrawRecord& record = renderer._record;
    const SceneObject& object = renderer.Object();
    const Material& material = *renderer._material;
    const Mesh* mesh = renderer._mesh.get();
    const Color tint = renderer.Tint.V() * material.Tint;
    const Texture* texture = material.MainTexture.V().get();
    const unsigned textureVersion = texture ? texture->Version() : 0;
    renderer._marked = false;
    record.Order = material.Order;

    // Being put where it already is does not count as a move.
    const std::uint32_t revision = object.TransformRevision();
    // The revision is stored even if the matrices prove equal, so they are compared only once for
    // each new revision.
    const bool moved =
        std::exchange(record.TransformRevision, revision) != revision && record.Place.ToWorld != renderer.MeshToWorld();
    const bool reshaped =
        !record.Seen || record.Shape.get() != mesh || (mesh && record.ShapeVersion != mesh->Version());
    if (!moved && !reshaped && record.Place.Tint == tint && record.Place.UvOffset == material.UvOffset.V() &&
        HasSurface(record.Look, renderer, material) && record.TextureVersion == textureVersion &&
        record.Layer == object.Layer() && record.Transient == renderer.Transient) {
        // A renderer marked without a real change keeps its count, and its block if it has one.
        record.DrawsUnchanged = std::min(record.DrawsUnchanged + 1, DrawsToSettleWhenRestless);
        return;
    }

    // The block is merged anew without this record, which `Update` then puts among the loose ones
    // if it can be drawn.
    if (record.Block)
        record.Block->Remove(record);
    // The first sighting is no move. Once set, the flag outlasts later changes, and the record has
    // to wait for the longer count.
    record.Restless |= record.Seen && moved;
    record.Revision = ++lastRevision;
    // A new record starts at 1 and so counts as calm at once, which lets a freshly built level
    // settle in the same update. A changed one starts at 0 and is not calm until a later update
    // finds it unchanged.
    record.DrawsUnchanged = record.Seen ? 0 : 1;
    record.Seen = true;
    record.Shape = renderer._mesh;
    record.ShapeVersion = mesh ? mesh->Version() : 0;
    record.TextureVersion = textureVersion;
    record.Layer = object.Layer();
    record.Transient = renderer.Transient;
    record.Look = SurfaceOf(renderer, material);
    record.Place = {mesh, renderer.MeshToWorld(), tint, material.UvOffset};
    record.Box = renderer.WorldBounds();
    // A box that is not finite would give `Settle` no usable origin.
    record.Drawable =
        mesh && !mesh->Indices.empty() && mesh->IsSound() && std::isfinite(glm::length(record.Box.Size()));
    record.LaidAt = record.Drawable && material.Shade == Shading::Laid ? TimeWhenLaid(*mesh) : 0;
    renderer._meshWatch.Watch(mesh ? &mesh->Changes() : nullptr);
    renderer._textureWatch.Watch(texture ? &texture->Changes() : nullptr);
}

void Stage::SettleWhatIsReady(bool settleAll) {
    const auto isCalm = [](const DrawRecord& record) { return !record.Restless && record.DrawsUnchanged > 0; };
    int calmTriangles = 0;
    for (const Loose& loose : _loose)
        if (isCalm(*loose.Record) && CanBeScenery(*loose.Record))
            calmTriangles += loose.Record->Shape->TriangleCount();

    // Otherwise the patient ones join together, now and then, to share one redraw.
    const bool landslide = _blocks.empty() || calmTriangles >= TrianglesOfALandslide;
    // Without a landslide or `settleAll`, 39 calls return here and the 40th since the last
    // settling goes on.
    if (++_drawsSinceSettling < DrawsToSettle && !landslide && !settleAll)
        return;
    _drawsSinceSettling = 0;

    std::erase_if(_loose, [&](const Loose& loose) {
        DrawRecord& record = *loose.Record;
        // 40 unchanged draws will do for a record that never moved, 900 for one that did. The
        // counts stop at 900, as nothing asks for more.
        const bool patient = record.DrawsUnchanged >= (record.Restless ? DrawsToSettleWhenRestless : DrawsToSettle);
        if (CanBeScenery(record) && (settleAll || patient || (landslide && isCalm(record))))
            Settle(record);
        // A settled record leaves the loose list, or it would be held both there and in its block.
        return record.Block != nullptr;
    });
}

void Stage::Settle(DrawRecord& record) {
    // Blocks are cubes of 16, shifted down by half in height so that ground near 0 is not split:
    // middles from -8 up to 8 in y share the origin 0, while in x and z those from 0 up to 16 do.
    const Vec3 origin = glm::floor(record.Box.Center() / BlockSide + Vec3(0, 0.5f, 0)) * BlockSide;
    // Origins can be compared exactly, since all come from the same rounding to multiples of 16.
    auto block = std::ranges::find_if(_blocks, [&](const SceneryBlock& candidate) {
        return candidate.Merged.Origin == origin && candidate.Layer == record.Layer &&
               candidate.Merged.Look == record.Look;
    });
    if (block == _blocks.end()) {
        // Blocks of one look stay together, so the device changes its state less often.
        const auto alike = std::ranges::find(
            _blocks, record.Look, [](const SceneryBlock& other) -> const Surface& { return other.Merged.Look; });
        // Goes in before the first block of the same look, or at the end if there is none. The
        // other blocks stay where they are in memory, which the `Block` pointers of their records
        // rely on.
        block = _blocks.emplace(alike);
        block->Layer = record.Layer;
        block->Merged.Restart(record.Look, origin);
    }
    block->Add(record);
}

}  // namespace Branwick
