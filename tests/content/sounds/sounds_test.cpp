/*
 * Listens to the baked sounds and to the synthesiser behind them by numbers alone. Each recipe's
 * samples are checked for peak, average and clean ends, where a loop must join its own start and
 * any other sound must begin and end in silence. A separate test counts the cycles of generated
 * notes.
 */
#include <numeric>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"
#include "support/engine_test.h"

namespace fw::content::sounds {
namespace {

using BakedSounds = EngineTest;

/// The largest change from one sample of a channel to its next, within these samples.
int LargestStep(std::span<const int16_t> samples, size_t channels) {
    int largest = 0;
    for (size_t i = channels; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    return largest;
}

void ExpectSeamlessLoop(const Pcm& pcm) {
    const auto channels = size_t(pcm.channels);
    const std::span<const int16_t> all = pcm.samples;
    // Multiplied by the channel count because the samples are interleaved, so the stretch holds
    // whole frames.
    const size_t stretch = SamplesIn(0.005f) * channels;
    // The step across the seam may be no larger than those the sound makes anyway near its two
    // ends.
    const int usualStep = std::max(LargestStep(all.first(stretch), channels), LargestStep(all.last(stretch), channels));
    for (size_t channel = 0; channel < channels; ++channel)
        EXPECT_LE(std::abs(all[channel] - all.last(channels)[channel]), usualStep);
}

TEST_F(BakedSounds, AreAudibleAndNeitherClipNorClick) {
    for (const Recipe& recipe : AllRecipes()) {
        SCOPED_TRACE(recipe.name);
        const Sound clip = Sounds().Get(recipe.name);
        ASSERT_TRUE(clip);
        const Pcm pcm = clip->Samples();

        const auto [lowest, highest] = std::ranges::minmax(pcm.samples);
        // The minus sign widens the value to int first, so -32768 becomes 32768 instead of
        // overflowing.
        const float peak = float(std::max(-lowest, int(highest))) / INT16_MAX;
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.9f);
        const double mean = std::accumulate(pcm.samples.begin(), pcm.samples.end(), 0.0) / double(pcm.samples.size());
        EXPECT_NEAR(mean / INT16_MAX, 0, 0.005);

        if (recipe.playing == Playing::InALoop)
            ExpectSeamlessLoop(pcm);
        else
            EXPECT_TRUE(pcm.samples.front() == 0 && pcm.samples.back() == 0);
    }
}

TEST(Synthesiser, NotesAreInTune) {
    const struct {
        const char* note;
        float hertz;
    } cases[] = {{"A4", 440}, {"C4", 261.63f}, {"F#5", 739.99f}, {"Bb2", 116.54f}};
    for (const auto& [note, hertz] : cases) {
        const std::vector<float> second = Tone(Wave::Saw, PitchOf(note), 1).samples;
        int cycles = 0;
        // A saw rises through zero once per cycle, so one second of it counts the hertz.
        for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
        EXPECT_NEAR(cycles, hertz, 1) << note;
    }
    for (const char* text : {"", "A", "H4", "A$4", "A#"}) EXPECT_THROW(PitchOf(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace fw::content::sounds
