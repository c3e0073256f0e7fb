// Renders pictures of level objects: the palette's thumbnails, and the picture of a user-made object.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline LevelEditor::LevelEditorPreviewGenerator {

/// By template id, until the editor is left.
inline std::map<std::string, TextureRef> Previews;

/// Where the camera stands for a picture of the object. A box round the object also sets the angle of view and the
/// near plane; without one the camera keeps its own.
struct PreviewView {
    Vec3 Position, Target;
    std::optional<float> FieldOfView, Near;
    float Far = 0;
};
PreviewView ViewOf(const SceneObject& instance);

/// Makes the missing thumbnails, three in a frame. Between frames the scene is as it was.
Routine GeneratePreviews(std::vector<std::string> templateIds);

/// Of the object where it stands.
Bitmap CreateWorkshopItemPreview(SceneObject& object);

}
