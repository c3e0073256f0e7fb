// JSON text for any value that the JSON library can write, with vectors, rotations and boxes as lists of numbers.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Branwick::inline Keel::SerializationUtils {

template <class T>
std::string Serialize(const T& value) {
    return nlohmann::json(value).dump();
}

/// Throws when the text is no such value.
template <class T>
T Deserialize(std::string_view text) {
    return nlohmann::json::parse(text).get<T>();
}

template <class T>
struct ComponentsConverter {
    static void to_json(nlohmann::json& json, const T& value) {
        for (int index = 0; index < T::length(); ++index)
            json.push_back(value[index]);
    }
    static void from_json(const nlohmann::json& json, T& value) {
        for (int index = 0; index < T::length(); ++index)
            json.at(index).get_to(value[index]);
    }
};

}

template <glm::length_t Length>
struct nlohmann::adl_serializer<glm::vec<Length, float>>
    : Branwick::SerializationUtils::ComponentsConverter<glm::vec<Length, float>> {};

template <>
struct nlohmann::adl_serializer<Branwick::Quat> : Branwick::SerializationUtils::ComponentsConverter<Branwick::Quat> {};

template <>
struct nlohmann::adl_serializer<Branwick::Bounds> {
    static void to_json(nlohmann::json& json, const Branwick::Bounds& box) { json = {box.Min, box.Max}; }
    static void from_json(const nlohmann::json& json, Branwick::Bounds& box) {
        json.at(0).get_to(box.Min);
        json.at(1).get_to(box.Max);
    }
};
