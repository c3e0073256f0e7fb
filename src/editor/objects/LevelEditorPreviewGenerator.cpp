/*
 * Photographs level objects with a temporary camera and lamp that exist only while a picture is
 * taken. For the palette, GeneratePreviews makes a short-lived copy of each template far from the
 * level and stores the resulting texture in Previews; templates already there are passed over. The
 * picture of a user-made object goes through the same Studio, but uses the object itself and
 * returns the bitmap. ViewOf derives the camera's place from the object's box or, failing that,
 * its footprint.
 */
#include "editor/objects/LevelEditorPreviewGenerator.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/casts/BoxCollider.h"
#include "scene/Layers.h"
#include "scene/level/Game.h"
#include "scene/objects/LevelObject.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline LevelEditor::LevelEditorPreviewGenerator {
namespace {

constexpr int ThumbnailSide = 128;
constexpr int ThumbnailsPerFrame = 3;
constexpr int ItemWidth = 896, ItemHeight = 504;
/// Where a template stands while its thumbnail is taken, well away from any level.
constexpr Vec3 FarFromTheLevel{10000};
/// From the object to the camera, in multiples of the object's size.
constexpr Vec3 Viewpoint{0.5f, 1.5f, 1};
/// Without a box the camera looks past the object by this much, in the same multiples.
constexpr Vec3 LookPast{0.5f, 0.5f, 1};
/// Until a box sets its own.
constexpr float StudioNear = 0.001f;
constexpr float BoxNear = 0.1f;

const ResetOnShutdown reset{[] { Previews.clear(); }};

/// A camera and a light of its own, which outshines the level's sun for as long as this exists.
class Studio {
public:
    Studio() {
        // The camera draws only when Graphics::Capture is handed it, and its mask limits it to the
        // Preview layer.
        _camera.SetEnabled(false);
        _camera.Background = Color::Hex(0x494d51);
        _camera.Layers = MaskOf(Layers::Preview);
        _camera.Near = StudioNear;

        SceneObject& lamp = _root.CreateChild("Light");
        lamp.LookAt(Vec3(-1));
        Light& light = lamp.Add<Light>();
        light.SunColor = Color::Hex(0xfff4d6) * 0.8f;
        light.Intensity = 1.25f;
        light.CastsShadows = false;
    }
    ~Studio() {
        // Deactivating first puts the lamp out here, whether or not Destroy takes effect at once.
        _root.SetActive(false);
        _root.Destroy();
    }

    Bitmap CreatePreview(SceneObject& instance, int width, int height) {
        const PreviewView view = ViewOf(instance);
        _camera.Object().SetPosition(view.Position);
        _camera.Object().LookAt(view.Target);
        // An empty optional leaves the camera's own value, which is the case for objects without a
        // box.
        if (view.FieldOfView)
            _camera.FieldOfView = *view.FieldOfView;
        if (view.Near)
            _camera.Near = *view.Near;
        _camera.Far = view.Far;

        const int layer = instance.Layer();
        instance.SetLayerOfTree(Layers::Preview);
        Bitmap picture = Graphics::Capture(_camera, width, height);
        instance.SetLayerOfTree(layer);
        return picture;
    }

private:
    SceneObject& _root = SceneObject::Create("PreviewStudio");
    Camera& _camera = _root.CreateChild("Camera").Add<Camera>();
};

TextureRef Thumbnail(const LevelObjectTemplate& source) {
    // Created inactive so that it is already at its far position when it is activated.
    SceneObject& instance = source.Object->InstantiateInactive();
    instance.Destroy();
    instance.SetPosition(FarFromTheLevel);
    instance.SetActive(true);
    // The Studio is a temporary, so its lamp is gone again by the end of this statement.
    Bitmap picture = Studio().CreatePreview(instance, ThumbnailSide, ThumbnailSide);
    instance.SetActive(false);
    return MakeTexture(std::move(picture), TextureFilter::Mipmapped);
}

}

PreviewView ViewOf(const SceneObject& instance) {
    const Vec3 origin = instance.Position();
    if (const auto* box = instance.Find<BoxCollider>()) {
        const Vec3 size = box->Size;
        const float reach = glm::length(size);
        const float largest = std::max({size.x, size.y, size.z});
        // For a box of 2 by 2 by 1 the reach is 3: the camera stands at (1.5, 4.5, 3) from the
        // origin, the angle is 2 * atan(1 / 3), about 37 degrees, and the far plane lies at 12.
        return {.Position = origin + Viewpoint * reach,
                .Target = origin,
                .FieldOfView = glm::degrees(2 * std::atan(largest * 0.5f / reach)),
                .Near = BoxNear,
                .Far = 4 * reach};
    }
    const auto* object = instance.Find<LevelObject>();
    const float reach =
        object ? static_cast<float>(std::max(object->Parameters().Width, object->Parameters().Height)) : 1;
    return {.Position = origin + Viewpoint * reach, .Target = origin - LookPast * reach, .Far = 4 * reach};
}

// Takes the ids by value because the routine outlives the call, suspended between frames.
Routine GeneratePreviews(std::vector<std::string> templateIds) {
    int made = 0;
    for (const std::string& id : templateIds) {
        const LevelObjectTemplate* source = Game::Prefabs().FindLevelObject(id);
        if (!source || Previews.contains(id))
            continue;
        Previews[id] = Thumbnail(*source);
        // Counts only thumbnails really made, so known or missing templates cost no frame. Seven
        // new ones pause after the third and the sixth.
        if (++made % ThumbnailsPerFrame == 0)
            co_await NextFrame();
    }
}

Bitmap CreateWorkshopItemPreview(SceneObject& object) {
    return Studio().CreatePreview(object, ItemWidth, ItemHeight);
}

}
