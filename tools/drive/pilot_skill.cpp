/*
 * Turns a skill's name into a function that worsens the expert's intent in place. The expert's
 * function is empty, so a caller must test it before the call.
 */
#include "drive/pilot_skill.h"

#include <fmt/format.h>

#include "drive/route_follower.h"
#include "drive/session.h"

namespace fw::drive {
namespace {

void LeaveButtonsAlone(RideIntent& intent) {
    intent.action = content::RouteAction::None;
}

class Novice {
public:
    void operator()(RideIntent& intent) {
        constexpr float kReactionSeconds = 0.3f, kKeyStepDegrees = 45;
        // Takes a new heading on the first tick and then once per reaction time, holding it in
        // between.
        if (ticks++ % TicksIn(kReactionSeconds) == 0) {
            heldHeading = intent.heading;
            // A heading of 100 gives 2.2 steps, rounds to 2 and becomes 90. No heading stays none.
            if (heldHeading) heldHeading = std::round(*heldHeading / kKeyStepDegrees) * kKeyStepDegrees;
        }
        intent.heading = heldHeading;
        LeaveButtonsAlone(intent);
    }

private:
    int ticks = 0;
    std::optional<float> heldHeading;
};

}  // namespace

PilotSkill PilotSkillNamed(std::string_view name) {
    if (name == "expert") return PilotSkill::Expert;
    if (name == "plain") return PilotSkill::Plain;
    if (name == "novice") return PilotSkill::Novice;
    throw StepFailure(fmt::format("'{}' is not one of expert, plain, novice", name));
}

std::function<void(RideIntent&)> ShortcomingsOf(PilotSkill skill) {
    if (skill == PilotSkill::Plain) return LeaveButtonsAlone;
    // A fresh Novice for each call, so no two pilots share a tick count or a held heading.
    if (skill == PilotSkill::Novice) return Novice{};
    return {};
}

}  // namespace fw::drive
