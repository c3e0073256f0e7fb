// A ceiling on the memory that one thread may hold while a library reads a file from outside. Such readers tend to set
// aside whatever a header announces; under a limit the request fails with std::bad_alloc, which they report as an
// error, instead of taking the machine's memory. Only blocks that the thread takes while the limit stands count, and
// a block given back in that time makes room again.
#pragma once

#include <cstddef>

namespace Branwick {

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

    /// Whether a request was refused while this limit stood.
    bool Exceeded() const;

    /// For libraries written in C that take an allocator: nothing when the limit would be passed.
    static void* Allocate(std::size_t bytes) noexcept;
    static void Free(const void* block) noexcept;

private:
    struct State {
        bool Active = false;
        bool Exceeded = false;
        std::size_t Left = 0;
    };
    static thread_local State _current;

    State _outer;
    std::size_t _granted;
};

}  // namespace Branwick
