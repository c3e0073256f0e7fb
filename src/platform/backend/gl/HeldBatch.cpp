#include "platform/backend/gl/HeldBatch.h"

#include "platform/render/pipeline/Batch.h"
#include "platform/render/pipeline/SunOrder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Branwick {
namespace {

using Attribute = GlGeometry::Attribute;
constexpr std::array BatchAttributes = {Attribute{0, 3, GL_FLOAT, offsetof(BatchVertex, Position)},
                                        Attribute{1, 4, GL_BYTE, offsetof(BatchVertex, Normal)},
                                        Attribute{2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Color)},
                                        Attribute{3, 4, GL_FLOAT, offsetof(BatchVertex, Uv)}};
constexpr std::array PlaceAttributes = {Attribute{0, 3, GL_FLOAT, 0}};

struct GlBatch : DeviceResource {
    GlGeometry Geometry{BatchAttributes, sizeof(BatchVertex)};
    /// The same triangles with nothing but their corners' places, each place once, for the shadow maps: the device
    /// then works out a place once for all the corners there rather than once for each. Made when first asked for.
    std::optional<GlGeometry> Places;
    /// The same triangles with each corner that is the same to the bit as another sent once, for a mesh drawn many
    /// times over: the device then shades it once for all the triangles that share it. Made when first asked for.
    std::optional<GlGeometry> Shared;
    std::uint64_t Stamp = 0;
    /// Known once asked for, until the batch changes.
    std::optional<bool> Faceted;
    std::optional<Bounds> Box;
    /// The triangles sorted by their sunlight under the scenery's shadow map with that key, for look-ups of that
    /// reach, and drawn in that order over the same vertices.
    std::optional<SunOrder> Sunlit;
    std::uint64_t SunlitKey = 0;
    float SunlitReach = 0;
    std::optional<GlGeometry> SunOrdered;
};

/// Whether the corners of every triangle share their normal and colour, and on the ground their tile too, so that
/// their light and colour are the same all over it.
bool AreFacesEven(const Batch& batch) {
    if (batch.Look.Shade != Shading::Lit && batch.Look.Shade != Shading::Ground)
        return false;
    const bool tiled = batch.Look.Shade == Shading::Ground;
    const auto alike = [&](const BatchVertex& a, const BatchVertex& b) {
        return a.Normal == b.Normal && a.Color == b.Color && (!tiled || (a.Uv.x == b.Uv.x && a.Uv.y == b.Uv.y));
    };
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
        const BatchVertex& first = batch.Vertices[batch.Indices[i]];
        if (!alike(first, batch.Vertices[batch.Indices[i + 1]]) || !alike(first, batch.Vertices[batch.Indices[i + 2]]))
            return false;
    }
    return true;
}

/// What the device keeps of the batch, sent anew if it changed.
GlBatch& Held(const Batch& batch) {
    auto* held = static_cast<GlBatch*>(batch.Slot.get());
    if (!held || held->Geometry.IsStale()) {
        batch.Slot = std::make_unique<GlBatch>();
        held = static_cast<GlBatch*>(batch.Slot.get());
    }
    if (held->Stamp != batch.Stamp) {
        held->Geometry.Upload(std::as_bytes(std::span(batch.Vertices)), std::as_bytes(std::span(batch.Indices)));
        held->Stamp = batch.Stamp;
        held->Places.reset();
        held->Shared.reset();
        held->Faceted.reset();
        held->Box.reset();
        held->Sunlit.reset();
        held->SunOrdered.reset();
    }
    return *held;
}

/// The batch's triangles over `Corner`s made of its vertices, each distinct one listed once, in the order first used.
template <class Corner>
void SendOnce(const Batch& batch, Corner (*cornerOf)(const BatchVertex&), std::optional<GlGeometry>& geometry,
              std::span<const Attribute> attributes) {
    std::map<std::array<std::byte, sizeof(Corner)>, std::uint32_t> numbers;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    indices.reserve(batch.Indices.size());
    for (const std::uint32_t index : batch.Indices) {
        const Corner corner = cornerOf(batch.Vertices[index]);
        std::array<std::byte, sizeof(Corner)> bytes;
        std::memcpy(bytes.data(), &corner, sizeof(Corner));
        const auto [known, added] = numbers.try_emplace(bytes, static_cast<std::uint32_t>(corners.size()));
        if (added)
            corners.push_back(corner);
        indices.push_back(known->second);
    }
    geometry.emplace(attributes, sizeof(Corner));
    geometry->Upload(std::as_bytes(std::span(corners)), std::as_bytes(std::span(indices)));
}

}  // namespace

const GlGeometry& GeometryOf(const Batch& batch) {
    return Held(batch).Geometry;
}

const GlGeometry& SharedGeometryOf(const Batch& batch) {
    GlBatch& held = Held(batch);
    if (!held.Shared)
        SendOnce<BatchVertex>(
            batch, [](const BatchVertex& vertex) { return vertex; }, held.Shared, BatchAttributes);
    return *held.Shared;
}

const GlGeometry& PlacesOf(const Batch& batch) {
    GlBatch& held = Held(batch);
    // Places that are the same to the bit give the same corners on the map.
    if (!held.Places)
        SendOnce<Vec3>(
            batch, [](const BatchVertex& vertex) { return vertex.Position; }, held.Places, PlaceAttributes);
    return *held.Places;
}

bool IsFaceted(const Batch& batch) {
    GlBatch& held = Held(batch);
    if (!held.Faceted)
        held.Faceted = AreFacesEven(batch);
    return *held.Faceted;
}

const Bounds& BoxOf(const Batch& batch) {
    GlBatch& held = Held(batch);
    if (!held.Box) {
        Bounds box{Vec3(0), Vec3(0)};
        for (std::size_t i = 0; i < batch.Vertices.size(); ++i)
            i == 0 ? void(box = {batch.Vertices[0].Position, batch.Vertices[0].Position})
                   : box.Include(batch.Vertices[i].Position);
        held.Box = box;
    }
    return *held.Box;
}

const SunOrder* SunOrderOf(const Batch& batch, std::uint64_t shadowKey, float reach) {
    const GlBatch& held = Held(batch);
    return held.Sunlit && held.SunlitKey == shadowKey && held.SunlitReach == reach ? &*held.Sunlit : nullptr;
}

const SunOrder& SendInSunOrder(const Batch& batch, std::uint64_t shadowKey, const ShadowLookUp& lookUp,
                               const ShadowDepths& depths) {
    GlBatch& held = Held(batch);
    held.Sunlit = SortBySunlight(batch, lookUp, depths);
    held.SunlitKey = shadowKey;
    held.SunlitReach = lookUp.Reach;
    if (!held.SunOrdered)
        held.SunOrdered.emplace(held.Geometry, BatchAttributes, sizeof(BatchVertex));
    held.SunOrdered->UploadIndices(std::as_bytes(std::span(held.Sunlit->Indices)));
    return *held.Sunlit;
}

const GlGeometry& SunOrderedGeometryOf(const Batch& batch) {
    return *Held(batch).SunOrdered;
}

}  // namespace Branwick
