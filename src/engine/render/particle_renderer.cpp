/*
 * Draws the particles of the ParticleSystem on the same node as flat shapes that face the camera.
 * Submit turns each particle into a Facet in world space, and the shape's helper appends its
 * triangles to one immediate mesh. Size, colour and sheet frame are asked of the system at that
 * moment, so nothing is stored here between frames.
 */
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr int kDiscSides = 10;
constexpr float kStreakSeconds = 0.04f;
constexpr float kConfettiAspect = 0.55f;
constexpr float kConfettiFlipsPerTurn = 2.3f;

/// A particle as the camera sees it.
struct Facet {
    // The two axes run from the centre to the edge, so they are half the particle's size and
    // already contain its rotation.
    Vec3 center, right, up;
    Color color;
};

void AppendStar(Mesh& mesh, const Facet& facet) {
    const std::vector<Vec2> outline = StarOutline(5, 1, 0.45f);
    const size_t first = mesh.vertices.size();
    mesh.vertices.push_back({.position = facet.center, .color = Pack(facet.color)});
    // Goes one step past the end to repeat the first point, which closes the fan round the centre.
    for (size_t i = 0; i <= outline.size(); ++i) {
        const Vec2& point = outline[i % outline.size()];
        mesh.vertices.push_back(
            {.position = facet.center + facet.right * point.x + facet.up * point.y, .color = Pack(facet.color)});
    }
    JoinFan(mesh, first);
}

void AppendConfetti(Mesh& mesh, const Facet& facet, const Particle& particle) {
    // Tumbling is imitated by squeezing the height with a cosine, and a negative value turns the
    // piece over. At a flip angle of 60 degrees the cosine is 0.5, so the height factor is 0.275
    // and the shade 0.85.
    const float facing = std::cos(particle.rotation * kDegToRad * kConfettiFlipsPerTurn);
    AppendQuad(mesh, facet.center, facet.right, facet.up * facing * kConfettiAspect,
               facet.color.Shaded(Lerp(0.7f, 1, std::abs(facing))));
}

void AppendStreak(Mesh& mesh, const Facet& facet, Vec3 velocity, const View& view) {
    const float radius = Length(facet.right);
    // Perpendicular both to the motion and to the line of sight, so the streak lies along its path
    // and still turns its flat side to the camera. The particle's own rotation plays no part.
    const Vec3 across = Normalized(Cross(velocity, facet.center - view.position));
    // The half length grows with speed: at 10 metres a second it is the radius plus 0.4 metres.
    AppendDisc(mesh, facet.center, across * radius, Normalized(velocity) * radius + velocity * kStreakSeconds,
               facet.color, 6);
}

}  // namespace

void ParticleRenderer::Submit(DrawQueue& queue) const {
    const Node& node = GetNode();
    const ParticleSystem* system = node.Get<ParticleSystem>();
    if (!system || system->Particles().empty()) return;

    const View& view = queue.view;
    // Local particles follow the node because its matrix is applied at drawing time; world
    // particles were converted at birth and need no matrix.
    const Mat4 toWorld = system->space == ParticleSystem::Space::Local ? node.WorldMatrix() : Mat4{1};
    const float scale = system->scaling == ParticleSystem::Scaling::Hierarchy ? node.WorldScale().x : 1;
    queue.AddImmediate({.material = EffectMaterial(blend, texture)}, [&](Mesh& mesh) {
        for (const Particle& particle : system->Particles()) {
            const float angle = particle.rotation * kDegToRad;
            const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * system->CurrentSize(particle) * scale / 2.0f;
            // At 90 degrees, right becomes the view's down and up becomes its right, so a positive
            // rotation turns clockwise on the screen.
            const Facet facet{Vec3(toWorld * Vec4(particle.position, 1)), view.right * turn.x - view.up * turn.y,
                              view.up * turn.x + view.right * turn.y, system->CurrentColor(particle)};
            // A texture overrides the chosen shape, as the square is the one that is given texture
            // coordinates from the sheet.
            switch (texture ? Shape::Square : shape) {
                case Shape::Disc: AppendDisc(mesh, facet.center, facet.right, facet.up, facet.color, kDiscSides); break;
                case Shape::Square:
                    AppendQuad(mesh, facet.center, facet.right, facet.up, facet.color,
                               system->sheet.Uv(particle.Age()));
                    break;
                case Shape::Star: AppendStar(mesh, facet); break;
                case Shape::Confetti: AppendConfetti(mesh, facet, particle); break;
                // The 3x3 part brings the velocity into the same space as the centre without
                // adding the node's position.
                case Shape::Streak: AppendStreak(mesh, facet, glm::mat3(toWorld) * particle.velocity, view); break;
            }
        }
    });
}

}  // namespace fw
