/*
 * Keeps a fixed pool of coins and sends them one at a time from one node to another. Spawn only
 * sets the ends and a flag; OnUpdate counts down to the next launch and moves the coins in flight,
 * and an arrived coin returns to the pool with new random values. Both ends must be set before a
 * launch, as their positions are read during the flight.
 */
#include "game/menus_front/base/coin_mover.h"

#include "game/foundation/game_engine_audio.h"
#include "game/menus_front/base/effects_random.h"

namespace fw {

void CoinMover::OnStart() {
    for (int i = 0; i < kPoolSize; ++i) {
        Coin& coin = templateCoin.Instantiate(target ? &target->GetNode() : &GetNode());
        if (target) coin.GetNode().SetPosition(GetNode().Position());
        coin.image = coin.GetNode().Require<ui::Image>();
        ReturnToPool(coin);
    }
    nextAudio = 0;
    nextSpawn = MenuEffectsRandom().Real(rateMin, rateMax);
    isSpawning = false;
}

void CoinMover::Spawn(Node* newFrom, Node* newTo) {
    // OnStart clears isSpawning, so it has to run before the flag is set, or it would cancel this
    // spawn.
    if (IsRunning()) EnsureStarted();
    if (newFrom) from = newFrom;
    if (newTo) to = newTo;
    isSpawning = true;
}

void CoinMover::Stop() {
    isSpawning = false;
    nextAudio = 0;
}

void CoinMover::Reset() {
    for (Coin* coin : std::exchange(active, {})) ReturnToPool(*coin);
    Stop();
}

void CoinMover::OnUpdate() {
    nextAudio -= Time::Delta();
    if (isSpawning) {
        nextSpawn -= Time::Delta();
        if (nextSpawn < 0) {
            if (!inactive.empty() && !StartCoin()) return;
            nextSpawn = MenuEffectsRandom().Real(rateMin, rateMax);
        }
    }
    // The predicate moves the coin as it decides, which works because std::erase_if calls it
    // exactly once per coin.
    std::erase_if(active, [this](Coin* coin) {
        const bool hasArrived = Fly(*coin);
        if (hasArrived) ReturnToPool(*coin);
        return hasArrived;
    });
}

bool CoinMover::StartCoin() {
    Coin& coin = *active.emplace_back(inactive.front());
    inactive.pop_front();
    coin.GetNode().SetActive(true);
    coin.GetNode().SetPosition(from->Position());
    coin.time = 0;

    // With a count of 2, two coins lower it to 0 and the third ends the run, without a sound.
    if (count == 0) {
        isSpawning = false;
        return false;
    }
    if (count > 0) --count;
    if (audioClip && nextAudio <= 0) {
        GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
        nextAudio = audioDelay;
    }
    return true;
}

bool CoinMover::Fly(Coin& coin) const {
    constexpr float kFadeShare = 0.2f;  // of the path, at either end
    coin.time += Time::Delta() * coin.speed;
    // sinBase is counted in waves, as it is added before the factor of 2 pi: 0.25 starts at a
    // crest.
    const float wave = std::sin((coin.time + coin.sinBase) * 2 * kPi) * coin.amplitude;
    coin.GetNode().SetPosition(Lerp(from->Position(), to->Position(), Clamp01(coin.time)) + kUp * wave);
    // Alpha is 0.5 at the times 0.1 and 0.9, and 1 from 0.2 to 0.8.
    coin.image->color.a = Clamp01(std::min(coin.time, 1 - coin.time) / kFadeShare);
    return coin.time >= 1;
}

void CoinMover::ReturnToPool(Coin& coin) {
    Random& random = MenuEffectsRandom();
    coin.speed = random.Real(speedMin, speedMax);
    coin.amplitude = random.Real(amplitudeMin, amplitudeMax);
    coin.sinBase = random.Real(0, kPi);
    coin.image->color = kWhite.WithAlpha(0);
    coin.GetNode().SetActive(false);
    inactive.emplace_back(coin);
}

}  // namespace fw
