// Multicast events. They are raised over a snapshot: a handler added meanwhile waits for the next raise, and one
// removed meanwhile is no longer called. A handler's exception goes to whoever raised the event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"

namespace Branwick {

/// Keeps a handler subscribed until it is reset, overwritten or destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { _life.reset(); }
    explicit operator bool() const { return _life != nullptr; }

private:
    template <class...>
    friend class Event;

    std::shared_ptr<const void> _life;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Subscription subscription;
        subscription._life = std::make_shared<char>();
        Add(subscription._life, std::move(handler));
        return subscription;
    }

    /// Subscribes for as long as the owner exists.
    void Subscribe(const Tracked& owner, Handler handler) { Add(owner.Life(), std::move(handler)); }

    void Raise(Args... args) const {
        if (const auto snapshot = _slots)
            for (const Slot& slot : *snapshot)
                if (!slot.Life.expired())
                    (*slot.Call)(args...);
    }

    bool HasSubscribers() const {
        if (_slots)
            for (const Slot& slot : *_slots)
                if (!slot.Life.expired())
                    return true;
        return false;
    }

    void Clear() { _slots.reset(); }

private:
    struct Slot {
        Lifetime Life;
        std::shared_ptr<Handler> Call;
    };

    void Add(Lifetime life, Handler handler) {
        // A raise in progress shares the list, and must not see it change.
        if (_slots.use_count() != 1)
            _slots = std::make_shared<std::vector<Slot>>(_slots ? *_slots : std::vector<Slot>());
        std::erase_if(*_slots, [](const Slot& slot) { return slot.Life.expired(); });
        _slots->push_back({std::move(life), std::make_shared<Handler>(std::move(handler))});
    }

    std::shared_ptr<std::vector<Slot>> _slots;
};

}
