/*
 * Turns patterns of text into a stereo loop. The constructor reads one chord for each bar, Play
 * renders the steps of one player and lays them onto the shared left, right and room tracks, and
 * Mix adds the echoes of the room and folds the result to the length of the song. Calls to Play
 * only add, so their order does not matter, but Mix alters the tracks and belongs once after the
 * last of them.
 */
#include "content/sounds/song.h"

#include <map>

#include "engine/core/text.h"

namespace fw::content::sounds {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kSoftStroke = 0.45f;
constexpr float kGapSeconds = 0.025f;  // between one note and the next
constexpr float kRoomDecaySeconds = 1.3f;
constexpr float kRoomLowestHertz = 250;
constexpr float kRumbleHertz = 30;

// Counts a step and the dashes after it, up to the end of its bar. A dash that opens a bar
// therefore holds nothing over from the bar before.
size_t StepsHeld(const std::vector<std::string>& steps, size_t first) {
    size_t end = first + 1;
    while (end < steps.size() && steps[end] == "-") ++end;
    return end - first;
}

}  // namespace

Song::Song(float beatsPerMinute, std::string_view chordNames, float swing)
    : barSeconds(kBeatsPerBar * 60 / beatsPerMinute), swing(swing) {
    for (std::string name : Split(chordNames, ' ')) {
        const bool isMinor = name.ends_with('m');
        if (isMinor) name.pop_back();
        // Roots stay within one octave, from G3 up, so that no chord leaps away from the others.
        const float root = PitchOf(name + "3");
        chords.push_back({root < PitchOf("G3") ? 2 * root : root, isMinor});
    }
}

void Song::Play(const Player& player, Bars bars, std::string_view pattern) {
    const auto barPatterns = Split(pattern, '|');
    std::map<std::pair<float, float>, Signal> notes;  // by pitch and length, since most come again

    for (int index = 0; index < bars.count; ++index) {
        // Chords go by the bar of the song, but the pattern starts afresh with each run of bars.
        const int bar = bars.first + index;
        const auto steps = Split(Trim(barPatterns[size_t(index) % barPatterns.size()]), ' ');
        for (size_t step = 0; step < steps.size(); ++step) {
            // At 150 beats a minute a bar lasts 1.6 s, so one of eight steps sounds for 0.2 -
            // 0.025 = 0.175 s.
            const float held = barSeconds * float(StepsHeld(steps, step)) / float(steps.size()) - kGapSeconds;
            for (const float pitch : PitchesOf(steps[step], bar)) {
                const auto [note, isNew] = notes.try_emplace({pitch, held});
                if (isNew) note->second = player.instrument(Transposed(pitch, 12 * player.octave), held);
                Place(player, note->second, steps[step] == "o" ? kSoftStroke : 1, TimeOf(bar, step, steps.size()));
            }
        }
    }
}

Channels Song::Mix() {
    room.HighPass(kRoomLowestHertz);
    const auto finish = [&](Signal& dry, float roomSize) {
        // Reverb returns the dry sound along with its echoes. Subtracting the room leaves the
        // echoes, as the tracks already hold the notes themselves.
        const Signal echoes = Signal(room).Reverb(1, kRoomDecaySeconds, roomSize).Add(room, -1);
        return dry.Add(echoes).HighPass(kRumbleHertz).Wrap(barSeconds * float(chords.size()));
    };
    return {finish(left, 1.3f), finish(right, 1.47f)};
}

std::vector<float> Song::PitchesOf(const std::string& step, int bar) const {
    const auto [root, isMinor] = chords.at(size_t(bar));
    const float third = Transposed(root, isMinor ? 3 : 4);
    const float fifth = Transposed(root, 7);

    if (step == "-" || step == ".") return {};
    // Drums get one dummy pitch, because an empty list would mean a rest.
    if (step == "x" || step == "o") return {0};
    if (step == "c") return {root, third, fifth};
    if (step == "1") return {root};
    if (step == "3") return {third};
    if (step == "5") return {fifth};
    if (step == "8") return {2 * root};
    return {PitchOf(step)};
}

float Song::TimeOf(int bar, size_t step, size_t stepCount) const {
    const float beats = kBeatsPerBar * float(step) / float(stepCount);
    // Grows from nothing on the beat to half the swing at the half beat: a swing of 0.14 makes an
    // offbeat eighth 0.07 beats late.
    const float late = swing * PingPong(beats, 0.5f);
    return barSeconds * (float(bar) + (beats + late) / kBeatsPerBar);
}

void Song::Place(const Player& player, const Signal& note, float strength, float at) {
    const float gain = player.gain * strength;
    // Constant power: the centre gives both sides 0.71, and -1 gives the left all.
    const float angle = (player.pan + 1) * kPi / 4;
    left.Add(note, gain * std::cos(angle), at);
    right.Add(note, gain * std::sin(angle), at);
    if (player.reverb > 0) room.Add(note, gain * player.reverb, at);
}

}  // namespace fw::content::sounds
