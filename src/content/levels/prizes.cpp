/*
 * Builds the prizes that a race scene gets: a trophy with a physics body, a confetti emitter and
 * standing letters. The public functions each add a node to the scene, which owns it, and answer a
 * reference for the caller to keep. Nothing here starts the confetti or lets the cup fall.
 */
#include "content/levels/prizes.h"

#include "content/kit/theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"
#include "game/ride/bike.h"

namespace fw::content {
namespace {

MeshPtr TrophyMesh() {
    // Radius and height, from the foot up to the rim at 0.53 and then down inside to the middle,
    // which makes the cup hollow.
    const std::vector<Vec2> profile = {{0.13f, -0.14f}, {0.05f, -0.09f}, {0.035f, 0.08f}, {0.12f, 0.15f}, {0.2f, 0.3f},
                                       {0.22f, 0.5f},   {0.245f, 0.53f}, {0.19f, 0.52f},  {0, 0.36f}};
    MeshBuilder cup;
    cup.Paint(kit::kNavy).BevelledBox({0, -0.19f, 0}, {0.3f, 0.1f, 0.3f}, 0.02f);
    cup.Paint(kit::kGold).Smooth().Lathe({}, profile, 14);
    cup.Mirrored(0, [&cup] { cup.Tube(ArcPath({0.21f, 0.34f, 0}, 0.13f, -110, 90), 0.022f); });
    return cup.Build();
}

}  // namespace

Node& AddTrophy(Node& scene) {
    Node& trophy = scene.AddChild("Trophy");
    trophy.layer = kRacerLayer;
    trophy.Add<MeshRenderer>(TrophyMesh(), MakeMaterial({.gloss = 0.9f}));
    // Spans 0.145 ± 0.385, from the base's underside at -0.24 to the rim at 0.53, so it has to
    // change along with the mesh.
    trophy.Add<BoxCollider>(Vec3{0.36f, 0.77f, 0.36f}, Vec3{0, 0.145f, 0});
    auto& body = trophy.Add<RigidBody>();
    body.isKinematic = true;
    // Matters once the cup falls: a small, fast body could otherwise pass through thin ground
    // between two steps.
    body.continuousCollision = true;
    return trophy;
}

ParticleSystem& AddConfetti(Node& scene) {
    ParticleSystem& confetti = AddParticles(scene.AddChild("Confetti"), ParticleRenderer::Shape::Confetti);
    confetti.playOnEnable = false;
    confetti.looping = false;
    confetti.duration = 2.5f;
    // Together with 90 a second for 2.5 seconds, one Play throws 160 + 225 = 385 pieces.
    confetti.burst = 160;
    confetti.rate = 90;
    confetti.coneAngle = 40;
    confetti.birthBox = {2, 0, 1};
    confetti.startSpeed = {8, 17};
    confetti.startLifetime = {3, 5};
    confetti.startSize = {0.12f, 0.2f};
    confetti.startRotation = {0, 360};
    confetti.spin = {-400, 400};
    confetti.gravity = {0, -4, 0};
    confetti.drag = 2.8f;
    confetti.alphaOverLife = {1, 1, 1, 1, 0};
    confetti.palette = {kit::kGold, kit::kOrange, kit::kRed, kit::kGreen, kit::kSky, kit::kPurple, kWhite};
    return confetti;
}

Node& AddResultText(Node& scene, const std::string& text, Color color) {
    Node& stand = scene.AddChild(text);
    // The letters are raised within the stand, so scaling the stand shrinks them towards its foot:
    // at a fifth, the height of 1.5 becomes 0.3.
    auto& letters = stand.AddChild("Letters", {0, 1.5f, 0}).Add<TextRenderer>();
    letters.text = text;
    letters.size = 2.2f;
    letters.color = color;
    letters.outline = 0.05f;
    letters.depth = 0.25f;
    return stand;
}

}  // namespace fw::content
