/*
 * Before each draw, hands the current texture to the material and rebuilds a single quad, but only
 * when the texture rectangle, its size in pixels or the turn differs from what the last mesh was
 * made from.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Camera.h"

namespace Branwick {

SpriteRenderer::SpriteRenderer(TextureRegion picture)
    : MeshRenderer(
          nullptr,
          MakeMaterial({.Name = "Sprite", .Shade = Shading::Unlit, .Blend = Blending::Alpha, .DoubleSided = true})),
      Picture(std::move(picture)) {}

void SpriteRenderer::BeforeDraw(const Camera& camera) {
    SharedMaterial()->MainTexture = Picture.Source;
    const Rect& uv = Picture.Uv;
    const Vec2 pixels =
        Picture.Source ? glm::abs(uv.Size()) * Vec2(Picture.Source->Width(), Picture.Source->Height()) : Vec2(0);
    // Undoes the object's own rotation first, so that the world transform leaves the quad with the
    // camera's.
    const Quat turn = FacesCamera ? glm::conjugate(Object().Rotation()) * camera.Object().Rotation() : Quat(1, 0, 0, 0);
    const Made made{uv, pixels, turn};
    if (_made == made && SharedMesh())
        return;
    _made = made;

    Mesh& mesh = EnsureMesh();
    mesh.Clear();
    if (pixels.y <= 0)
        return;

    // The width follows the region's aspect: 200 by 100 pixels give half sides of 1 and 0.5.
    const Vec3 right = turn * Axis::Right * (0.5f * pixels.x / pixels.y);
    const Vec3 up = turn * Axis::Up * 0.5f;
    mesh.AddQuad(-right - up, -right + up, right + up, right - up, {});
    mesh.Uvs[0] = {{uv.Min, 0, 0}, {uv.Min.x, uv.Max.y, 0, 0}, {uv.Max, 0, 0}, {uv.Max.x, uv.Min.y, 0, 0}};
}

}  // namespace Branwick
