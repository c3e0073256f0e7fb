/*
 * Lays one quad per stretch directly in world space, and keeps the points, width, joining and eye
 * position it used to tell when the mesh must be made again.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Camera.h"

namespace Branwick {

LineRenderer::LineRenderer()
    : MeshRenderer(
          nullptr,
          MakeMaterial({.Name = "Line", .Shade = Shading::Unlit, .Blend = Blending::Alpha, .DoubleSided = true})) {
    _inWorldSpace = true;
}

void LineRenderer::BeforeDraw(const Camera& camera) {
    Made made{Points, Width, Closed, camera.Object().Position()};
    if (_made == made && SharedMesh())
        return;
    _made = std::move(made);
    Mesh& mesh = EnsureMesh();
    mesh.Clear();
    // Four points give three quads when open and four when closed, the last one wrapping round to
    // the first point.
    for (std::size_t i = 0; i + (Closed ? 0 : 1) < Points.size(); ++i) {
        const Vec3& from = Points[i];
        const Vec3& to = Points[(i + 1) % Points.size()];
        // Each stretch overshoots by half the width, which fills the corners.
        const Vec3 along = Normalized(to - from) * (Width / 2);
        // At right angles to both the stretch and the line of sight, so the quad's front faces the
        // eye.
        const Vec3 across = Normalized(glm::cross(to - from, camera.Object().Position() - from)) * (Width / 2);
        mesh.AddQuad(from - along - across, from - along + across, to + along + across, to + along - across, {});
    }
}

}  // namespace Branwick
