// A high-score backend on loopback, which the game's settings point at for as long as it lives. It refuses a score
// whose tag is wrong, and bins the others into the histograms it serves.
#pragma once

#include <mutex>
#include <vector>

#include "scene/persistence/Score.h"
#include "support/LoopbackServer.h"

namespace Branwick {

class ScoresBackend {
public:
    ScoresBackend();
    ~ScoresBackend();

    /// For making a path fail, or counting its requests.
    LoopbackServer& Server() { return _server; }

    /// Enters another player's result.
    void Add(Score score);
    std::vector<Score> Accepted() const;

private:
    LoopbackServer::Reply Receive(const std::string& body);
    std::string Chart() const;

    mutable std::mutex _mutex;
    std::vector<Score> _scores;
    LoopbackServer _server;
};

}
