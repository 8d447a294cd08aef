/*
 * Makes the eight "front/" pictures, each by describing a Shot, letting Shoot stage it and handing
 * the result to save. The three cut-outs come first, in the empty scene; then one valley is built
 * and serves the other five. That order matters, since Shoot takes away its own actors and camera
 * but leaves the valley, which would otherwise stand behind the cut-outs.
 */
#include "bake_pictures/baker.h"
#include "bake_pictures/studio.h"
#include "bake_pictures/title_valley.h"
#include "content/kit/theme.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"

namespace fw::bake {
namespace {

// The side step runs along the world's x, not square to the track, while the yaw is the track's
// own at z. Height counts from the track, which lies at 0 throughout.
Actor OnTrack(std::string_view rider, std::string_view bike, float z, float side, float lean = 0, float pitch = 0,
              float height = 0) {
    return {rider, bike, TrackPoint(z) + Vec3{side, height, 0}, {lean, TrackYaw(z), pitch}};
}

/// Out of focus and in the shade, so that what lies on it stands out.
Texture AsBackdrop(Texture view) {
    const glm::ivec2 size = view.Size();
    // Halving drops detail and scaling up smears the rest. Each pass ends at the full size.
    for (int pass = 0; pass < 2; ++pass) {
        view.Resize(size.x / 2, size.y / 2);
        view.Resize(size.x, size.y);
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The blue covers 0.4 of the view at (0.5, 0.6) and more outwards. The farthest
            // corner, (0, 0), is 0.78 away and gets 0.4 + 0.55 * 0.78 = 0.83, so some of the view
            // shows everywhere.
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
    save("front/riders", Shoot({kPixels, {0, 2, -8}, {0, 1.9f, 0}, 11.5f, friends, true}));
    save("front/teacher", Shoot({kPixels, {-2, 2, -8}, {0, 1.95f, 0}, 10.5f, {{"coach", {}, {}}}, true}));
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

    // Riders head towards smaller z: the first is in the air at 0, past the ramp at 4.2, and the
    // others follow at 8.5 and 13.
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

    // Added this late to keep confetti out of the four valley pictures above.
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
