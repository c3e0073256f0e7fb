// Round patches that fade towards their rim, from which glows and mist are made.
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace Branwick::inline Client::SoftDisc {

/// White, and ever clearer away from the middle.
const TextureRef& Picture();
/// Appends a level square that shows the whole picture.
void Add(Mesh& mesh, const Vec3& centre, float size, Color color);

}
