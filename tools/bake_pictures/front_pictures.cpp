#include "bake_pictures/baker.h"
#include "bake_pictures/title_valley.h"
#include "content/kit/theme.h"
#include "content/models/pair_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::bake {
namespace {

struct Actor {
    std::string_view rider, bike;  // either may be empty
    Vec3 position;
    Vec3 angles;  // lean, yaw and pitch
};

struct Shot {
    glm::ivec2 pixels;
    Vec3 eye, target;
    float fieldOfView;
    std::vector<Actor> actors;
    bool isCutOut = false;
};

Actor OnTrack(std::string_view rider, std::string_view bike, float z, float side, float lean = 0, float pitch = 0,
              float height = 0) {
    return {rider, bike, TrackPoint(z) + Vec3{side, height, 0}, {lean, TrackYaw(z), pitch}};
}

void Cast(Node& set, const Actor& actor) {
    auto& pair = Templates().Find<PlayerBiker>(content::kPairTemplate).Instantiate(&set);
    pair.Activate(!actor.rider.empty(), !actor.bike.empty());
    if (!actor.rider.empty()) pair.stick->SwitchToAnimatedCharacter(actor.rider, true);
    if (!actor.bike.empty()) pair.bike->SwitchToBike(actor.bike, true);
    pair.stick->isRiding = pair.stick->forceStanding = !actor.bike.empty();
    pair.InitStickAndBike(nullptr);
    pair.stick->pos3d = actor.position;

    Node& bike = pair.bike->GetNode();
    bike.Require<RigidBody>().isKinematic = true;
    bike.SetPosition(actor.position);
    bike.SetRotation(Euler(0, actor.angles.y, 0) * Euler(actor.angles.x, 0, actor.angles.z));
}

Texture Shoot(const Shot& shot) {
    constexpr int kTicksToSettle = 45;
    Node& set = GetScene().AddNode("Shot");
    for (const Actor& actor : shot.actors) Cast(set, actor);
    Node& eye = set.AddChild("Camera", shot.eye);
    eye.LookAt(shot.target);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = shot.fieldOfView;
    camera.farClip = 400;
    if (shot.isCutOut) camera.background = kClear;
    for (int tick = 0; tick < kTicksToSettle; ++tick) Runtime::Current().Tick();

    const TexturePtr picture = camera.Snapshot(shot.pixels.x, shot.pixels.y);
    set.DestroyNow();
    return *picture;
}

/// Out of focus and in the shade, so that what lies on it stands out.
Texture AsBackdrop(Texture view) {
    const glm::ivec2 size = view.Size();
    for (int pass = 0; pass < 2; ++pass) {
        view.Resize(size.x / 2, size.y / 2);
        view.Resize(size.x, size.y);
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float fromMiddle = Length(Vec2(x, y) / view.Size() - Vec2{0.5f, 0.6f});
            view.SetPixel(x, y, Lerp(view.Pixel(x, y), Color::Hex(0x122B66), 0.4f + 0.55f * fromMiddle));
        }
    }
    return view;
}

void ShootCutOuts(const Save& save) {
    constexpr glm::ivec2 kPixels{288, 176};
    save("front/bikes",
         Shoot({kPixels, {0, 1.4f, -8}, {0, 0.72f, 0}, 12.5f, {{{}, "woodpecker", {}, {0, 18, 4}}}, true}));
    const std::vector<Actor> friends{
        {"sunny", {}, {-0.8f, 0, 0.5f}}, {"poppy", {}, {}}, {"spike", {}, {0.8f, 0, 0.5f}}};
    save("front/riders", Shoot({kPixels, {0, 1.8f, -8}, {0, 1.62f, 0}, 11, friends, true}));
    save("front/teacher", Shoot({kPixels, {-2, 1.8f, -8}, {0, 1.62f, 0}, 10, {{"coach", {}, {}}}, true}));
}

void AddConfetti(Node& valley) {
    ParticleSystem& confetti = AddParticles(valley.AddChild("Confetti", TrackPoint(kArchZ - 2) + kUp * 3.0f),
                                            ParticleRenderer::Shape::Confetti);
    confetti.burst = 220;
    confetti.birthBox = {7, 4, 3};
    confetti.startLifetime = 5;
    confetti.startSpeed = 0.5f;
    confetti.startSize = {0.12f, 0.2f};
    confetti.spin = {-400, 400};
    confetti.palette = {kit::kOrange, kit::kRed, kit::kGold, kit::kPurple, kWhite};
}

void ShootValley(const Save& save) {
    Node& valley = GetScene().AddNode("Valley");
    auto tree = std::make_unique<Node>("Scenery");
    BuildTitleValley(*tree);
    GetScene().Attach(std::move(tree), &valley);

    const std::vector<Actor> jump{OnTrack("ollie", "sparrow", 0, 0, 10, 20, 1.55f),
                                  OnTrack("roxy", "mudlark", 8.5f, 1.9f, -8),
                                  OnTrack("dash", "sandpiper", 13, 0.5f, -8)};
    save("front/title", Shoot({{1920, 1080}, {4.1f, 1.7f, -5}, {-1.45f, 2.25f, -1}, 46, jump}));
    save("front/backdrop", AsBackdrop(Shoot({{480, 270}, {8, 7, -8}, {-30, 6, 24}, 46, {}})));

    const Vec3 duel = TrackPoint(16);
    save("front/race_battle", Shoot({{720, 720},
                                     duel + Vec3{6.6f, 1.5f, -4.6f},
                                     duel + Vec3{0, 1.3f, 0},
                                     39,
                                     {OnTrack("ollie", "sparrow", 16.5f, 0.9f, -12),
                                      OnTrack("dash", "woodpecker", 14.8f, -0.3f, -10, 14, 0.2f)}}));
    save("front/training",
         Shoot({{540, 440}, {10, 2.6f, 0}, {0, 2.1f, 1.6f}, 36, {OnTrack("sprout", "mudlark", 0.7f, 0, 0, 14, 1.1f)}}));

    AddConfetti(valley);
    const Vec3 arch = TrackPoint(kArchZ);
    save("front/events", Shoot({{540, 440},
                                arch + Vec3{10, 1.6f, -9.5f},
                                arch + Vec3{0.5f, 2.45f, -1},
                                42,
                                {OnTrack("roxy", "condor", kArchZ - 3, 0.8f, 0, 26, 0.35f),
                                 OnTrack("spike", "roadrunner", kArchZ, -1)}}));
}

}  // namespace

void ShootFrontPictures(const Save& save) {
    ShootCutOuts(save);
    ShootValley(save);
}

}  // namespace fw::bake
