/*
 * Simulates particles on the CPU: it gives birth to them, moves them and removes them when their
 * lifetime runs out. OnLateUpdate drives Advance, unless that is left to a caller by
 * advancedByHand. Advance moves the living particles, then lets RunEmitter add new ones through
 * Emit and NewParticle. Size, colour and sheet frame are not stored but worked out from a
 * particle's age when asked for.
 */
#include "engine/render/particle_system.h"

#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {

float LifeCurve::At(float age) const {
    if (keys.empty()) return 1;
    const float place = Clamp01(age) * float(keys.size() - 1);
    const auto key = size_t(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - float(key));
}

Rect SheetAnimation::Uv(float age) const {
    if (!enabled || tilesX < 1 || tilesY < 1) return {0, 0, 1, 1};
    const int frames = tilesX * tilesY;
    const float progress = Repeat(frameOverTime.At(age) * float(cycleCount), 1);
    const int unwrapped = mode == Mode::SingleRow ? FloorToInt(progress * float(tilesX)) + rowIndex * tilesX
                                                  : FloorToInt(progress * float(frames));
    // Wraps a row index beyond the sheet back into it.
    const int frame = Modulo(unwrapped, frames);
    const Vec2 size = 1.0f / Vec2(tilesX, tilesY);
    // Frames count along the rows: on a sheet of 4 by 2, progress 0.8 gives frame 6, which is
    // column 2 of row 1, with its corner at (0.5, 0.5).
    const Vec2 corner = Vec2(frame % tilesX, frame / tilesX) * size;
    return {corner.x, corner.y, size.x, size.y};
}

void ParticleSystem::Play() {
    // Playing again while emitting does not restart the loop or repeat the burst.
    if (emitting) return;
    emitting = burstIsDue = hasPlayed = true;
    loopTime = owed = 0;
}

void ParticleSystem::Stop() {
    // Particles already born live out their time; OnDisable clears them as well.
    emitting = false;
}

void ParticleSystem::Emit(int count) {
    hasPlayed = true;
    // Births beyond maxParticles are dropped, not made up for later.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) particles.push_back(NewParticle());
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Moving comes before emitting, so that new particles are first seen at their place of birth.
    MoveParticles(seconds);
    if (emitting) RunEmitter(seconds);
    // hasPlayed protects a node whose system has yet to start, which would otherwise count as
    // finished.
    if (destroyWhenFinished && hasPlayed && !IsPlaying()) GetNode().Destroy();
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * sizeOverLife.At(particle.Age());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    const float age = particle.Age();
    // White with an alpha leaves red, green and blue alone, so the last factor just fades.
    return particle.startColor * Lerp(kWhite, endTint, age) * kWhite.WithAlpha(alphaOverLife.At(age));
}

void ParticleSystem::OnCreate() {
    random = Random(Service<RenderWorld>().effectSeeds.Next());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!advancedByHand) Advance(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

int ParticleSystem::Order(Hook) const {
    return kEffectsOrder;
}

void ParticleSystem::MoveParticles(float seconds) {
    // The limit stops strong drag from reversing the motion: drag 5 over 0.3 seconds would give
    // -0.5.
    const float keptSpeed = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        // Gravity acts in the space of the particles, so in local space it turns with the node.
        particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // The burst is used up even if emission is disabled at the time.
    const bool bursts = std::exchange(burstIsDue, false);
    if (emissionEnabled) {
        // Carries the fraction over: at rate 10, a step of 0.25 seconds owes 2.5, emits 2 and
        // keeps 0.5, so the next such step emits 3.
        owed += rate * seconds;
        const int count = FloorToInt(owed);
        owed -= float(count);
        Emit(count + (bursts ? burst : 0));
    }
    loopTime += seconds;
    if (loopTime < duration) return;
    loopTime = 0;
    // A looping system goes on with a new burst in its next step; any other stops emitting here.
    emitting = burstIsDue = looping;
}

Particle ParticleSystem::NewParticle() {
    Particle particle;
    // The order of the draws is part of the result: moving one changes what the same seed
    // produces.
    const Vec3 inBox{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    particle.position = inBox * birthBox + random.InsideUnitSphere() * birthRadius;
    particle.velocity = DrawDirection();
    particle.velocity *= Draw(startSpeed);
    particle.rotation = Draw(startRotation);
    particle.spin = Draw(spin);
    particle.startSize = Draw(startSize);
    particle.startColor = palette.empty() ? startColor : startColor * random.Pick(palette);
    // At least one tick of life, so that no particle is born already expired.
    particle.remainingLifetime = particle.startLifetime = std::max(Draw(startLifetime), kTickSeconds);

    const Node& node = GetNode();
    if (space == Space::World) {
        particle.position = node.ToWorld(particle.position);
        // Scales before rotating, because the scale is measured along the node's own axes.
        particle.velocity = node.Rotation() *
                            (scaling == Scaling::Hierarchy ? particle.velocity * node.WorldScale() : particle.velocity);
    }
    return particle;
}

Vec3 ParticleSystem::DrawDirection() {
    if (planar) return AngleAxis(Draw({-coneAngle, coneAngle}), kForward) * Normalized(direction);
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap instead of crowding them at its middle. A cone angle of 60 degrees draws from 0.5 to 1,
    // and 0.5 leaves a sideways length of about 0.87.
    const float along = Draw({std::cos(coneAngle * kDegToRad), 1});
    const float around = Draw({0, 2 * kPi});
    const Vec2 across = Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - along * along));
    return FromToRotation(kForward, direction) * Vec3(across, along);
}

ParticleSystem& AddParticles(Node& node, ParticleRenderer::Shape shape, Blend blend) {
    auto& renderer = node.Add<ParticleRenderer>();
    renderer.shape = shape;
    renderer.blend = blend;
    return node.Add<ParticleSystem>();
}

}  // namespace fw
