// The commands that put objects and track on the ground.
#include <fmt/format.h>

#include <algorithm>

#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "level_packer/LevelBuilder.h"
#include "platform/core/Strings.h"

namespace Branwick {
namespace {

// Small enough that a scattered object keeps to its own cells.
constexpr float ScatterShift = 0.22f;
// Both limits multiply the command's own scale: scale:2 gives 1.8 to 2.5.
constexpr float SmallestScatterScale = 0.9f;
constexpr float LargestScatterScale = 1.25f;

/// Water and lava flood what lies below them, and would ripple through level ground at their own height.
constexpr float BelowTheShore = 0.35f;

/// Named by where the front, and with it the track, points.
float RotationFacing(const std::string& side, const Line& line) {
    const size_t quarter = std::string_view("NESW").find(side);
    // The place in "NESW" counts quarter turns, so S is 2 and gives 180 degrees. The length is
    // tested because find would also accept "ES", at place 1.
    if (side.size() != 1 || quarter == std::string_view::npos)
        line.Fail("an object faces N, E, S or W");
    return 90.f * static_cast<float>(quarter);
}

std::vector<ResourceType> Resources(const std::string& names, const Line& line) {
    std::vector<ResourceType> resources;
    for (const std::string& name : Split(names, ','))
        resources.push_back(line.As<ResourceType>(name));
    return resources;
}

}

const LevelObjectTemplate& LevelBuilder::TemplateNamed(const std::string& id, const Line& line) const {
    if (const LevelObjectTemplate* prefab = _prefabs.FindLevelObject(id))
        return *prefab;
    line.Fail("there is no such template: " + id);
}

std::string LevelBuilder::NewId(const LevelObjectTemplate& prefab) const {
    // The count grows with each object added, so generated ids differ from one another. Ask for
    // the id before adding the object.
    return fmt::format("{}-{}", prefab.PrefabId, _model->LevelObjectsModel.Objects.Count());
}

// The production and the city are stored under the object's own id, which is how the other methods
// find them. The model owns all three, and the reference returned points into it.
LevelObjectModel& LevelBuilder::AddObject(const LevelObjectTemplate& prefab, const std::string& id, Vector2I cell,
                                          float rotation) {
    LevelObjectsModel& objects = _model->LevelObjectsModel;
    objects.Objects.Add(id, std::make_unique<LevelObjectModel>(id, prefab.PrefabId, cell, Vec3(0), rotation, 1, 0,
                                                               std::nullopt, std::nullopt, prefab.Parameters));
    if (prefab.Production)
        objects.Productions.Add(id, std::make_unique<ProductionModel>(prefab.Production->Parameters));
    if (prefab.City)
        objects.Cities.Add(id, std::make_unique<CityModel>());
    return objects.Objects[id];
}

void LevelBuilder::Place(Line& line) {
    const LevelObjectTemplate& prefab = TemplateNamed(line.Word(), line);
    const std::string id = line.Option("as").value_or(NewId(prefab));
    if (_model->LevelObjectsModel.Objects.Find(id))
        line.Fail("the name is taken: " + id);
    // "turn" wins over "face". The fallback is evaluated either way, so "face" is still taken from
    // the line and checked when both are given.
    const float rotation = line.NumberOption("turn").value_or(RotationFacing(line.Option("face").value_or("S"), line));

    LevelObjectModel& object = AddObject(prefab, id, line.Cell(), rotation);
    Furnish(object, line);
    if (prefab.Production) {
        ProductionModel& production = _model->LevelObjectsModel.Productions[id];
        // The template's resource goes in first, so that "makes" can replace it in the call below.
        production.ProducingResource.SetV(prefab.Production->Parameters.ProducingResource);
        FurnishProduction(production, line);
    }
    if (prefab.City)
        FurnishCity(_model->LevelObjectsModel.Cities[id], line);

    // An object with a level of its own is not settled: it takes no cells, and Finish sets its
    // height.
    if (const auto level = line.NumberOption("level")) {
        const bool floods = prefab.Parameters.RailsRestrictedUderSurface;
        // With level:2 a flooding surface floats at 1.65, while _water below keeps the full 2,
        // against which Scatter compares the ground.
        _floating.push_back({id, floods ? *level - BelowTheShore : *level});
        if (floods)
            for (const int cell :
                 LevelObjectModelUtils::GetAffectedCellIndices(object, prefab.Parameters, _model->TerrainModel))
                _water[cell] = *level;
    } else if (!prefab.Parameters.DoNotBlockDeletionChecked(object)) {
        // Reached only without "level", and only by templates that block deletion; others take no
        // cells, and more can be put on top of them.
        Settle(object, prefab, line);
    }
}

void LevelBuilder::Furnish(LevelObjectModel& object, Line& line) {
    object.Scale.SetV(line.NumberOption("scale").value_or(1));
    object.LinkedObjectsId.SetV(line.IntOption("link").value_or(0));
    // Without the option the object keeps the value it was made with, whereas scale and link fall
    // back to 1 and 0.
    object.SpecialObjectId.SetV(line.IntOption("special").value_or(object.SpecialObjectId.V()));
    object.Metadata.SetV(line.Option("meta"));
    object.ActiveObjectArgs.SetV(line.Option("args"));
    if (const auto shift = line.Option("shift"))
        object.Offset.SetV({line.AsPoint(*shift).x, 0, line.AsPoint(*shift).y});

    const auto fee = line.IntOption("fee");
    const bool permanent = line.Flag("permanent");
    // Tests whether a fee was given, not its amount, so fee:0 also turns the custom settings on.
    // With "permanent" alone the fee is 0.
    object.CustomSettings.SetV(fee || permanent);
    if (object.CustomSettings.V()) {
        object.DestroyFee.SetV(fee.value_or(0));
        object.IsPermanent.SetV(permanent);
    }
}

void LevelBuilder::FurnishProduction(ProductionModel& production, Line& line) {
    production.TimeToProduce.SetV(line.IntOption("time").value_or(production.TimeToProduce.V()));
    production.StoreSize.SetV(line.IntOption("store").value_or(production.StoreSize.V()));
    production.ProducedResources.SetV(line.IntOption("stock").value_or(0));
    // The number is the price of building; giving the option at all is what marks the production
    // as incomplete.
    if (const auto price = line.IntOption("unbuilt")) {
        production.Incomplete.SetV(true);
        production.BuildPrice.SetV(*price);
    }
    if (const auto names = line.Option("makes")) {
        const auto outputs = Resources(*names, line);
        // The first name becomes the main product. The full list is stored only when there are
        // several, so a single name leaves ProducingResources as it was.
        production.ProducingResource.SetV(outputs.front());
        production.CustomResouceProduced.SetV(true);
        if (outputs.size() > 1)
            production.ProducingResources.SetValue(outputs);
    }
    if (const auto names = line.Option("needs"))
        production.RequiredResources.SetValue(Resources(*names, line));
}

void LevelBuilder::FurnishCity(CityModel& city, Line& line) {
    const auto quests = line.Option("wants");
    // Without "wants" the city gets no quests from its line.
    if (!quests)
        return;
    for (const std::string& quest : Split(*quests, ',')) {
        const auto parts = Split(quest, '*');
        if (parts.size() != 2)
            line.Fail("a quest is written Boards*4");
        city.Quests.Add({line.As<ResourceType>(parts[0]), line.AsInt(parts[1])});
    }
}

// Takes the object's cells. A production or a city must be in view, and gets level ground, its exit included.
void LevelBuilder::Settle(const LevelObjectModel& object, const LevelObjectTemplate& prefab, const Line& line) {
    auto cells = LevelObjectModelUtils::GetAffectedCells(object, prefab.Parameters, _model->TerrainModel);
    for (const Vector2I cell : cells)
        if (!_occupied.insert(IndexOf(cell)).second)
            line.Fail("something stands on " + cell.ToString() + " already");
    if (!prefab.Production && !prefab.City)
        return;

    if (prefab.Production)
        cells.push_back(ExitOf(object.Id.V(), line));
    if (cells.empty() || !std::ranges::all_of(cells, [&](Vector2I cell) { return IsInView(cell); }))
        line.Fail("it lies outside the camera's safe area");
    // Reserved rather than occupied: Scatter keeps off the exit, while track may still be laid
    // there.
    _reserved.insert(IndexOf(cells.back()));
    // The lowest corner of that last cell sets the level for the whole site, and the ground around
    // it gives way by one level per cell.
    LevelTo(LevelRange(cells.back()).first, 1, [&](const Vec2& vertex) {
        float nearest = static_cast<float>(Size());
        for (const Vector2I cell : cells) {
            // The distance from the vertex to the cell's square, by the larger of the two axes.
            // For cell 4,4 the vertex 4,4 is at 0, and 7,4 is at 2. The cell's corners thus count
            // as inside and come out level.
            const Vec2 gap = glm::abs(vertex - Vec2(cell.X, cell.Y) - 0.5f) - 0.5f;
            nearest = std::min(nearest, std::max(gap.x, gap.y));
        }
        return nearest;
    });
}

// The production must already be in the model, so its "place" line has to come before the track
// that names it.
Vector2I LevelBuilder::ExitOf(const std::string& productionId, const Line& line) const {
    const auto dispatch = ProductionModelUtils::GetDispatchPosition(*_model, _rules, productionId);
    if (!dispatch)
        line.Fail("there is no such production: " + productionId);
    const int length = ProductionModelUtils::FindParameters(*_model, _rules, productionId)->ExitLength;
    // The dispatch direction points inwards, so its negative leads out. From 5,5 with a step of
    // 0,-1 and a length of 2 the exit is 5,3.
    const Vector2I step = dispatch->InDirection.Negative().Delta();
    return {dispatch->Cell.X + step.X * length, dispatch->Cell.Y + step.Y * length};
}

void LevelBuilder::Scatter(Line& line) {
    std::vector<const LevelObjectTemplate*> kinds;
    for (const std::string& id : Split(line.Word(), ','))
        kinds.push_back(&TemplateNamed(id, line));
    const float density = line.Number();
    const float size = line.NumberOption("scale").value_or(1);

    const auto isFree = [&](Vector2I cell) {
        const int index = TerrainModelUtils::GetCellIndex(_model->TerrainModel, cell);
        // A cell off the terrain has a negative index, which must be ruled out before the lookups.
        // The last test refuses ground whose lowest corner lies under water.
        return index >= 0 && !_occupied.contains(index) && !_reserved.contains(index) &&
               _model->RailsModel.Rails[index].IsEmpty() &&
               !(_water.contains(index) && static_cast<float>(LevelRange(cell).first) < _water[index]);
    };
    for (const Vector2I cell : SelectCells(line)) {
        const LevelObjectTemplate& prefab = *kinds[_random.Range(0, static_cast<int>(kinds.size()))];
        const LevelObjectParameters& parameters = prefab.Parameters;
        std::vector<Vector2I> footprint;
        // The cell is the corner with the smallest coordinates. A width of 2 and a height of 3
        // give six cells, the last at +1,+2.
        for (int i = 0; i < parameters.Width * parameters.Height; ++i)
            footprint.emplace_back(cell.X + i % parameters.Width, cell.Y + i / parameters.Width);
        // The density is the chance for a single cell, not the share of ground covered. It is
        // drawn before the footprint is tested, so a blocked cell uses up the same draws as one
        // that fails the chance.
        if (_random.Value() >= density || !std::ranges::all_of(footprint, isFree))
            continue;

        for (const Vector2I covered : footprint)
            _occupied.insert(IndexOf(covered));
        LevelObjectModel& object =
            AddObject(prefab, NewId(prefab), cell, parameters.FreeRotation ? _random.Range(0.f, 360.f) : 180);
        // Larger or fixed objects keep their exact place and a scale of 1, so the command's
        // "scale" does not reach them.
        if (parameters.FreeRotation && footprint.size() == 1) {
            object.Offset.SetV(
                {_random.Range(-ScatterShift, ScatterShift), 0, _random.Range(-ScatterShift, ScatterShift)});
            object.Scale.SetV(size * _random.Range(SmallestScatterScale, LargestScatterScale));
        }
    }
}

void LevelBuilder::KeepClear(Line& line) {
    // Only Scatter heeds these cells; Place and LayTrack do not look at them.
    for (const Vector2I cell : SelectCells(line))
        _reserved.insert(IndexOf(cell));
}

void LevelBuilder::LayTrack(Line& line) {
    std::vector<Vector2I> path;
    while (line.HasWord()) {
        // A word with a comma is a cell; another word is the id of a production and stands for its
        // exit.
        const Vector2I target = line.HasPoint() ? line.Cell() : ExitOf(line.Word(), line);
        if (path.empty())
            path.push_back(target);
        // Fills in the cells up to the target one step at a time. From 2,2 to 5,4 it goes
        // diagonally to 3,3 and 4,4, then straight to 5,4. A target equal to the last cell adds
        // nothing.
        while (path.back() != target)
            path.push_back(path.back() + (target - path.back()).Clamped());
    }
    if (path.size() < 2)
        line.Fail("track needs two points");

    RailsModel& rails = _model->RailsModel;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2I cell = path[i];
        if (!TerrainModelUtils::IsCellValid(_model->TerrainModel, cell))
            line.Fail("the track leaves the terrain");
        const auto towards = [&](size_t neighbour) { return Direction::FromDelta(path[neighbour] - cell); };
        const bool isEnd = i == 0 || i + 1 == path.size();
        // An end has one neighbour on the path and is merged with the rails around it. A cell in
        // between joins both neighbours and keeps what rails it had, so crossing older track can
        // form a junction.
        const DirectionMask mask =
            isEnd ? RailsUtils::MergedRails(_model->TerrainModel, rails, cell, towards(i == 0 ? 1 : i - 1))
                  : rails.Rails[IndexOf(cell)] | towards(i - 1) | towards(i + 1);
        if (!RailsUtils::IsValidTrack(mask))
            line.Fail("no track has that shape at " + cell.ToString());
        rails.Rails.SetAt(IndexOf(cell), mask);
    }
}

void LevelBuilder::FlipSwitch(Line& line) {
    const int index = TerrainModelUtils::GetCellIndex(_model->TerrainModel, line.Cell());
    RailsModel& rails = _model->RailsModel;
    // The index is tested first, as a cell off the terrain has no rails to read. The track must be
    // laid before its switch is flipped, and a second flip undoes the first.
    if (index < 0 || !RailsUtils::IsValidPair(rails.Rails[index]))
        line.Fail("there is no junction there");
    rails.ArrowDirection.SetAt(index, !rails.ArrowDirection[index]);
}

}
