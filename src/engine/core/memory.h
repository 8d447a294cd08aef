#pragma once

namespace fw {

/// What the process holds now, in MiB.
struct MemoryUse {
    double resident = 0;   // in RAM, the device's copies among them when it draws in software
    double heapInUse = 0;  // allocated and not yet freed
    double heapHeld = 0;   // taken from the system by the allocator, in use or not
};

MemoryUse MeasureMemory();

/// Hands the memory that has been freed back to the system, so that a scene that needed much at once does not keep
/// the process at that size. It takes a millisecond or so: call it when a scene has changed, not every frame.
void ReturnFreedMemory();

}  // namespace fw
