// Keeps the trains apart. It lets one leave only when its way will be clear as it comes by, timetabled trains
// included, and sets each junction just before a train reaches it.
#pragma once

#include <map>
#include <set>

#include "campaign/player/Builder.h"

namespace Branwick {

class Signalman {
public:
    struct Trip {
        const Survey::Station* From = nullptr;
        const Survey::Station* To = nullptr;
        std::vector<Vector2I> Via;
        ResourceType Cargo{};
        int Cars = 0;
        /// Leaves whatever is in the way.
        bool IsReckless = false;
    };

    explicit Signalman(const Survey::Stations& stations);

    /// Once a frame.
    void Update();
    Obstacle Dispatch(const Trip& trip);
    /// Where the timetabled trains of `trip.From` are to go, instead of to the nearest station that takes them.
    void Guide(const Trip& trip) { _guides[trip.From] = trip; }

    bool HasRoute(const Trip& trip) const { return !FindRoute(_stations, QueryFor(trip)).empty(); }
    int CarsBoundFor(const Survey::Station& station, std::optional<ResourceType> cargo = {}) const;
    bool IsQuiet() const { return _runs.empty(); }

    static RouteQuery QueryFor(const Trip& trip);

private:
    struct Run {
        Route Way;
        /// The step that the engine is on.
        size_t At = 0;
        const Survey::Station* To = nullptr;
    };

    /// A train about to ride a route, and when it may be on each cell or corner of it, in seconds from now.
    struct Motion {
        const EngineParameters& Engine;
        int Cars = 0;
        float Speed = 0;
        float Delay = 0;
    };
    using Windows = std::multimap<int, std::pair<float, float>>;

    void Follow(const TrainModel& train);
    Run Adopt(const TrainModel& train) const;
    RouteQuery SpecialQuery(const Survey::Station& origin) const;
    void SetJunctions() const;
    void WatchDrawbridges();

    void Book(Windows& windows, const Route& way, size_t at, const Motion& motion) const;
    Windows Bookings() const;
    void BookTimetable(Windows& windows, const Survey::Station& station) const;
    Obstacle CheckWay(const Route& way, const Motion& motion, const Windows& booked) const;
    Obstacle CheckGate(const Survey::Station& gate, int cellIndex) const;
    float OpenFor(const RouteStep& step) const;
    float Oncoming(const RouteStep& step) const;

    const Survey::Stations& _stations;
    std::map<int, Run> _runs;
    std::map<const Survey::Station*, Trip> _guides;
    std::map<std::string, float> _loweredAt;
    std::set<int> _foggyCells;
};

}
