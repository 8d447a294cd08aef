/*
 * Gathers the recipes of all groups and bakes a recipe into 16-bit samples. Bake seeds a generator
 * from the clip's name, runs the recipe, tidies the ends, finds one gain for all channels and
 * writes them interleaved through a soft limiter. The same name and recipe therefore give the same
 * clip again.
 */
#include "content/sounds/recipes.h"

namespace fw::content::sounds {
namespace {

constexpr float kLoudnessWindowSeconds = 0.1f;
constexpr float kDeafBelowHertz = 120;  // what lies below adds little to how loud a sound seems
constexpr float kRumbleHertz = 25;
constexpr float kSilence = 0.001f;  // of the peak

// Peaks above the knee are rounded off towards the ceiling. A sound too spiky for that is left quieter.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.89f;
constexpr float kHighestPeak = 1.2f;

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Takes a copy, so that the filter here does not touch the sound that gets baked.
float LoudestLevel(Signal signal) {
    const std::vector<float>& samples = signal.HighPass(kDeafBelowHertz).samples;
    const size_t window = SamplesIn(kLoudnessWindowSeconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so the sum slides along without being added up
        // anew.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a click of 0.05 seconds rates 3
    // decibels below a steady tone of the same strength.
    return float(std::sqrt(most / double(window)));
}

void TidyEnds(Signal& signal) {
    // Filtered first, since a slow drift or offset could keep the tail above the threshold. For a
    // silent signal the threshold is 0 and nothing is cut.
    const float silence = Peak(signal.HighPass(kRumbleHertz)) * kSilence;
    while (!signal.samples.empty() && std::abs(signal.samples.back()) < silence) signal.samples.pop_back();
    signal.Fade(0.0005f, 0.005f);
}

float GainFor(const std::vector<Signal>& signals, float loudness) {
    // The smallest gain wins and serves all channels, which keeps their balance. For -20 decibels
    // the target is 0.1: a level of 0.2 asks for 0.5, a peak of 0.9 would allow 1.33, and the
    // result is 0.5.
    float gain = INFINITY;
    for (const Signal& signal : signals)
        gain = std::min({gain, std::pow(10.0f, loudness / 20) / LoudestLevel(signal), kHighestPeak / Peak(signal)});
    return gain;
}

float Limited(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no corner. The highest peak, 1.2,
    // becomes 0.88, and staying within the ceiling keeps the conversion to int16_t from
    // overflowing.
    return excess <= 0 ? sample : Sign(sample) * (kKnee + kRoom * std::tanh(excess / kRoom));
}

/// From the name, so that adding a clip changes no other.
uint64_t SeedOf(Name name) {
    uint64_t seed = 0;
    // Each letter is mixed into the previous result, so names with the same letters in another
    // order differ too.
    for (const char letter : name) seed = Random(seed + uint8_t(letter)).Next();
    return seed;
}

}  // namespace

std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> all;
    for (const auto& group : {MenuRecipes(), RaceRecipes(), RideRecipes(), VoiceRecipes(), TuneRecipes()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

Pcm Bake(const Recipe& recipe) {
    Random random(SeedOf(recipe.name));
    std::vector<Signal> signals = recipe.make(random).signals;
    // Loops are left out, as trimming or fading their ends would be heard at the seam.
    if (recipe.playing == Playing::Once) std::ranges::for_each(signals, TidyEnds);
    const float gain = GainFor(signals, recipe.loudness);

    const size_t channels = signals.size();
    size_t frames = 0;
    for (const Signal& signal : signals) frames = std::max(frames, signal.samples.size());

    // Channels may differ in length after trimming. The buffer fits the longest and starts at
    // zero, so shorter ones end in silence.
    Pcm pcm{kSampleRate, int(channels), std::vector<int16_t>(frames * channels)};
    for (size_t channel = 0; channel < channels; ++channel) {
        const std::vector<float>& samples = signals[channel].samples;
        for (size_t i = 0; i < samples.size(); ++i)
            pcm.samples[i * channels + channel] = int16_t(std::lrint(Limited(samples[i] * gain) * INT16_MAX));
    }
    return pcm;
}

}  // namespace fw::content::sounds
