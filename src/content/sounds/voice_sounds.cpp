// A voice is a buzz shaped by the three resonances of the mouth, which move from vowel to vowel.

#include <array>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace fw::content::sounds {
namespace {

using Vowel = std::array<float, 3>;  // Hz

// Resonance picks a column by index, so the order within a row must match the gains and the
// sharpnesses in Say.
constexpr Vowel kAh{760, 1200, 2550};
constexpr Vowel kAw{590, 880, 2540};
constexpr Vowel kOh{450, 820, 2600};
constexpr Vowel kOo{320, 760, 2400};
constexpr Vowel kEh{560, 1800, 2550};
constexpr Vowel kEe{290, 2250, 3000};

constexpr float kMan = 1;
// Lifts the three resonances alike: the 760 Hz of kAh becomes about 927 Hz. It leaves the pitch
// alone, which the caller sets separately.
constexpr float kGirl = 1.22f;

struct Utterance {
    float seconds;
    Curve pitch;
    std::vector<Vowel> vowels;  // spread evenly over the length; two at least
    float throat = kMan;        // scales the resonances
    float breath = 0.2f;
};

// Follows one resonance through the vowels. Four vowels over 0.3 s lie 0.1 s apart, the first at 0
// and the last at the full length. With a single vowel the divisor would be 0, hence the minimum
// of two.
Curve Resonance(const Utterance& utterance, size_t index) {
    std::vector<Curve::Point> points;
    const float step = utterance.seconds / float(utterance.vowels.size() - 1);
    points.reserve(utterance.vowels.size());
    for (const Vowel& vowel : utterance.vowels)
        points.push_back({step * float(points.size()), vowel[index] * utterance.throat});
    return Curve(std::move(points));
}

Signal Say(Random& random, const Utterance& utterance) {
    // Alternating signs keep neighbouring resonances from cancelling between their peaks.
    constexpr std::array kGains = {1.0f, -0.9f, 0.55f};
    constexpr std::array kSharpness = {5.0f, 8.0f, 11.0f};

    const float seconds = utterance.seconds;
    const Curve unsteady = utterance.pitch.Times(Curve::Wander(random, seconds, 45, 0.985f, 1.015f));
    // The breath is mixed in before the filters, so it takes on the vowel as the buzz does. The
    // mix is const because each resonance must filter its own copy of it.
    const Signal buzz = Tone(Wave::Saw, unsteady, seconds).Add(Noise(random, seconds), utterance.breath);

    Signal voice;
    for (size_t index = 0; index < kGains.size(); ++index)
        voice.Add(Signal(buzz).BandPass(Resonance(utterance, index), kSharpness[index]), kGains[index]);
    // Both fades shrink with short sounds. Below 0.18 s the first is a sixth of the length: 0.11 s
    // gives about 0.018 s, and 0.0385 s for the second.
    return voice.LowPass(5000).Fade(std::min(0.03f, seconds / 6), seconds * 0.35f);
}

/// Many people saying the same, each in their own time and at their own pitch.
Signal Crowd(Random& random, const Utterance& utterance) {
    constexpr int kPeople = 26;
    Signal crowd;
    for (int person = 0; person < kPeople; ++person) {
        Utterance own = utterance;
        own.throat = random.Real(0.92f, 1.28f);
        // Higher resonances come with a higher voice, hence the square of the throat. The factor
        // runs from 0.75 * 0.92 * 0.92, about 0.63, to 1.3 * 1.28 * 1.28, about 2.13.
        own.pitch = utterance.pitch.Times(random.Real(0.75f, 1.3f) * own.throat * own.throat)
                        .Times(Curve::Wander(random, own.seconds, 3, 0.95f, 1.05f));
        // Shortening moves the vowels closer together but not the points of the pitch curve, so a
        // hasty voice stops before the curve has ended.
        own.seconds *= random.Real(0.7f, 1);
        const float delay = random.Real(0, 0.25f);
        crowd.Add(Say(random, own).Fade(0.12f, own.seconds / 2), 1, delay);
    }
    return crowd;
}

Signal Whistle(Random& random, const Curve& pitch, float seconds) {
    return Tone(Wave::Sine, pitch.Wobbled(9, 0.006f), seconds)
        .Add(Noise(random, seconds).BandPass(pitch, 14), 0.9f)
        .Fade(0.03f, 0.07f);
}

Signal Cheer(Random& random) {
    // Repeating a vowel holds it, as vowels are evenly spaced: eight over 2.6 s lie about 0.37 s
    // apart, so kAh lasts from about 0.74 s to 1.86 s before Crowd shortens it.
    const Utterance yeah{.seconds = 2.6f,
                         .pitch = {{0, 190}, {0.35f, 270}, {1.6f, 255}, {2.6f, 200}},
                         .vowels = {kEe, kEh, kAh, kAh, kAh, kAh, kAw, kAw},
                         .breath = 0.9f};
    return Crowd(random, yeah)
        .Add(Crackle(random, 420, 2.7f, 900, 2600).Fade(0.3f, 0.5f), 2.2f, 0.15f)
        .Add(Whistle(random, {{0, 1900}, {0.15f, 2800}, {0.45f, 2700}, {0.6f, 2100}}, 0.6f), 0.25f, 0.5f)
        .Reverb(0.6f, 1.1f);
}

Signal Groan(Random& random) {
    const Utterance aww{.seconds = 1.8f,
                        .pitch = {{0, 185}, {0.25f, 210}, {1.8f, 115}},
                        .vowels = {kAh, kAw, kAw, kOh, kOo},
                        .breath = 0.5f};
    return Crowd(random, aww).Reverb(0.6f, 1.1f);
}

Signal Ouch(Random& random, float pitch, float throat) {
    const Curve wince{{0, pitch}, {0.07f, pitch * 1.45f}, {0.42f, pitch * 0.8f}};
    return Say(random, {.seconds = 0.42f, .pitch = wince, .vowels = {kAh, kAh, kOh, kOo}, .throat = throat});
}

Signal Pain(Random& random) {
    return Ouch(random, 175, kMan);
}

Signal GirlsPain(Random& random) {
    return Ouch(random, 350, kGirl);
}

Signal WooHoo(Random& random) {
    return Say(random, {0.22f, {{0, 250}, {0.22f, 400}}, {kOo, kOo, kOh}})
        .Add(Say(random, {0.5f, {{0, 440}, {0.1f, 520}, {0.5f, 330}}, {kOh, kOo, kOo}}), 1, 0.25f);
}

Signal Whoa(Random& random) {
    const Curve pitch = Curve{{0, 190}, {0.22f, 340}, {0.8f, 230}}.Wobbled(7, 0.04f, 0.5f);
    return Say(random, {0.8f, pitch, {kOo, kAw, kAh, kAh, kOh}});
}

Signal Yeah(Random& random) {
    return Say(random, {0.65f, {{0, 220}, {0.18f, 350}, {0.45f, 330}, {0.65f, 240}}, {kEe, kEh, kEh, kAh, kAh}});
}

Signal Laugh(Random& random) {
    constexpr int kSyllables = 5;
    Signal laugh;
    for (int syllable = 0; syllable < kSyllables; ++syllable) {
        const float pitch = Transposed(300, -syllable);
        const float at = 0.17f * float(syllable);
        // A puff of noise around the second resonance of kAh leads each syllable. The voice sets
        // in 0.04 s later, while the puff has 0.02 s to go, and ends 0.02 s before the next puff.
        laugh.Add(Noise(random, 0.06f).BandPass(kAh[1], 2).Fade(0.03f, 0.02f), 0.25f, at)
            .Add(Say(random, {0.11f, {{0, pitch * 1.1f}, {0.11f, pitch * 0.85f}}, {kAh, kAh}}), 1, at + 0.04f);
    }
    return laugh;
}

Signal AdmiringWhistle(Random& random) {
    return Whistle(random, {{0, 1100}, {0.2f, 2500}}, 0.22f)
        .Add(Whistle(random, {{0, 1100}, {0.17f, 2100}, {0.55f, 950}}, 0.55f), 1, 0.32f);
}

/// The playground's "nyah nyah" on its falling third.
Signal Taunt(Random& random) {
    constexpr struct {
        const char* note;
        float seconds;
    } kSyllables[] = {{"G4", 0.2f}, {"E4", 0.16f}, {"A4", 0.14f}, {"G4", 0.3f}, {"E4", 0.36f}};

    Signal taunt;
    for (const auto& [note, seconds] : kSyllables) {
        const Curve pitch = Curve::Glide(PitchOf(note) * 0.9f, PitchOf(note), 0.02f);
        // Each syllable is added at the length reached so far, so they follow one another without
        // gaps and take 1.16 s together.
        taunt.Add(Say(random, {seconds, pitch, {kEe, kEh, kAh, kAh}, kGirl}), 1, taunt.Seconds());
    }
    return taunt;
}

}  // namespace

// Hands over the functions themselves, so nothing is synthesized here. They take the random source
// alone, which is why Pain and GirlsPain wrap Ouch.
std::vector<Recipe> VoiceRecipes() {
    return {
        {kCheer, Cheer, -15},        {kGroan, Groan, -16},     {kPain, Pain, -16},
        {kPainGirl, GirlsPain, -17}, {kYells[0], WooHoo, -17}, {kYells[1], Whoa, -17},
        {kYells[2], Yeah, -17},      {kChatLaugh, Laugh, -16}, {kChatWhistle, AdmiringWhistle, -18},
        {kChatTaunt, Taunt, -16},
    };
}

}  // namespace fw::content::sounds
