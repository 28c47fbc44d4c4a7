// Heap and resident-set readings for the soak.
#include "MemoryFigure.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#endif

#ifdef SOAK_ASAN
// The sanitizer runtime's count of live heap bytes (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

namespace {

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

size_t HeapBytes() {
#ifdef SOAK_ASAN
    // The sanitizer's allocator replaces the C library's, whose figures would stay at zero.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::string MiB(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

} // namespace

MemoryFigure MemoryFigure::Now() {
    return {HeapBytes(), ResidentBytes()};
}

std::string MemoryFigure::Describe() const {
    return "heap " + MiB(heapBytes) + ", resident " + MiB(residentBytes);
}

} // namespace soak
