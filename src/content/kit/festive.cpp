/*
 * Builds decorations for festive moments out of kit widgets and a particle system. Each function
 * hangs its work in the middle of the given parent and answers the piece a caller may want to
 * change further. The rays turn by themselves, while a burst throws nothing until it is played.
 */
#include "content/kit/festive.h"

#include "content/kit/pictures.h"
#include "game/menu_framework/game_engine_ui_particle_renderer.h"

namespace fw::kit {
namespace {

class SlowTurn final : public Component {
    // A full turn takes 360 / 12 = 30 seconds.
    static constexpr float kDegreesPerSecond = -12;

    void OnUpdate() override { GetNode().Rotate({0, 0, kDegreesPerSecond * Time::UnscaledDelta()}); }
};

}  // namespace

ui::Image& TurningRays(NodeRef parent, float size, Color color) {
    ui::Image& rays = Floating(Place(Picture(parent, "Rays", RaysPicture()), Align::Center, {}, Vec2{size}));
    rays.color = color;
    rays.GetNode().Add<SlowTurn>();
    return rays;
}

ui::Label& Medallion(NodeRef parent, std::string_view icon, float size) {
    ui::Image& disc = Place(Card(parent, "Medallion"), Align::Center, {}, Vec2{size});
    disc.shape.radius = ui::kFullyRound;
    // Rim and icon follow the disc: at size 100 the rim is 5 wide and the icon 60.
    disc.shape.outlineWidth = size / 20;
    return Place(Icon(disc, icon, size * 0.6f, kGold), Align::Center);
}

ParticleSystem& Burst(NodeRef parent, std::string name, const SpritePtr& picture, int count) {
    Node& node = Floating(Place(Area(parent, std::move(name)), Align::Center, {}, Vec2{0}));
    auto& burst = node.Add<ParticleSystem>();
    burst.playOnEnable = burst.looping = false;
    burst.space = ParticleSystem::Space::Local;
    burst.planar = true;
    burst.burst = count;
    burst.coneAngle = 80;
    burst.startSpeed = {260, 560};
    // A piece thrown straight up at 560 rises for 560 / 900, about 0.62 seconds. The shortest
    // lifetime is 0.7, so even the fastest piece starts to fall before it vanishes.
    burst.gravity = {0, -900, 0};
    burst.startLifetime = {0.7f, 1.2f};
    burst.startSize = picture ? Spread{20, 36} : Spread{7, 13};
    burst.startRotation = {0, 360};
    burst.spin = {-400, 400};
    if (!picture) burst.palette = {kGold, kOrange, kSky, kGreen, kPurple, kWhite};

    auto& renderer = node.Add<GameEngineUIParticleRenderer>();
    renderer.texture = picture ? picture->texture : nullptr;
    renderer.blend = Blend::Alpha;
    return burst;
}

}  // namespace fw::kit
