/*
 * Generates and processes sound as plain vectors of samples at one fixed rate. Tone and Noise
 * create a Signal, whose operations then rewrite its samples in place and return it for chaining,
 * while a Curve wraps a function of time that steers pitch, gain or cutoff. Tone, Shape and Filter
 * read their curves once every kSamplesPerReading samples and carry their state across those
 * blocks, so that sweeps do not click. Curves hold copies of what they are built from and may
 * outlive it.
 */
#include "content/sounds/signal.h"

#include <array>

namespace fw::content::sounds {
namespace {

/// Curves move slowly, so they are read only this often.
constexpr size_t kSamplesPerReading = 16;
// 19845 Hz, a little below half the sample rate, where the tangent in Filter would shoot to
// infinity.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kStrikeSeconds = 0.001f;

float TimeOf(size_t sample) {
    return float(sample) / kSampleRate;
}

/// Smooths the jump at phase 0 over the samples on either side of it, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Just after the jump the correction goes from -1 to 0 within one step, and just before it
    // from 0 to 1. A saw therefore passes through 0 at the jump instead of leaping from 1 to -1.
    // With a step of 0 neither branch is taken, so nothing is divided by it.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

float SampleOf(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        // Starts at -1 and peaks at 1 halfway. It has corners but no jump, so it needs no
        // correction.
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return Saw(phase, step);
        // A saw minus itself half a cycle on leaves -1 in the first half and 1 in the second, with
        // both jumps already smoothed.
        case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    }
    return 0;
}

/// Echoes that grow duller each time round.
void AddEchoes(const std::vector<float>& dry, float delaySeconds, float decaySeconds, std::vector<float>& wet) {
    constexpr float kBrightness = 0.6f;
    // Chosen so that the rounds made in `decaySeconds` multiply up to 0.001, or 60 dB down. A
    // delay of 0.0253 s and a decay of 1.3 s give about 0.874 a round, over some 51 rounds.
    const float feedback = std::pow(0.001f, delaySeconds / decaySeconds);
    std::vector<float> line(SamplesIn(delaySeconds));
    float dulled = 0;
    // The line is a ring: each slot is read before it is overwritten, and so returns what went in
    // one delay earlier. The delay must come to at least one sample.
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        wet[i] += line[at];
        dulled += (line[at] - dulled) * kBrightness;
        line[at] = dry[i] + dulled * feedback;
    }
}

/// Smears single echoes into a wash without colouring them.
void Diffuse(std::vector<float>& samples, float delaySeconds) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(SamplesIn(delaySeconds));
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        const float delayed = line[at];
        // An all-pass filter. The output uses the value just stored, so these two lines cannot be
        // swapped without colouring the sound.
        line[at] = samples[i] + delayed * kFeedback;
        samples[i] = delayed - line[at] * kFeedback;
    }
}

}  // namespace

size_t SamplesIn(float seconds) {
    // Negative times become 0 before the cast, which would turn them into huge sizes.
    return size_t(std::max(RoundToInt(double(seconds) * kSampleRate), 0));
}

Curve::Curve(float constant) : function([constant](float) { return constant; }) {}

Curve::Curve(std::vector<Point> points)
    : function([points = std::move(points)](float time) {
          // Finds the first point later than `time`, so the points must be in order and there must
          // be at least one. Two points at the same time make a jump: the later one wins, and the
          // line between them is never computed.
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin()) return next->value;
          const Point& last = *std::prev(next);
          if (next == points.end()) return last.value;
          return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
      }) {}

Curve Curve::Glide(float from, float to, float seconds) {
    return Curve([=](float time) { return to + (from - to) * std::exp(-time / seconds); });
}

Curve Curve::Wander(Random& random, float seconds, float rate, float low, float high) {
    std::vector<Point> points;
    // The last turn falls at or after the end. Six seconds at 1.3 turns a second need 7.8, rounded
    // up to 8, so nine points are drawn and the last lies at 6.15 s.
    for (int turn = 0; turn <= CeilToInt(seconds * rate); ++turn)
        points.push_back({float(turn) / rate, random.Real(low, high)});
    return Curve(std::move(points));
}

Curve Curve::Wobbled(float rate, float depth, float onset) const {
    return Times(Curve([=](float time) {
        // Without an onset the swing is full from the start, and the division is skipped.
        return 1 + depth * (onset > 0 ? Clamp01(time / onset) : 1) * std::sin(2 * kPi * rate * time);
    }));
}

Curve Curve::Times(Curve other) const {
    // Copies this curve, since it is often a temporary that is gone before the result is read.
    return Curve([self = *this, other = std::move(other)](float time) { return self(time) * other(time); });
}

Signal& Signal::Add(const Signal& other, float gain, float at) {
    const size_t offset = SamplesIn(at);
    // New samples are zero, so a gap before `at` is silent.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Shape(const Curve& gain) {
    float from = 0, to = gain(0);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t within = i % kSamplesPerReading;
        // Each block runs in a straight line from the previous reading to the one at its end, so
        // the gain never moves in stairs.
        if (within == 0) from = std::exchange(to, gain(TimeOf(i + kSamplesPerReading)));
        samples[i] *= Lerp(from, to, float(within) / kSamplesPerReading);
    }
    return *this;
}

