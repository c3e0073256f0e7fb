#pragma once

#include "platform/render/pipeline/Batch.h"

#include <memory>
#include <unordered_map>

namespace Branwick {

/// The meshes of movers as the device keeps them, each in its own space: made once, and again only when the mesh
/// changes, however often its movers move.
class KeptMeshes {
public:
    /// The copy of `mesh` for a mover placed by `toWorld`. It stays where it is until `Prune`.
    const Batch& For(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld, const Vec2& uvOffset);
    /// Lets go of the copies of meshes that are gone.
    void Prune();

private:
    struct Key {
        const Mesh* Shape;
        /// A mirroring transform turns the triangles inside out unless their corners are swapped.
        bool Mirrored;
        Vec2 UvOffset;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Kept {
        std::weak_ptr<const Mesh> Source;
        unsigned Version = 0;
        Batch Copy;
    };

    std::unordered_map<Key, Kept, KeyHash> _kept;
};

}  // namespace Branwick
