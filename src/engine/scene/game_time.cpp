/*
 * Keeps the game clock, which BeginTick alone advances. Scaled time is summed in ticks and turned
 * into seconds when read.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

#include "engine/core/run_local.h"

namespace fw {
namespace {

struct TimeState {
    int64_t frame = 0;
    double scaledTicks = 0;  // counted in ticks, so that sums at scale 1 are exact
    double sceneLoadTicks = 0;
    double stepsOwed = 0;
    float scale = 1;
    float delta = kTickSeconds;
    bool inPhysicsStep = false;
};

RunLocal<TimeState> state;

}  // namespace

// Slow motion runs fewer physics steps, not shorter ones, so inside a step the scale does not
// count.
float Time::Delta() {
    return state->inPhysicsStep ? kTickSeconds : state->delta;
}
double Time::Now() {
    return state->scaledTicks / kTicksPerSecond;
}
double Time::UnscaledNow() {
    return double(state->frame) / kTicksPerSecond;
}
float Time::SinceSceneLoad() {
    return float((state->scaledTicks - state->sceneLoadTicks) / kTicksPerSecond);
}
int64_t Time::Frame() {
    return state->frame;
}
float Time::Scale() {
    return state->scale;
}
void Time::SetScale(float scale) {
    state->scale = std::max(0.0f, scale);
}
void Time::SetInPhysicsStep(bool inStep) {
    state->inPhysicsStep = inStep;
}
void Time::MarkSceneLoad() {
    state->sceneLoadTicks = state->scaledTicks;
}

// The fraction of a step left over is carried on: at scale 0.4 the sum goes 0.4, 0.8, 1.2, so the
// third tick answers 1 and keeps 0.2.
int Time::BeginTick() {
    ++state->frame;
    state->delta = kTickSeconds * state->scale;
    state->scaledTicks += state->scale;
    state->stepsOwed += state->scale;
    const int steps = int(state->stepsOwed);
    state->stepsOwed -= steps;
    return steps;
}

}  // namespace fw
