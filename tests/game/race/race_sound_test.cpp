// What a race sounds like, heard through the loopback device.

#include <numeric>

#include "engine/audio/audio.h"
#include "game/foundation/game_engine_audio.h"
#include "game/race/race_test.h"
#include "game/ride/bike.h"

namespace fw {
namespace {

using Recording = std::vector<float>;

class RaceSoundTest : public RaceTest {
protected:
    enum Muted { kNothing, kMusic, kMusicAndRide };

    /// The same race every time, from its start signal until the condition holds.
    Recording Record(Muted muted, const std::function<bool()>& isOver) {
        Boot({.audio = AudioOutput::Loopback});
        Recording recording;
        session->afterTick = [&] { std::ranges::copy(GetAudio().Record(kTickSeconds), std::back_inserter(recording)); };
        Start(kFirstLevel);
        recording.clear();
        if (muted >= kMusic) GameEngineAudio::Instance()->audioSourceBackground->SetEnabled(false);
        if (muted >= kMusicAndRide)
            for (const PlayerBiker* racer : game->Racers()) racer->bike->audioSourceRide->SetEnabled(false);

        RideUntil(isOver);
        session->WaitUntil(isOver, 10);
        session->afterTick = nullptr;
        return recording;
    }
};

/// Of what is in `mix` and not in `rest`, as far as both go, in dB below full scale.
float LevelBeyond(const Recording& mix, const Recording& rest) {
    const auto squaredDifference = [](float a, float b) { return double(a - b) * (a - b); };
    const double energy =
        std::transform_reduce(rest.begin(), rest.end(), mix.begin(), 0.0, std::plus{}, squaredDifference);
    return float(10 * std::log10(energy / double(rest.size())));
}

TEST_F(RaceSoundTest, HasMusicRideAndEffectsInBalanceAndNeverClips) {
    const auto midRace = [this] { return game->life > 15; };
    const Recording all = Record(kNothing, [this] { return game->endRun == Game::kCelebrate && game->timer > 3; });
    const Recording rideAndEffects = Record(kMusic, midRace), effects = Record(kMusicAndRide, midRace);
    ASSERT_GT(all.size(), effects.size());

    const std::vector levels{LevelBeyond(all, rideAndEffects), LevelBeyond(rideAndEffects, effects),
                             LevelBeyond(effects, Recording(effects.size()))};
    EXPECT_THAT(levels, testing::Each(testing::Gt(-40)));
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 12) << testing::PrintToString(levels);
    const auto [lowest, highest] = std::ranges::minmax(all);
    EXPECT_LT(std::max(-lowest, highest), 0.95f) << "the limiter had to step in";
}

}  // namespace
}  // namespace fw
