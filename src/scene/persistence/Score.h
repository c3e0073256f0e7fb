// One result as the high-score backend receives it. docs/high-scores.md describes the exchange.
#pragma once

#include <cstdint>
#include <string>

namespace Branwick::inline Client {

struct Score {
    std::string ID;
    std::string Level;
    std::int64_t Value = 0;
    std::int64_t Funds = 0;
    std::int64_t Realtime = 0;
    std::int64_t Hash = 0;
    std::string SteamID;
    int StarMask = 0;

    /// The tag by which the backend, which knows the seed, tells a score that was tampered with.
    std::int64_t ComputeHash(std::uint64_t seed) const;
    std::string ToJson() const;
};

}
