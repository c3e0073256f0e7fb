// Draws the templates' models side by side, as the game's camera sees them, and lists them row by row.
//
//     model_sheet sheet.png [tile pixels] [groups, ids or models...]
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/Window.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick {
namespace {

constexpr int DefaultTile = 160;
// Pictures are taken at this multiple of the tile size and scaled down, which smooths the edges.
constexpr int Oversampling = 2;
constexpr Color Grass = Color::Hex(0x9cc46a);
constexpr Vec3 ViewEuler{50, -45, 0};
/// Objects are placed with their front towards the south unless the author turns them.
constexpr Vec3 ObjectEuler{0, 180, 0};

// One tile of the sheet. Group and Id are what the command line can match; Model is what gets
// baked.
struct Entry {
    std::string Group;
    std::string Id;
    std::string Model;
};

std::vector<Entry> AllEntries(const GamePrefabs& prefabs) {
    std::vector<Entry> entries;
    for (const EngineTemplate& engine : prefabs.EngineObjects)
        entries.push_back({"Engines", engine.PrefabId, engine.Model});
    for (const VagonTemplate& vagon : prefabs.VagonObjects)
        entries.push_back({"Wagons", vagon.PrefabId, vagon.Model});
    for (const LevelObjectGroup& group : prefabs.GrouppedLevelObjects)
        for (const LevelObjectTemplate* object : group.LevelObjects)
            if (!object->Model.empty())
                entries.push_back({group.Name, object->PrefabId, object->Model});
    return entries;
}

// The result follows the order of the names, and a name given twice yields its tiles twice. A name
// that matches no group or id is taken for a model's own name. Without names, all entries are
// returned.
std::vector<Entry> Choose(const std::vector<Entry>& all, const std::vector<std::string>& names) {
    std::vector<Entry> chosen;
    for (const std::string& name : names) {
        const size_t before = chosen.size();
        std::ranges::copy_if(all, std::back_inserter(chosen),
                             [&](const Entry& e) { return e.Group == name || e.Id == name; });
        if (chosen.size() == before)
            chosen.push_back({"", name, name});
    }
    return names.empty() ? all : chosen;
}

// Builds a small scene around one model, takes its picture and shuts the runtime down again, so
// each call sets up its own stage, ground and camera.
Bitmap Photograph(const BakedModel& model, int side) {
    constexpr float DeepestShown = -1;
    Bounds bounds = model.RestBounds();
    // Parts deeper than one unit below the ground are left out of the framing, as they would only
    // make the visible model smaller.
    bounds.Min.y = std::max(bounds.Min.y, DeepestShown);
    const float extent = glm::length(bounds.Size());

    SceneObject& stage = SceneObject::Create("Stage");
    const auto ground = std::make_shared<Mesh>();
    // The slab is one unit thick, so its top lies half a unit above the centre. A model reaching
    // down to -0.4 gets its ground at 0; one reaching to -3 has been cut to -1 and gets it at -1,
    // which leaves the first unit below zero in view.
    ground->AddBox({0, (bounds.Min.y > DeepestShown ? 0 : DeepestShown) - 0.5f, 0}, {extent * 6, 1, extent * 6}, Grass);
    stage.Add<MeshRenderer>(ground).AlwaysScenery = true;

    SceneObject& subject = stage.CreateChild("Subject");
    subject.SetEuler(ObjectEuler);
    model.BuildOn(subject);
    // This has to follow BuildOn, which puts the renderers there.
    for (MeshRenderer* renderer : subject.FindAllInChildren<MeshRenderer>())
        renderer->AlwaysScenery = true;

    SceneObject& eye = stage.CreateChild("Eye");
    eye.SetEuler(ViewEuler);
    // The eye backs away along its own view, so it must be turned first. With 30 degrees of view,
    // 1.85 extents away shows 2 * 1.85 * tan(15°), or about 0.99 extents, at the model's centre.
    // Large and small models therefore fill their tiles alike, and tiles do not compare sizes.
    eye.SetPosition(subject.ToWorld(bounds.Center()) - eye.Forward() * (extent * 1.85f + 0.2f));
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = 30;

    Runtime::StepFrame(0.05f);
    const Bitmap picture = Graphics::Capture(camera, side * Oversampling, side * Oversampling);
    Runtime::Shutdown();
    return picture.Scaled(side, side);
}

void DrawSheet(const std::string& path, int tile, const std::vector<std::string>& names) {
    // Declared first, so that it is destroyed last, after the prefabs and the sheet.
    const Window window("Models", Window::Kind::Offscreen);
    const GamePrefabs prefabs(Folders::Assets());
    const std::vector<Entry> entries = Choose(AllEntries(prefabs), names);

    const int count = static_cast<int>(entries.size());
    // Makes the sheet somewhat wider than high: 10 entries give the root of 13, rounded up to 4
    // columns, and 3 rows.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(count) * 1.3f));
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(columns * tile, rows * tile, Grass);
    for (int i = 0; const Entry& entry : entries) {
        const ModelRef model = prefabs.Models.Bake(entry.Model);
        // With 4 columns and 3 rows, entry 5 goes to column 1 and to the vertical offset (3 - 1 -
        // 1) * tile; the offset shrinks from the first row to the last.
        sheet.Paste(Photograph(*model, tile), i % columns * tile, (rows - 1 - i / columns) * tile);
        // Counted up before printing, so that the line breaks after the last entry of a row and
        // the list has the same rows as the sheet.
        ++i;
        fmt::print("{} ({}){}", entry.Id, model->TriangleCount(), i % columns == 0 || i == count ? "\n" : "  ");
    }
    Files::Write(path, sheet.EncodePng());
}

}
}

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<int> tile = arguments.size() > 1 ? Branwick::ParseInt(arguments[1]) : Branwick::DefaultTile;
    // The order matters: the tile is only dereferenced once it is known to hold a number. Names
    // can only follow a tile size, since the second argument is always read as one.
    if (arguments.empty() || !tile || *tile < 16 || *tile > 1024) {
        fmt::print(stderr, "Usage: model_sheet sheet.png [tile pixels, 16 to 1024] [groups, ids or models...]\n");
        return 2;
    }
    try {
        // With the sheet's path alone, the minimum is 1 and the range of names is empty, which
        // selects all entries.
        Branwick::DrawSheet(arguments[0], *tile, {arguments.begin() + std::min(argc - 1, 2), arguments.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
