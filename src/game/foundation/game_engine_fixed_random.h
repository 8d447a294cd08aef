#pragma once

#include <cstdint>

namespace fw {

/// A seedable generator of 15-bit draws, apart from GameRandom(). Every operation draws exactly once.
class GameEngineFixedRandom {
public:
    static GameEngineFixedRandom* Instance();

    void Seed(int seed) { holdrand = uint64_t(int64_t{seed}); }
    /// 0..32767.
    int Random();
    /// Both ends included; `from` when the range is empty.
    int Random(int from, int to);
    /// In steps of 0.0001, so never more than 3.2767 above `from`.
    float Random(float from, float to);
    bool RandomBool();
    /// True `chance` times in 101.
    bool RandomBool(int chance);

private:
    uint64_t holdrand = 0;
};

}  // namespace fw
