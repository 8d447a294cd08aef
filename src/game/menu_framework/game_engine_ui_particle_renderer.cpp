/*
 * Turns the live particles of a particle system into UI quads. Initialize takes over the system's
 * clock and switches off its own renderer, so that nothing is advanced or drawn twice. After that
 * one of the two update steps advances it, depending on fixedTime, and Paint builds the quads anew
 * from the particles' current state.
 */
#include "game/menu_framework/game_engine_ui_particle_renderer.h"

#include "engine/render/particle_system.h"

namespace fw {

bool GameEngineUIParticleRenderer::Initialize() {
    pSystem = GetNode().Get<ParticleSystem>();
    if (!pSystem) return false;
    // A lower limit is kept: 500 stays 500, while 20000 becomes 14000.
    pSystem->maxParticles = std::min(pSystem->maxParticles, kMaxParticles);
    pSystem->scaling = ParticleSystem::Scaling::Hierarchy;
    pSystem->advancedByHand = true;
    if (auto* worldRenderer = GetNode().Get<ParticleRenderer>()) worldRenderer->SetEnabled(false);
    return true;
}

void GameEngineUIParticleRenderer::OnCreate() {
    if (!Initialize()) SetEnabled(false);
}

void GameEngineUIParticleRenderer::OnUpdate() {
    if (pSystem && !fixedTime) pSystem->Advance(Time::UnscaledDelta());
}

void GameEngineUIParticleRenderer::OnLateUpdate() {
    if (pSystem && fixedTime) pSystem->Advance(Time::UnscaledDelta());
}

void GameEngineUIParticleRenderer::Paint(ui::Painter& painter) {
    ui::Geometry& geometry = painter.Scratch();
    BuildGeometry(geometry);
    painter.Draw(geometry, texture, blend);
}

void GameEngineUIParticleRenderer::BuildGeometry(ui::Geometry& geometry) {
    geometry.Clear();
    if (!pSystem || !GetNode().IsActiveInScene()) return;
    const bool isLocal = pSystem->space == ParticleSystem::Space::Local;
    for (const Particle& particle : pSystem->Particles()) {
        const Vec2 center = isLocal ? particle.position : GetNode().ToLocal(particle.position);
        const float angle = -particle.rotation * kDegToRad;
        // Half the size along the turned x axis; the quad's corners at -1 and 1 are multiples of
        // it. Size 10 without rotation gives right (5, 0) and up (0, 5).
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (pSystem->CurrentSize(particle) / 2);
        const Vec2 up(-right.y, right.x);
        auto quad = QuadOf({-1, -1, 2, 2}, pSystem->CurrentColor(particle), pSystem->sheet.Uv(particle.Age()));
        for (ui::Vertex& corner : quad) corner.position = center + right * corner.position.x + up * corner.position.y;
        geometry.AddQuad(quad);
    }
}

}  // namespace fw
