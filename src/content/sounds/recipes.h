#pragma once

#include <functional>
#include <vector>

#include "content/sounds/signal.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_clip.h"

namespace fw::content::sounds {

/// One signal, or a left and a right one of the same length.
struct Channels {
    Channels(Signal mono) : signals{std::move(mono)} {}
    Channels(Signal left, Signal right) : signals{std::move(left), std::move(right)} {}

    std::vector<Signal> signals;
};

enum class Playing { Once, InALoop };

/// How one clip is made.
struct Recipe {
    Name name;
    std::function<Channels(Random&)> make;  // at any level
    float loudness;                         // dB below full scale, of the loudest tenth of a second
    Playing playing = Playing::Once;
};

std::vector<Recipe> MenuRecipes();
std::vector<Recipe> RaceRecipes();
std::vector<Recipe> RideRecipes();
std::vector<Recipe> VoiceRecipes();
std::vector<Recipe> TuneRecipes();
std::vector<Recipe> AllRecipes();

/// Makes the clip and brings it to its loudness, short of clipping. The result is the same every time.
Pcm Bake(const Recipe& recipe);

}  // namespace fw::content::sounds
