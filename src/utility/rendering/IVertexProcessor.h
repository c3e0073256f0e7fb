#pragma once

namespace Branwick {
class Mesh;
class SceneObject;
}

namespace Branwick::inline Keel {

/// Edits one part's share of a combined mesh, right after it has been appended.
class IVertexProcessor {
public:
    virtual ~IVertexProcessor() = default;

    /// The triangle range counts indices, three to a triangle.
    virtual void ProcessVertices(SceneObject& observableObject, Mesh& combined, int vertexIndex, int vertexCount,
                                 int triangleIndex, int triangleCount) = 0;
};

}  // namespace Branwick::inline Keel
