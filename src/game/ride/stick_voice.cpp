/*
 * Decides when the rider cries out, thuds, cracks a bone or yells, and with what volume and pitch.
 * Body hits arrive through OnChildCollision and sound only during a crash. Yells come from
 * CheckYell during exciting flights, or from PlayYellDelayed, and both share the pause kept in
 * timerLastYell and timeBeforeAllowYell. Thuds and yells also share one audio source, so each sets
 * its volume before playing.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/foundation/game_engine_math.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

struct Range {
    float min, max;

    float Draw() const { return GameRandom().Real(min, max); }
};

constexpr Range kThudImpulse{2, 10};  // N·s
constexpr Range kThudVolume{0.25f, 0.8f};
constexpr Range kThudPitch{0.925f, 1.075f};
constexpr float kThudPauseSeconds = 0.1f;

constexpr float kCrackImpulse = 200;  // N·s
constexpr Range kCrackPitch{0.95f, 1.05f};
constexpr float kCrackPauseSeconds = 1.5f;
constexpr int kCrackPercent = 10;

constexpr float kYellVolume = 0.9f;
constexpr Range kYellPitch{0.9f, 1.1f};
constexpr Range kYellPauseSeconds{2, 4};
constexpr Range kEncoreDelaySeconds{0.3f, 0.6f};
constexpr Range kBoostYellDelaysSeconds[] = {{0.1f, 0.2f}, {0.3f, 0.4f}};
constexpr int kYellOdds = 5, kEncoreOdds = 15;  // one in so many
constexpr float kYellSecondsWithoutContact = 1;
constexpr std::string_view kYellTimer = "PlayYell";

// A flight is worth a yell while it climbs fast, and while it hangs at the top of a long arc.
constexpr float kSoaringSpeed = 8, kHangingSpeed = -1.5f;  // m/s upwards
constexpr float kSoaringSeconds = 0.2f, kHangingSeconds = 0.75f;

bool OneIn(int odds) {
    // Int leaves out its upper bound, so odds of 5 draw from 0 to 4 and one value in five hits.
    return GameRandom().Int(0, odds) == 1;
}

// Slow climbing does not count: after 0.8 s in the air, -1 m/s is thrilling but +3 m/s is not.
bool IsThrilling(const Bike& bike) {
    const float climb = bike.GetVelocityY();
    return (climb > kSoaringSpeed && bike.timerInAir > kSoaringSeconds) ||
           (climb > kHangingSpeed && climb < 0 && bike.timerInAir > kHangingSeconds);
}

void PlayOneOf(AudioSource& source, const std::vector<Sound>& clips, Range pitch) {
    source.pitch = pitch.Draw();
    // An empty list stays silent, as there is nothing to pick from.
    if (!clips.empty()) source.PlayOneShot(GameRandom().Pick(clips));
}

}  // namespace

void Stick::PlayPainClip() {
    Game::PlayRecordableAudioClip(isGirl ? audioClipPaingirl : audioClipPain, GetNode().Position(), 1, 0);
}

void Stick::PlayPainSound() {
    // Sounds once until Reset clears playedPain. doFaint calls PlayPainClip itself and so is not
    // held back by the flag.
    if (!std::exchange(playedPain, true)) PlayPainClip();
}

void Stick::OnChildCollision(const Contact& contact) {
    if (faint == 0) return;
    // Impulses from 2 to 10 are mapped onto volumes from 0.25 to 0.8, and harder hits stay at 0.8.
    // The short pause keeps a tumbling body from thudding at each touch.
    if (contact.impulse > kThudImpulse.min && timeSinceCollisionSound > kThudPauseSeconds)
        PlayImpactBody(GameEngineMath::ScaleValueWithSourceClamped(contact.impulse, kThudImpulse.min, kThudImpulse.max,
                                                                   kThudVolume.min, kThudVolume.max));
    // Tested apart from the thud, so one hit above 200 can cause both sounds.
    if (contact.impulse > kCrackImpulse && timeSinceBoneSound > kCrackPauseSeconds) PlayImpactBone(kCrackPercent);
}

void Stick::PlayImpactBody(float volume) {
    audioImpactBody->volume = volume;
    PlayOneOf(*audioImpactBody, clipsImpactBody, kThudPitch);
    timeSinceCollisionSound = 0;
}

void Stick::PlayImpactBone(int chance) {
    // Draws from 1 to 100, so a chance of 10 plays one time in ten. A failed draw leaves the timer
    // alone, and the next hard hit may try at once.
    if (GameRandom().Int(1, 101) > chance) return;
    PlayOneOf(*audioImpactBone, clipsImpactBone, kCrackPitch);
    timeSinceBoneSound = 0;
}

void Stick::CheckYell() {
    if (isGirl || isGhost || !game) return;
    // The pause runs out here, so for riders turned away above it stays where it is.
    timerLastYell += Game::deltaTime();
    // Needs the pause to be over, a bike, more than a second on timerReset and no crash. The bike
    // is tested here because IsThrilling dereferences it below.
    const bool mayYell = timerLastYell > timeBeforeAllowYell && bike &&
                         playerBiker->timerReset > kYellSecondsWithoutContact && faint == 0;
    if (!mayYell || !OneIn(kYellOdds) || !IsThrilling(*bike)) return;
    PlayYell();
    // One yell in fifteen gets an encore, which skips the checks above because PlayYell makes
    // none.
    if (OneIn(kEncoreOdds)) After(kYellTimer, kEncoreDelaySeconds.Draw(), [this] { PlayYell(); });
}

void Stick::PlayYell() {
    // Cuts off a thud or an earlier yell still sounding on the shared source.
    audioImpactBody->Stop();
    audioImpactBody->volume = kYellVolume;
    PlayOneOf(*audioImpactBody, clipsYell, kYellPitch);
    PauseYelling();
}

// Girls and ghosts stay silent here too, because only CheckYell lets the pause run out.
void Stick::PlayYellDelayed() {
    // Has to be tested before PauseYelling sets the timer to 0. When the pause is not over nothing
    // is scheduled, yet the pause still starts afresh.
    if (timerLastYell > timeBeforeAllowYell)
        for (const Range delay : kBoostYellDelaysSeconds) After(kYellTimer, delay.Draw(), [this] { PlayYell(); });
    PauseYelling();
}

void Stick::PauseYelling() {
    timerLastYell = 0;
    timeBeforeAllowYell = kYellPauseSeconds.Draw();
}

}  // namespace fw
