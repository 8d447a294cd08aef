#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/math.h"

namespace fw {

/// A small generator whose stream depends on nothing but its seed. Copying it copies its place in the stream.
class Random {
public:
    Random() = default;
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Real(float low = 0, float high = 1);
    bool Chance(float probability);
    Vec3 InsideUnitSphere();
    /// Lower-case hex digits.
    std::string Hex(int digits);
    /// A lower-case 8-4-4-4-12 identifier.
    std::string Guid();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[size_t(Int(0, int(std::size(list))))];
    }

private:
    uint64_t state = 1;
};

/// The stream that game logic draws from. Drawing and effects keep their own, so that they cannot change a run.
Random& GameRandom();

}  // namespace fw
