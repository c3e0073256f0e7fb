// A small model with a node of every kind, and helpers that show a root's three sets as plain texts.
#pragma once

#include "model_framework/Mirrorcast.h"

#include <string>
#include <vector>

namespace Branwick {

// The values have gaps and do not rise in the order listed: Snow is 10, while Rain after it is 4.
// Code that takes a position in the list for a value fails on this enum.
BRANWICK_ENUM(SampleWeather, Clear, Snow = 10, Rain = 4)

struct SampleFare {
    SampleWeather Weather{};
    int Price = 0;

    MODEL_VALUE(SampleFare, Weather, Price);
    // Compares member by member, so two fares are equal only if both Weather and Price are.
    bool operator==(const SampleFare&) const = default;
};

class SampleCar : public ComplexModelProperty {
public:
    MODEL_RECORD(SampleCar);
    ModelProperty<int> MODEL_FIELD(Seats, 40);
};

class SampleSettings : public ComplexModelProperty {
public:
    MODEL_RECORD(SampleSettings);
    ModelProperty<int> MODEL_FIELD(Funds, 100);
    ModelProperty<std::string> MODEL_FIELD(Title);
    ModelProperty<SampleWeather> MODEL_FIELD(Weather);
    ModelProperty<glm::vec3> MODEL_FIELD(Offset);
    ModelProperty<Direction> MODEL_FIELD(Heading);
    ModelProperty<bool> MODEL_FIELD(IsOpen);
};

class SampleModel : public Model {
public:
    MODEL_RECORD(SampleModel);
    SampleSettings MODEL_FIELD(Settings);
    ListModelProperty<SampleFare> MODEL_FIELD(Fares);
    ListModelProperty<bool> MODEL_FIELD(Lamps);
    ListModelProperty<SampleCar> MODEL_FIELD(Rake);
    DictionaryModelProperty<int, SampleCar> MODEL_FIELD(Cars);
    DictionaryModelProperty<int, int> MODEL_FIELD(Schedule, {0, 15});
};

using Paths = std::vector<std::string>;

// Without an argument this sets 40 again, the number Seats is built with. The caller gets the only
// reference to the new car.
inline std::shared_ptr<SampleCar> NewCar(int seats = 40) {
    auto car = std::make_shared<SampleCar>();
    car->Seats.SetV(seats);
    return car;
}

// The order is the set's own, so an expected list must be written in that order.
inline Paths Listed(const PathSet& paths) {
    return {paths.begin(), paths.end()};
}

// Gives bare names in the order of ChangedProperties(), neither sorted nor merged.
inline Paths ChangedPaths(const Model& model) {
    Paths paths;
    for (const IModelProperty* property : model.ChangedProperties())
        paths.push_back(property->Name());
    return paths;
}

}  // namespace Branwick
