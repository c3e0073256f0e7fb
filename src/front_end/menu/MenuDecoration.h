// Keeps its object only in the days round a yearly date.
#pragma once

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class MenuDecoration final : public Component {
public:
    /// In a year without that day, the first of the next month stands in.
    explicit MenuDecoration(int month = 1, int day = 1, int advancedDays = 10)
        : _month(month), _day(day), _advancedDays(advancedDays) {}

private:
    void OnStart() override { Object().SetActive(IsInSeason()); }
    bool IsInSeason() const;

    int _month, _day, _advancedDays;
};

}
