#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace fw {

/// One of a CoinMover's coins.
class Coin : public Component {
public:
    float time = 0;       // progress along the path, 0..1
    float speed = 0;      // paths per second
    float amplitude = 0;  // screen pixels
    float sinBase = 0;
    Handle<ui::Image> image;
};

/// Sends coins flying one after another along a wavy path. They are made once, in its first frame.
class CoinMover : public Component {
public:
    static constexpr int kPoolSize = 100;
    static constexpr int kNoLimit = -1;

    Handle<Node> from, to;  // may move
    Template<Coin> templateCoin;
    float rateMin = 0, rateMax = 0.1f;  // s between two coins
    float speedMin = 1, speedMax = 1.2f;
    float amplitudeMin = 20, amplitudeMax = 40;
    float audioDelay = 1;  // the least time between two sounds, s
    int count = kNoLimit;  // counts down; one more coin than this starts
    Sound audioClip;
    Handle<ui::Box> target;  // the coins' parent; the mover itself when empty

    /// An end that is not given stays as it is.
    void Spawn(Node* newFrom = nullptr, Node* newTo = nullptr);
    /// The coins in flight still arrive.
    void Stop();
    /// Stops, and takes the coins in flight back.
    void Reset();
    bool IsActive() const { return isSpawning || !active.empty(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Answers false when it has started the last coin.
    bool StartCoin();
    /// Answers whether it has arrived.
    bool Fly(Coin& coin) const;
    void ReturnToPool(Coin& coin);

    std::vector<Handle<Coin>> active;
    std::deque<Handle<Coin>> inactive;
    float nextSpawn = 0;  // s
    float nextAudio = 0;  // s
    bool isSpawning = false;
};

}  // namespace fw
