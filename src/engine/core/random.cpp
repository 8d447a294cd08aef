/*
 * Derives numbers, points and identifiers from one 64-bit state that Next() advances. An extra
 * draw anywhere shifts every later result of that stream.
 */
#include "engine/core/random.h"

#include "engine/core/run_local.h"

namespace fw {
namespace {

RunLocal<Random> gameRandom;

}  // namespace

// SplitMix64. The standard distributions differ between libraries, so the ranges are our own too.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // The width needs 64 bits: from -2,000,000,000 to 2,000,000,000 it is 4,000,000,000, more than
    // an int holds.
    return int(low + int64_t(Next() % uint64_t(int64_t{high} - low)));
}

float Random::Real(float low, float high) {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such value lets the result reach
    // `high`.
    return low + (high - low) * (float(Next() >> 40) / kLargest);
}

bool Random::Chance(float probability) {
    // Real() can return exactly 1, so a certain chance is settled first, without a draw.
    return probability >= 1 || Real() < probability;
}

Vec3 Random::InsideUnitSphere() {
    // Points of the cube outside the sphere are thrown away, which keeps the rest evenly spread;
    // the number of draws therefore varies.
    for (;;) {
        const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

std::string Random::Hex(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += "0123456789abcdef"[Int(0, 16)];
    return text;
}

std::string Random::Guid() {
    std::string text = Hex(8);
    for (int digits : {4, 4, 4, 12}) text += '-' + Hex(digits);
    return text;
}

Random& GameRandom() {
    return *gameRandom;
}

}  // namespace fw
