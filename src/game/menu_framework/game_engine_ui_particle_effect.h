#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace fw {

/// Flies, spins and scales one node, on scaled time, until it falls off the screen.
class GameEngineUIParticle {
public:
    /// What each particle draws its values from. Rates are per 1/60 s, and rotations in degrees per frame.
    struct Ranges {
        Vec2 minSpeed, maxSpeed;
        Vec3 minRotation, maxRotation;
        float minGravity = 0, maxGravity = 0;
        Vec2 scaleChange;
    };

    GameEngineUIParticle(Node& object, const Ranges& ranges, Random& random);

    Vec3 speed;
    Vec3 rotation;
    float gravity = 0;
    Vec2 scaleChange;
    bool destroyOnZeroScale = false;
    float destroyPositionY = -1;  // screen pixels

    void Tick();
    bool NeedsDestruction() const { return !object; }

private:
    void DestroyObject();

    Handle<Node> object;
};

/// Spawns copies of a template as scripted particles.
class GameEngineUIParticleEffect : public Component {
public:
    Template<Node> templateParticle;  // without one nothing is spawned
    std::vector<GameEngineUIParticle> activeParticles;

    void createCustomEffect(int cntParticles, Node* parent, const GameEngineUIParticle::Ranges& ranges);
    void createExplodeAndFallDownEffect(int cntParticles, Node* parent);

private:
    void OnUpdate() override;

    Random random;
};

}  // namespace fw
