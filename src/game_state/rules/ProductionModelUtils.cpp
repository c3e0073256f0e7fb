/*
 * Turns a production's id into places on the grid: it finds the level object of the same id,
 * follows its PrefabId to the template, and turns the template's measures by the object's
 * rotation. A missing object or template ends the search with null or nullopt. Nothing is cached
 * or changed here, so each answer follows the model as it stands.
 */
#include "game_state/rules/ProductionModelUtils.h"

#include "game_state/ConfigurationHolder.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsUtils.h"

namespace Branwick::inline Shared {

namespace ProductionModelUtils {

const ProductionObjectParameters* FindParameters(const BWModel& model, const ConfigurationHolder& controller,
                                                 const std::string& productionId) {
    const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(productionId);
    return object ? controller.Configuration.FindProduction(object->PrefabId.V()) : nullptr;
}

std::optional<DispatchPosition> GetDispatchPosition(const BWModel& model, const ConfigurationHolder& controller,
                                                    const std::string& productionId) {
    const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(productionId);
    const LevelObjectParameters* size = object ? object->GetParameters(controller) : nullptr;
    // Looked up only once the size is known, so a non-null exit means that object and size are
    // non-null too, and the one test below covers all three.
    const ProductionObjectParameters* exit =
        size ? controller.Configuration.FindProduction(object->PrefabId.V()) : nullptr;
    if (!exit)
        return std::nullopt;

    const Vector2I cell = object->Cell.V();
    const float rotation = object->Rotation.V();
    // With Width 4, Height 3, ExitOffset 1 and ExitLength 1, both values are 2, and the exit lies
    // at (1, 2) from the object's cell when unrotated, (2, 2) at 90, (2, 0) at 180 and (0, 1) at
    // 270 degrees. The comparisons are exact, so any other angle counts as unrotated.
    const int mirroredOffset = size->Width - 1 - exit->ExitOffset;
    const int depth = size->Height - exit->ExitLength;
    if (rotation == 90)
        return DispatchPosition{cell + Vector2I(depth, mirroredOffset), Direction::W};
    if (rotation == 180)
        return DispatchPosition{cell + Vector2I(mirroredOffset, exit->ExitLength - 1), Direction::N};
    if (rotation == 270)
        return DispatchPosition{cell + Vector2I(exit->ExitLength - 1, exit->ExitOffset), Direction::E};
    return DispatchPosition{cell + Vector2I(exit->ExitOffset, depth), Direction::S};
}

std::optional<CustomsLine> GetCustomsBlockedCells(const BWModel& model, const ConfigurationHolder& controller,
                                                  const std::string& productionId) {
    const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(productionId);
    const LevelObjectParameters* size = object ? object->GetParameters(controller) : nullptr;
    if (!size)
        return std::nullopt;

    const Vector2I cell = object->Cell.V();
    // For an unrotated object at (5, 5) with Width 3 the line runs from (5, 4) to (8, 4) and
    // covers x 5, 6 and 7.
    const auto row = [&](int y) {
        return CustomsLine{cell + Vector2I(0, y), cell + Vector2I(size->Width, y), RailsUtils::Direction_E_W};
    };
    const auto column = [&](int x) {
        return CustomsLine{cell + Vector2I(x, 0), cell + Vector2I(x, size->Height), RailsUtils::Direction_N_S};
    };

    const float rotation = object->Rotation.V();
    if (rotation == 90)
        return column(-1);
    if (rotation == 180)
        return row(size->Height);
    if (rotation == 270)
        return column(size->Width);
    return row(-1);
}

std::optional<std::string> GetArrivedProduction(const BWModel& model, const ConfigurationHolder& controller,
                                                Vector2I cell) {
    // Productions without a dispatch position are passed over; if two share a cell, the
    // container's order decides.
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        if (const auto dispatch = GetDispatchPosition(model, controller, id); dispatch && dispatch->Cell == cell)
            return id;
    return std::nullopt;
}

}

}
