#include "front_end/menu/MenuDecoration.h"

#include <ctime>

#include "platform/core/Clock.h"

namespace Branwick::inline Menu {

bool MenuDecoration::IsInSeason() const {
    constexpr std::time_t SecondsPerDay = 24 * 60 * 60;
    const std::time_t instant = Clock::UnixTime();
    std::tm now{};
    localtime_r(&instant, &now);

    // Both are read as clock times, so that daylight saving makes no day longer.
    for (const int year : {now.tm_year, now.tm_year + 1, now.tm_year - 1}) {
        std::tm date{};
        date.tm_year = year;
        date.tm_mon = _month - 1;
        date.tm_mday = _day;
        if (std::abs(timegm(&now) - timegm(&date)) <= _advancedDays * SecondsPerDay)
            return true;
    }
    return false;
}

}
