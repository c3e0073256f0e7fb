// Plays a solution (see docs/levels.md) in the running level: its lines in order, each as soon as it can be done, and
// meanwhile the standing orders that earlier lines have given.
#pragma once

#include <deque>

#include "campaign/player/Signalman.h"
#include "level_packer/Line.h"

namespace Branwick {

class SolutionPlayer {
public:
    /// Throws SourceError for a line that makes no sense.
    SolutionPlayer(std::string_view text, const std::string& fileName);

    /// Once a frame.
    void Update();

    /// What is still to do, and what keeps it from being done.
    std::string Pending() const;
    /// The moves made, with their times and the balance after each.
    const std::string& Diary() const { return _diary; }
    float LastMoveTime() const { return _lastMoveTime; }

private:
    using Trip = Signalman::Trip;

    struct Move {
        std::string Text;
        std::function<Obstacle()> Try;
        /// Searching for track is dear, so it is tried less often.
        float RetrySeconds = 0;
        Obstacle LastObstacle;
        float NextTry = 0;
    };

    struct Order {
        Trip Journey;
        std::optional<int> Cars;
        std::optional<int> Times;
        Obstacle LastObstacle;
    };

    void Read(Line& line);
    void ReadConnect(Line& line);
    void ReadSend(Line& line);
    void ReadServe(Line& line);
    void ReadWait(Line& line);
    const Survey::Station& ReadStation(Line& line) const;
    Trip ReadTrip(Line& line, const Survey::Station& from) const;
    void Add(std::string text, std::function<Obstacle()> attempt, float retrySeconds = 0);
    void AddAtOnce(std::string text, std::function<void()> act);

    Obstacle Connect(RouteQuery query);
    Obstacle EnsureTrack(const Trip& trip);
    Obstacle Depart(Trip trip, int leastCars);
    Obstacle Serve(Order& order);
    int Demand(const Survey::Station& station, ResourceType cargo, int depth) const;
    void ServeColours();
    void Mend();
    void Note(const std::string& move);

    Survey::Stations _stations;
    Signalman _signalman{_stations};
    std::deque<Move> _moves;
    std::vector<Order> _orders;
    std::vector<Route> _laid;
    bool _servesColours = false;
    bool _callsEarly = false;
    bool _mends = false;
    std::map<std::string, Obstacle> _colourObstacles;
    float _nextRound = 0;
    float _nextColourTrack = 0;
    float _lastMoveTime = 0;
    std::string _diary;
};

}
