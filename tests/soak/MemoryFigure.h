// The process's memory at a moment of the soak: the bytes its heap holds live (from the sanitizer's
// allocator when it runs under one, else from the C library's) and the resident set.
#pragma once

#include <cstddef>
#include <string>

namespace soak {

struct MemoryFigure {
    size_t heapBytes = 0;
    size_t residentBytes = 0;

    static MemoryFigure Now();
    // "heap 41.2 MiB, resident 96.0 MiB".
    std::string Describe() const;
};

} // namespace soak
