/*
 * Builds the templates that track is shown with and enters them in the registry. A template pairs
 * a name with a closure that adds components to the object it is given. Meshes are created while
 * the templates are being built and captured by those closures, so objects from one template start
 * out with the same mesh, and TerrainAlignedMesh bends a copy of its own.
 */
#include "scene/rails/RailsTemplates.h"

#include "platform/render/MeshRenderer.h"
#include "scene/rails/ArrowObject.h"
#include "scene/rails/CellHighlights.h"
#include "scene/rails/RailsObject.h"
#include "scene/rails/RailsPair.h"
#include "scene/rails/RailsReplica.h"
#include "scene/rails/TrackLooks.h"
#include "scene/rails/TrackMeshes.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client {
namespace {

TemplateRef Template(std::string name, ObjectTemplate::Builder builder) {
    return std::make_shared<ObjectTemplate>(std::move(name), std::move(builder));
}

void AddRing(SceneObject& object) {
    object.Add<MeshRenderer>(TrackMeshes::Ring(),
                             MakeMaterial({.Shade = Shading::Unlit, .Blend = Blending::Alpha, .AlwaysOnTop = true}));
}

TemplateRef RailsTemplate(const MeshRef& mesh) {
    return Template("Rails", [mesh](SceneObject& object) {
        // TerrainAlignedMesh looks up the renderer on its own object and takes the flat model from
        // it, so the two belong together.
        object.Add<MeshRenderer>(mesh, TrackLooks::TrackMaterial());
        object.Add<TerrainAlignedMesh>();
        object.Add<RailsObject>();
    });
}

TemplateRef ArrowTemplate(const MeshRef& mesh) {
    return Template("Arrow", [mesh](SceneObject& object) {
        object.Add<MeshRenderer>(mesh, TrackLooks::ArrowMaterial());
        object.Add<TerrainAlignedMesh>();
        SceneObject& selection = object.CreateChild("GamepadSelection", false);
        // The ring is modelled in the world's axes, but its parent's model needs a pitch of -90 to
        // stand upright. The child's pitch of +90 cancels that, and the ring lies level again.
        selection.SetLocalEuler({-TrackMeshes::UprightPitch, 0, 0});
        AddRing(selection);
        object.Add<ArrowObject>(selection);
    });
}

TemplateRef PairTemplate(bool wired) {
    const auto kit = std::make_shared<RailsKit>();
    // The index doubles as the TrackShape, so slot 0 is Straight and slot 3 is TurnRight. The four
    // arrays are filled side by side and have to keep the enum's order.
    for (std::size_t i = 0; i < kit->Rails.size(); ++i) {
        const auto shape = static_cast<TrackShape>(i);
        kit->Rails[i] = RailsTemplate(TrackMeshes::Rails(shape, wired, false));
        kit->AltRails[i] = RailsTemplate(TrackMeshes::Rails(shape, wired, true));
        kit->Arrows[i] = ArrowTemplate(TrackMeshes::Arrow(shape, false));
        kit->BackArrows[i] = ArrowTemplate(TrackMeshes::Arrow(shape, true));
    }
    // The closure holds the kit by shared pointer, so pairs from one template share a single kit;
    // wired and unwired pairs have separate ones.
    return Template("RailsPair", [kit](SceneObject& object) { object.Add<RailsPair>(kit); });
}

}  // namespace

void AddRailsTemplates(GamePrefabs& prefabs) {
    prefabs.Replicas.Rails = Template("RailsReplica", [](SceneObject& object) { object.Add<RailsReplica>(); });
    prefabs.RailsPair = PairTemplate(false);
    prefabs.RailsPairWired = PairTemplate(true);
    prefabs.RailsMarker = Template("RailsMarker", AddRing);
    prefabs.CellHighlightsPlanesMesh = Template("CellHighlights", [](SceneObject& object) {
        // The renderer starts without a mesh.
        object.Add<MeshRenderer>(nullptr, CellHighlights::TileMaterial());
        object.Add<PlanesMesh>();
    });
}

}  // namespace Branwick::inline Client
