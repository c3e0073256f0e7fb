#include "scene/persistence/Score.h"

#include "platform/io/JsonWriter.h"

namespace Branwick::inline Client {
namespace {

// Shared with the backend. Equal terms cancel in pairs, so each cycle must meet shift 0 an odd number of times
// for the lowest bit of its number to count.
constexpr std::size_t Passes = 101;
constexpr std::size_t CharacterPlaces = 49;
constexpr std::size_t ValueCycle = 5;
constexpr std::size_t FundsCycle = 7;
constexpr std::size_t RealtimeCycle = 12;

std::uint64_t CharacterAt(const std::string& text, std::size_t pass) {
    return text.empty() ? 0 : static_cast<unsigned char>(text[pass % text.size()]);
}

}

std::int64_t Score::ComputeHash(std::uint64_t seed) const {
    std::uint64_t hash = seed ^ static_cast<std::uint64_t>(StarMask);
    for (std::size_t pass = 0; pass < Passes; ++pass) {
        hash ^= (CharacterAt(ID, pass) << 8 | CharacterAt(Level, pass)) << pass % CharacterPlaces;
        hash ^= static_cast<std::uint64_t>(Value >> pass % ValueCycle);
        hash ^= static_cast<std::uint64_t>(Funds >> pass % FundsCycle);
        hash ^= static_cast<std::uint64_t>(Realtime >> pass % RealtimeCycle);
    }
    return static_cast<std::int64_t>(hash);
}

std::string Score::ToJson() const {
    JsonWriter json;
    json.BeginObject().Member("ID", ID).Member("Level", Level);
    json.Member("Value", Value).Member("Funds", Funds).Member("Realtime", Realtime);
    json.Member("Hash", Hash).Member("SteamID", SteamID).Member("StarMask", StarMask);
    return json.EndObject().Text();
}

}
