/*
 * Adds the script lines by which a pilot rides, to the level's end or for a time.
 */
#include "drive/pilot.h"
#include "drive/vocabulary.h"

namespace fw::drive {

void AddRaceLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("ride [DEVICE]", [](Session& session, const ScriptLine& line) {
        const RideDevice device = line.ArgumentCount() > 0 ? RideDeviceNamed(line.Text(0)) : RideDevice::Gamepad;
        if (!Pilot(session, device).Ride()) throw StepFailure("the pilot did not reach the level's end");
    });
    vocabulary.AddAction("ride-for SECONDS DEVICE", [](Session& session, const ScriptLine& line) {
        // Fixed before the pilot is made, so waiting for a level uses up the time. Falling short
        // is no failure here.
        const DateTime end = DateTime::UtcNow() + TimeSpan::Seconds(line.Seconds(0));
        Pilot(session, RideDeviceNamed(line.Text(1))).RideUntil([end] { return DateTime::UtcNow() >= end; });
    });
}

}  // namespace fw::drive
