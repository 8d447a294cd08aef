#pragma once

#include <functional>
#include <string_view>

namespace fw::drive {

struct RideIntent;

/// How well the pilot rides, to judge a level's difficulty by.
enum class PilotSkill {
    Expert,
    Plain,   // never jumps or pumps
    Novice,  // nor that, and knows only eight directions, between which he is slow to change
};

/// "expert", "plain" or "novice". Throws a StepFailure for another name.
PilotSkill PilotSkillNamed(std::string_view name);

/// What a rider of that skill makes of the expert's intent, tick after tick. Empty for the expert.
std::function<void(RideIntent&)> ShortcomingsOf(PilotSkill skill);

}  // namespace fw::drive