Signal& Signal::Decay(float speed) {
    const float length = Seconds();
    // At the default speed 0.7% is left at the end, but at 2.5 it is 8%, so the last quarter is
    // also faded to nothing. The millisecond at the start prevents a click.
    return Shape(Curve::Glide(1, 0, length / speed)).Fade(kStrikeSeconds, length / 4);
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    const size_t in = SamplesIn(inSeconds), out = SamplesIn(outSeconds), count = samples.size();
    // A length of 0 skips the loop and with it the division.
    for (size_t i = 0; i < std::min(in, count); ++i) samples[i] *= float(i) / float(in);
    for (size_t i = 0; i < std::min(out, count); ++i) samples[count - 1 - i] *= float(i) / float(out);
    return *this;
}

Signal& Signal::Drive(float amount) {
    // Keeps everything within -1 and 1 and lifts quiet parts most: with an amount of 3, 0.1
    // becomes 0.29 and 1 becomes 0.995.
    for (float& sample : samples) sample = std::tanh(sample * amount);
    return *this;
}

Signal& Signal::LowPass(const Curve& cutoff, float resonance) {
    return Filter(Band::Low, cutoff, resonance);
}

Signal& Signal::HighPass(const Curve& cutoff, float resonance) {
    return Filter(Band::High, cutoff, resonance);
}

Signal& Signal::BandPass(const Curve& centre, float resonance) {
    return Filter(Band::Middle, centre, resonance);
}

/// A state-variable filter of two trapezoidal integrators, which stays stable however fast it is swept.
Signal& Signal::Filter(Band band, const Curve& frequency, float resonance) {
    const float damping = 1 / resonance;
    float tuning = 0, scale = 0, middleState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kSamplesPerReading == 0) {
            tuning = std::tan(kPi * Clamp(frequency(TimeOf(i)), 1.0f, kHighestFrequency) / kSampleRate);
            // Solves the feedback within one sample, so that `high` can be computed before the
            // `middle` and `low` that it depends on.
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const float high = (samples[i] - (tuning + damping) * middleState - lowState) * scale;
        const float middle = tuning * high + middleState;
        const float low = tuning * middle + lowState;
        middleState = tuning * high + middle;
        lowState = tuning * middle + low;
        // Scaling by the damping holds the middle band at a gain of 1 at its centre, whatever the
        // resonance.
        samples[i] = band == Band::Low ? low : (band == Band::High ? high : middle * damping);
    }
    return *this;
}

Signal& Signal::Reverb(float amount, float decaySeconds, float roomSize) {
    // The uneven delays keep the echoes from falling together into a pitch.
    constexpr std::array kEchoDelays = {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f};
    constexpr std::array kDiffusionDelays = {0.0121f, 0.0051f, 0.0017f};

    // Makes room for the tail first, as the echoes are written only as far as the dry signal
    // reaches.
    samples.resize(samples.size() + SamplesIn(decaySeconds));
    Signal wet{std::vector<float>(samples.size())};
    for (const float delay : kEchoDelays) AddEchoes(samples, delay * roomSize, decaySeconds, wet.samples);
    for (const float delay : kDiffusionDelays) Diffuse(wet.samples, delay * roomSize);
    return Add(wet, amount / kEchoDelays.size());
}

Signal& Signal::Wrap(float seconds) {
    const size_t count = SamplesIn(seconds);
    // The remainder lets a tail longer than the whole loop fold over several times.
    for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
    return *this;
}

Signal& Signal::CrossFade(float seconds) {
    const size_t count = SamplesIn(seconds);
    // The signal must be at least as long as the loop, as this subtraction is unsigned.
    const size_t overlap = samples.size() - count;
    for (size_t i = 0; i < overlap; ++i) {
        // Sine and cosine keep the power of unrelated noises steady through the blend. The first
        // sample is wholly the one that followed the end of the loop, which hides the seam.
        const float angle = kPi / 2 * float(i) / float(overlap);
        samples[i] = samples[i] * std::sin(angle) + samples[count + i] * std::cos(angle);
    }
    samples.resize(count);
    return *this;
}

Signal& Signal::KeepLast(float seconds) {
    // Cuts the front off, where filters are still settling from silence.
    samples.erase(samples.begin(), samples.end() - ptrdiff_t(SamplesIn(seconds)));
    return *this;
}

Signal Tone(Wave wave, const Curve& pitch, float seconds) {
    Signal tone{std::vector<float>(SamplesIn(seconds))};
    // The phase carries on when the pitch changes, so glides do not click. Doubles keep it from
    // drifting over long tones.
    double phase = 0, step = 0;
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        if (i % kSamplesPerReading == 0) step = double(std::min(pitch(TimeOf(i)), kHighestFrequency)) / kSampleRate;
        tone.samples[i] = SampleOf(wave, float(phase), float(step));
        phase += step;
        // One subtraction is enough, since the highest frequency limits a step to 0.45.
        if (phase >= 1) phase -= 1;
    }
    return tone;
}

Signal Noise(Random& random, float seconds) {
    Signal noise{std::vector<float>(SamplesIn(seconds))};
    // One draw for each sample, so a new length shifts whatever is drawn afterwards.
    for (float& sample : noise.samples) sample = random.Real(-1, 1);
    return noise;
}

}  // namespace fw::content::sounds
