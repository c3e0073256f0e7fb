// The kinds of cargo. Level files store the numbers, so members are only ever appended.
#pragma once

#include "utility/text/EnumNames.h"

namespace Branwick::inline Shared {

// clang-format off
BRANWICK_ENUM(ResourceType,
    Airplanes, Boards, Bricks, BuildingMaterials, CannedGoods, NaturalRubber, Cars, Coal, Computers, CopperIngots,
    CopperOre, Jewelry, Appliances, Fuel, Furniture, Glass, GoldIngots, GoldOre, Goods, Grain,
    Tools, IronOre, Cattle, MachineTools, Microchips, Oil, Workers, Polymers, Rockets, ProcessedRubber,
    Sand, SteelSlabs, SteelPlates, Uranium, Wire, Logs, Electricity, Glue, Paper, Book,
    Engineers, Bonds, Dynamite, Money, ColorA, ColorB, ColorC, ColorD, ColorE, ColorF,
    ColorG, ColorH, Candy, Chocolate, ChristmasTree, Present, Teddy, Toy, Bat, Pumpkin,
    Spider, BlackPotion, BluePotion, GreenPotion, RedPotion, VioletPotion, YellowPotion)
// clang-format on

// Markers that are shown like cargo but are none. They continue the numbering of ResourceType.
BRANWICK_ENUM(SpecialResourceType, NoElectricity = 67, CustomsOpen, CustomsClosed, Explosion)

inline constexpr int ResourceTypeCount = int(ResourceType::YellowPotion) + 1;

constexpr bool IsKnownResource(ResourceType resource) {
    return int(resource) >= 0 && int(resource) < ResourceTypeCount;
}

}
