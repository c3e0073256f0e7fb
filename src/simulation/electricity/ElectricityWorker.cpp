/*
 * Runs grid computations one at a time on a single thread, in the order they were handed in.
 * Compute wraps a grid in a task and queues it, and the thread's loop takes tasks out until the
 * destructor tells it to stop.
 */
#include "simulation/electricity/ElectricityWorker.h"

namespace Branwick::inline Server {

ElectricityWorker& ElectricityWorker::Instance() {
    static ElectricityWorker worker;
    return worker;
}

ElectricityWorker::ElectricityWorker() : _thread([this] { RecalculateEnergizedThread(); }) {}

ElectricityWorker::~ElectricityWorker() {
    {
        // The flag changes under the mutex, or the thread could test it, miss the wake-up and then
        // sleep through the join.
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

std::future<PowerGrid::Ids> ElectricityWorker::Compute(PowerGrid grid) {
    Job job([grid = std::move(grid)] { return grid.EnergizedProductions(); });
    // The future has to be taken before the job is moved into the queue.
    std::future<PowerGrid::Ids> result = job.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push(std::move(job));
    }
    _wake.notify_one();
    return result;
}

void ElectricityWorker::RecalculateEnergizedThread() {
    // A packaged task stores an exception in its future, so a failed computation does not end the
    // loop.
    for (Job job = NextJob(); job.valid(); job = NextJob())
        job();
}

// An empty job when it is time to stop.
ElectricityWorker::Job ElectricityWorker::NextJob() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
    // Stopping goes before waiting jobs. They are destroyed without being run, and their futures
    // then report a broken promise.
    if (_isStopping)
        return {};

    Job job = std::move(_jobs.front());
    _jobs.pop();
    return job;
}

}
