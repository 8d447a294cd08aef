#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace fw {

/// Each particle draws its own value between the two. One number stands for both.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// A value over a particle's life, through evenly spaced keys: `{0, 1, 1, 0}` grows, holds and shrinks.
struct LifeCurve {
    LifeCurve(std::initializer_list<float> keys) : keys(keys) {}

    float At(float age) const;

    std::vector<float> keys;
};

struct Particle {
    Vec3 position;  // in the system's space
    Vec3 velocity;
    float rotation = 0;  // degrees, clockwise
    float spin = 0;
    float startSize = 1;
    Color startColor;
    float startLifetime = 1;
    float remainingLifetime = 1;

    /// From 0 at birth to 1 at death.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

/// Plays the tiles of a texture over each particle's life.
struct SheetAnimation {
    enum class Mode { WholeSheet, SingleRow };

    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    Mode mode = Mode::WholeSheet;
    int rowIndex = 0;
    int cycleCount = 1;
    LifeCurve frameOverTime{0, 1};

    /// The texture rectangle at that age, with rows counted from the bottom; the whole texture when disabled.
    Rect Uv(float age) const;
};

/// Emits and moves particles. It needs no GL and has its own random stream. A ParticleRenderer on the same node
/// shows them in the world.
class ParticleSystem : public Component {
public:
    enum class Space { Local, World };
    enum class Scaling {
        Hierarchy,  // the node's scale applies to sizes and speeds too
        Shape,      // only to where particles are born
    };

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;                // s of emitting, for one loop
    bool destroyWhenFinished = false;  // destroys the node once the last particle is gone
    bool advancedByHand = false;       // only Advance moves it
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    Space space = Space::World;
    Scaling scaling = Scaling::Hierarchy;

    bool emissionEnabled = true;  // apart from playing; Emit ignores it
    float rate = 0;               // particles a second
    int burst = 0;                // particles at the start of each loop

    Vec3 direction = kUp;   // in the node's axes
    float coneAngle = 25;   // degrees off the direction; 180 for every way
    bool planar = false;    // keeps directions in the node's x-y plane, for the UI
    float birthRadius = 0;  // particles are born within this sphere, plus the box
    Vec3 birthBox;

    Spread startLifetime = 1;  // s
    Spread startSpeed = 1;
    Spread startSize = 0.2f;  // across
    Spread startRotation;     // degrees
    Spread spin;              // degrees a second
    Color startColor;
    std::vector<Color> palette;  // when not empty, each particle multiplies startColor by one of these

    Vec3 gravity;    // in the system's space
    float drag = 0;  // the share of its speed that a particle loses in a second
    LifeCurve sizeOverLife{1};
    LifeCurve alphaOverLife{1, 1, 0};
    Color endTint;  // reached at death
    SheetAnimation sheet;

    /// Starts a new round of emitting, unless one is under way.
    void Play();
    /// Ends the emitting; the particles live on.
    void Stop();
    void Clear() { particles.clear(); }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    void Emit(int count);
    void Advance(float seconds);

    std::span<const Particle> Particles() const { return particles; }
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int Order(Hook hook) const override;

private:
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle();
    Vec3 DrawDirection();
    float Draw(Spread spread) { return random.Real(spread.min, spread.max); }

    std::vector<Particle> particles;
    Random random;
    float loopTime = 0;
    float owed = 0;  // the fraction of a particle that the rate has earned
    bool emitting = false;
    bool burstIsDue = false;
    bool hasPlayed = false;
};

/// Shows the particles of the system on its node, facing the camera.
class ParticleRenderer : public Renderer {
public:
    enum class Shape {
        Disc,
        Square,
        Star,
        Confetti,  // a slip that flips over as it spins
        Streak,    // drawn out along its velocity
    };

    Shape shape = Shape::Disc;
    TexturePtr texture;  // makes every particle a square that shows it
    Blend blend = Blend::Alpha;

    void Submit(DrawQueue& queue) const override;
};

/// Gives the node a ParticleSystem and a ParticleRenderer.
ParticleSystem& AddParticles(Node& node, ParticleRenderer::Shape shape = ParticleRenderer::Shape::Disc,
                             Blend blend = Blend::Alpha);

}  // namespace fw
