// The program's operator new and delete are defined here, so that they can count; any executable that uses the limit
// gets them. They allocate with malloc, as the standard library's do.
#include "platform/core/AllocationLimit.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace Branwick {

thread_local AllocationLimit::State AllocationLimit::_current;

AllocationLimit::AllocationLimit(std::size_t bytes)
    : _outer(_current), _granted(_outer.Active && _outer.Left < bytes ? _outer.Left : bytes) {
    _current = {.Active = true, .Exceeded = false, .Left = _granted};
}

// What was used within is used of the outer limit too.
AllocationLimit::~AllocationLimit() {
    const std::size_t used = _granted > _current.Left ? _granted - _current.Left : 0;
    _current = _outer;
    _current.Left -= std::min(used, _current.Left);
}

bool AllocationLimit::Exceeded() const {
    return _current.Exceeded;
}

void* AllocationLimit::Allocate(std::size_t bytes) noexcept {
    // A request beyond the limit is not even made: the system might grant it, and give the pages out later.
    if (_current.Active && bytes > _current.Left) {
        _current.Exceeded = true;
        return nullptr;
    }
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (!block || !_current.Active)
        return block;
    const std::size_t taken = malloc_usable_size(block);
    if (taken > _current.Left) {
        std::free(block);
        _current.Exceeded = true;
        return nullptr;
    }
    _current.Left -= taken;
    return block;
}

void AllocationLimit::Free(const void* block) noexcept {
    void* owned = const_cast<void*>(block);
    if (owned && _current.Active)
        _current.Left += malloc_usable_size(owned);
    std::free(owned);
}

namespace {

void* AllocateOrThrow(std::size_t bytes) {
    void* block = AllocationLimit::Allocate(bytes);
    if (!block)
        throw std::bad_alloc();
    return block;
}

}  // namespace
}  // namespace Branwick

void* operator new(std::size_t bytes) {
    return Branwick::AllocateOrThrow(bytes);
}
void* operator new[](std::size_t bytes) {
    return Branwick::AllocateOrThrow(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Branwick::AllocationLimit::Allocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return Branwick::AllocationLimit::Allocate(bytes);
}
void operator delete(void* block) noexcept {
    Branwick::AllocationLimit::Free(block);
}
void operator delete[](void* block) noexcept {
    Branwick::AllocationLimit::Free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Branwick::AllocationLimit::Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Branwick::AllocationLimit::Free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Branwick::AllocationLimit::Free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Branwick::AllocationLimit::Free(block);
}
