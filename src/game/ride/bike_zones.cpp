// What the course's trigger volumes mean to a bike.

#include "game/foundation/defs.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint.h"
#include "game/ride/player_biker.h"
#include "game/ride/star.h"
#include "game/ride/stick.h"
#include "game/ride/zones.h"

namespace fw {
namespace {

// Material names are matched by prefix and the first match wins, so if one prefix begins another,
// the longer one must come first.
constexpr std::pair<std::string_view, int Bike::*> kZoneCounters[] = {
    {zone::kAirStabalize, &Bike::stabalizeTrigger},
    {zone::kFallOffCube, &Bike::fallOffCubeTrigger},
    {zone::kJump, &Bike::jumpTrigger},
    {zone::kPump, &Bike::pumpTrigger},
    {zone::kLooping, &Bike::loopingTrigger},
    {zone::kCameraMoveUp, &Bike::cameraMoveUpTrigger},
    {zone::kCameraMoveDown, &Bike::cameraMoveDownTrigger},
    {zone::kAirSpeed, &Bike::airSpeedTrigger},
    {zone::kAccel, &Bike::accelTrigger},
};

}  // namespace

// Zones are counted rather than flagged, so a bike in two overlapping zones of one kind stays
// inside until it has left both.
void Bike::OnTriggerEnter(Collider& other) {
    if (!stick->isRiding) return;
    const std::string& name = other.Material().name;
    if (int* counter = ZoneCounter(name)) ++*counter;

    if (name.starts_with(zone::kCheckpoint)) EnterGate(other);
    // The pointer stays set after the exit; ApplySpeedZones therefore checks the counter as well.
    if (name.starts_with(zone::kAirSpeed)) airSpeedComponent = other.GetNode().Get<AirSpeedTrigger>();
    if (name.starts_with(zone::kAccel)) EnterBoost(other);
    if (name.starts_with(zone::kStarTrigger)) game->StarCollected(*playerBiker, other.GetNode().Require<Star>());
}

void Bike::OnTriggerExit(Collider& other) {
    int* counter = ZoneCounter(other.Material().name);
    // An entry made while not riding isn't counted, but its exit still arrives, so the counter
    // must not drop below zero.
    if (counter && *counter > 0) --*counter;
}

int* Bike::ZoneCounter(std::string_view zoneName) {
    for (const auto& [prefix, counter] : kZoneCounters)
        if (zoneName.starts_with(prefix)) return &(this->*counter);

    if (!game || !game->isTutor || !zoneName.starts_with(zone::kTutorialTrigger)) return nullptr;
    // The single character after the prefix picks the counter: "3" gives index 3, and "12" gives
    // 1. An empty rest, a non-digit or an index beyond the array gives null.
    zoneName.remove_prefix(zone::kTutorialTrigger.size());
    const int digit = zoneName.empty() ? -1 : zoneName.front() - '0';
    return digit >= 0 && digit < int(tutorTrigger.size()) ? &tutorTrigger[size_t(digit)] : nullptr;
}

void Bike::EnterGate(Collider& trigger) {
    Checkpoint* gate = trigger.GetNode().GetInParents<Checkpoint>();
    // The race decides whether the gate counts; the gate itself hears of it only after a yes.
    if (gate && game->CheckpointReached(*playerBiker, *gate)) gate->CheckpointReached(playerBiker->playerNo);
}

void Bike::EnterBoost(Collider& trigger) {
    constexpr float kShakeSeconds = 1.2f;
    // Once timeFinish is set the boost is dropped. The zone counter has still gone up, so a null
    // pointer is what keeps ApplySpeedZones from acting.
    accelComponent = playerBiker->timeFinish == 0 ? &trigger.GetNode().Require<AccelTrigger>() : nullptr;
    if (!accelComponent) return;
    accelComponent->PlayExplosion(GetNode().Position(), playerBiker->playerNo);
    stick->PlayYellDelayed();
    if (playerBiker->IsLocal()) game->ShakeCamera(kShakeSeconds, false);
}

bool Bike::IsOffCube() const {
    // Either a fall-off zone is touched, or the bike is low, falling fast and long in the air, all
    // three at once.
    return fallOffCubeTrigger > 0 || (GetNode().Position().y < Defs::kFallOffY &&
                                      GetVelocityY() < Defs::kFallOffSpeedY && timerInAir > Defs::kFallOffAirTime);
}

}  // namespace fw
