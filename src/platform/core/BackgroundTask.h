// Work that would hold up a frame, done on a thread of its own while a routine waits for it:
//
//     BackgroundTask<Chart> reading([text = std::move(text)] { return ReadChart(text); });
//     co_await reading;
//     const Chart chart = reading.Result();
//
// The work must touch nothing that the frame uses. Destroying the task waits for the work to end, so give it only
// work of a bounded size.
#pragma once

#include <chrono>
#include <functional>
#include <future>

#include "platform/core/Routine.h"

namespace Branwick {

/// Lowers the priority of the calling thread. Work that may take long and that nobody waits for, such as counting a
/// folder or decoding other players' pictures, calls it first, so that it takes only the time that the frame, whose
/// drawing may need every core, leaves over.
void GiveWayToTheFrame();

template <class T>
class BackgroundTask final : public Wait {
public:
    explicit BackgroundTask(std::function<T()> work) : _result(std::async(std::launch::async, std::move(work))) {}

    bool KeepWaiting() override { return _result.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }
    /// Once the wait is over, and only once. Throws what the work threw.
    T Result() { return _result.get(); }

private:
    std::future<T> _result;
};

}  // namespace Branwick
