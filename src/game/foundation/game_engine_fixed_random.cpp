/*
 * Steps a 64-bit state by multiplication and addition, and builds each kind of draw on the plain
 * Random(). The same seed and the same order of calls therefore repeat the same results.
 */
#include "game/foundation/game_engine_fixed_random.h"

#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

constexpr uint64_t kMultiplier = 214013;
constexpr uint64_t kIncrement = 2531011;
constexpr int kDiscardedBits = 16;
constexpr uint64_t kDrawMask = 0x7FFF;

constexpr float kStepsPerUnit = 10000;
constexpr float kStep = 0.0001f;

}  // namespace

GameEngineFixedRandom* GameEngineFixedRandom::Instance() {
    return &Service<GameEngineFixedRandom>();
}

int GameEngineFixedRandom::Random() {
    // The state wraps around modulo 2^64. From seed 0 it becomes 2531011, and the draw is 38.
    holdrand = holdrand * kMultiplier + kIncrement;
    return int(holdrand >> kDiscardedBits & kDrawMask);
}

int GameEngineFixedRandom::Random(int from, int to) {
    // Drawn before the range is checked, so an empty range moves the sequence on too.
    const int draw = Random();
    // A draw of 38 for 1..6 gives 1 + 38 % 6 = 3. The 64-bit span keeps wide ranges from
    // overflowing.
    return from >= to ? from : from + int(draw % (int64_t{to} - from + 1));
}

float GameEngineFixedRandom::Random(float from, float to) {
    return float(Random(TruncateToInt(from * kStepsPerUnit), TruncateToInt(to * kStepsPerUnit))) * kStep;
}

bool GameEngineFixedRandom::RandomBool() {
    return Random() % 2 == 1;
}

bool GameEngineFixedRandom::RandomBool(int chance) {
    return Random(0, 100) < chance;
}

}  // namespace fw
