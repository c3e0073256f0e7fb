// The thread that floods power grids. It shares nothing with the game but its queue, sleeps while that is empty, and
// is joined when the worker goes.
#pragma once

#include "simulation/electricity/PowerGrid.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <queue>
#include <thread>

namespace Branwick::inline Server {

class ElectricityWorker {
public:
    // Started by the first call, and stopped when the program exits.
    static ElectricityWorker& Instance();

    ElectricityWorker();
    ~ElectricityWorker();

    // The future holds the energized productions, or what the computation threw.
    std::future<PowerGrid::Ids> Compute(PowerGrid grid);

private:
    using Job = std::packaged_task<PowerGrid::Ids()>;

    void RecalculateEnergizedThread();
    Job NextJob();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::queue<Job> _jobs;
    bool _isStopping = false;
    std::thread _thread;  // last, because it uses the others from its start
};

}
