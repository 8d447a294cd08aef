/*
 * Takes the resident size from the kernel and the heap figures from glibc's allocator. With
 * another C library the heap figures stay 0 and ReturnFreedMemory() does nothing.
 */
#include "engine/core/memory.h"

#include <fstream>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fw {
namespace {

constexpr double kMegabyte = 1024 * 1024;

}  // namespace

MemoryUse MeasureMemory() {
    MemoryUse use;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The kernel counts in pages: 2,560 pages of 4,096 bytes make 10 MiB. If the read fails, the
    // figure stays 0.
    if (statm >> pages >> resident) use.resident = double(resident) * double(sysconf(_SC_PAGESIZE)) / kMegabyte;
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arena, so hblkhd is added to both sums.
    use.heapInUse = double(heap.uordblks + heap.hblkhd) / kMegabyte;
    use.heapHeld = double(heap.arena + heap.hblkhd) / kMegabyte;
#endif
    return use;
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace fw
