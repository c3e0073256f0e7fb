/*
 * Watches the number of open quests in the chosen cities and triggers object groups as it falls.
 * Reset fixes the cities, the starting count and the groups; UpdateModel compares the current
 * count with the last one accounted for.
 */
#include "simulation/mechanics/QuestCompletionsMechanics.h"

#include "game_state/model/BWModel.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

// Empty unless every parameter is the mark of a city.
std::vector<std::shared_ptr<const CityModel>> WatchedCities(const BWModel& model,
                                                            const std::map<int, SpecialObjects::Group>& marked) {
    const auto& cities = model.LevelObjectsModel.Cities;
    std::vector<std::shared_ptr<const CityModel>> watched;
    for (const int mark : SpecialObjects::ParseParameters(model).value_or(std::vector<int>())) {
        const auto group = marked.find(mark);
        // Only the first object with a mark is considered, and one bad mark discards the whole
        // list.
        if (group == marked.end() || !cities.ContainsKey(group->second.front()->Id.V()))
            return {};
        watched.push_back(cities.Share(group->second.front()->Id.V()));
    }
    return watched;
}

}

void QuestCompletionsMechanics::Reset(BWModel& model) {
    const auto marked = SpecialObjects::ByMark(model);
    _cityModels = WatchedCities(model, marked);
    if (_cityModels.empty())
        Log::Error("City Id is not set correctly for Quest Completions Mechanics");

    _totalQuestCount = _lastQuestCount = OpenQuestCount();
    _targetLevelObjects.clear();
    // Groups are stored without gaps. With 5 quests and marks 1, 3 and 7, marks 1 and 3 are kept:
    // the first completion triggers 1, the second to fifth trigger 3.
    for (const auto& [mark, group] : marked)
        if (mark >= 1 && mark <= _totalQuestCount)
            _targetLevelObjects.push_back(group);
}

void QuestCompletionsMechanics::UpdateModel(BWModel&, BWController&, float) {
    if (_targetLevelObjects.empty() || OpenQuestCount() >= _lastQuestCount)
        return;

    // One group per frame, however many quests were completed.
    const auto accountedFor = std::size_t(_totalQuestCount - _lastQuestCount);
    SpecialObjects::SetTriggered(_targetLevelObjects[std::min(accountedFor, _targetLevelObjects.size() - 1)], true);
    // Lowered by one, not set to the current count, so that quests completed together are worked
    // off over the following frames.
    --_lastQuestCount;
}

int QuestCompletionsMechanics::OpenQuestCount() const {
    int count = 0;
    for (const auto& city : _cityModels)
        count += city->Quests.Count();
    return count;
}

}
