#pragma once

// The synthesiser: oscillators and noise, and what can be done to them. Times are in seconds, pitches in hertz.

#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace fw::content::sounds {

inline constexpr int kSampleRate = 44100;

size_t SamplesIn(float seconds);

/// A value that changes over time.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    Curve(float constant);
    /// Straight lines between the points, and level beyond the ends.
    Curve(std::initializer_list<Point> points) : Curve(std::vector(points)) {}
    explicit Curve(std::vector<Point> points);
    explicit Curve(std::function<float(float)> function) : function(std::move(function)) {}

    /// Approaches `to`, covering about two thirds of the way in each `seconds`.
    static Curve Glide(float from, float to, float seconds);
    /// Wanders between the bounds, turning that many times a second.
    static Curve Wander(Random& random, float seconds, float rate, float low, float high);

    /// Swings by `depth`, a share of the value, which grows from nothing over `onset`.
    Curve Wobbled(float rate, float depth, float onset = 0) const;
    Curve Times(Curve other) const;

    float operator()(float time) const { return function(time); }

private:
    std::function<float(float)> function;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// One channel of sound. Its operations change it in place and can be chained.
class Signal {
public:
    std::vector<float> samples;

    float Seconds() const { return float(samples.size()) / kSampleRate; }

    /// Mixes another signal in, growing as needed.
    Signal& Add(const Signal& other, float gain = 1, float at = 0);
    Signal& Shape(const Curve& gain);
    /// Dies away to nothing at its end, as something struck does. A higher `speed` spends more of it at the start.
    Signal& Decay(float speed = 5);
    Signal& Fade(float inSeconds, float outSeconds);
    /// Rounds the peaks off.
    Signal& Drive(float amount);

    /// A higher `resonance` rings more, and makes the band narrower.
    Signal& LowPass(const Curve& cutoff, float resonance = 0.7f);
    Signal& HighPass(const Curve& cutoff, float resonance = 0.7f);
    Signal& BandPass(const Curve& centre, float resonance);

    /// Adds a room that takes `decaySeconds` to fall silent. Two values of `roomSize` make a left and a right ear.
    Signal& Reverb(float amount, float decaySeconds, float roomSize = 1);

    /// Three ways to make a seamless loop of that length. Wrap folds what rings on past the end back onto the start;
    /// CrossFade blends the excess into the start, for noise; KeepLast suits a tone with whole cycles in that time.
    Signal& Wrap(float seconds);
    Signal& CrossFade(float seconds);
    Signal& KeepLast(float seconds);

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, const Curve& frequency, float resonance);
};

Signal Tone(Wave wave, const Curve& pitch, float seconds);
Signal Noise(Random& random, float seconds);

}  // namespace fw::content::sounds
