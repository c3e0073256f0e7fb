// Weak references. A handle to something Tracked tests false once its target is gone.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Branwick {

/// Expires with the thing it was taken from.
using Lifetime = std::weak_ptr<const void>;

/// The base of everything a handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return _life; }

    /// Wraps a completion callback so that it is dropped when this is gone by then.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) {
            if (!life.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Tracked() = default;
    /// Lets the handles go before the destructors have run.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// Following an empty handle throws; it never touches freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Handle(T& target) : Handle(&target) {}
    /// For an interface, or a member, that lives as long as something Tracked.
    Handle(T* target, Lifetime life) : _target(target), _life(std::move(life)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    const Lifetime& Life() const { return _life; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            ThrowEmptyHandle(typeid(T*));
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}
