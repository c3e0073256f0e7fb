// Runs a solution in the level that has just started, undrawn and in long steps, and reports how it went.
#pragma once

#include <string>
#include <string_view>

namespace Branwick {

struct Playthrough {
    /// Empty for a win with all five stars.
    std::string Faults;
    /// Time, money and challenges: what a level's funds and star times are set from.
    std::string Figures;
    std::string Diary;

    static Playthrough Of(std::string_view solution, const std::string& fileName);
};

}
