// Helpers that the race controller offers to the rest of the game.

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/game_engine_math.h"
#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr int kTableSide = 280;
constexpr float kCellsPerMetre = 10;

// Turns a gap of either sign into a table index by dropping what lies beyond a tenth of a metre:
// -3.47 m gives cell 34. Gaps from about 27.9 m on share the last cell, 279.
int CellOf(float metres) {
    return std::min(TruncateToInt(std::abs(metres) * kCellsPerMetre), kTableSide - 1);
}

/// Lowers the alpha by one frame's worth, and answers whether anything is left to see.
bool Fade(Color& color) {
    // From full alpha the fade lasts about (1 - 0.05) / 2 = 0.475 seconds. The last step can go
    // below zero.
    constexpr float kAlphaPerSecond = 2, kInvisibleAlpha = 0.05f;
    color.a -= kAlphaPerSecond * Game::deltaTime();
    return color.a > kInvisibleAlpha;
}

}  // namespace

int Game::rnd(int min, int max) {
    return GameRandom().Int(min, max);
}

float Game::rnd(float min, float max) {
    return GameRandom().Real(min, max);
}

void Game::InitDistanceTable() {
    distanceTable.clear();
    distanceTable.reserve(kTableSide * kTableSide);
    for (int i = 0; i < kTableSide; ++i)
        for (int j = 0; j < kTableSide; ++j) distanceTable.push_back(Length(Vec2(i, j) / kCellsPerMetre));
}

// Looks the answer up, so InitDistanceTable must have run first. Gaps of 3 m and 4 m give cells 30
// and 40, index 30 * 280 + 40 = 8440, and 5 m. Once the x gap reaches the last cell, the z gap is
// ignored and the corner entry, about 39.5 m, is the answer.
float Game::distance(float x1, float z1, float x2, float z2) const {
    const int i = CellOf(x1 - x2);
    const int j = i == kTableSide - 1 ? i : CellOf(z1 - z2);
    return distanceTable.at(size_t(i) * kTableSide + size_t(j));
}

float Game::distToRunTo(const Stick& stick) const {
    return distToPos(stick, stick.runTo);
}

float Game::distToPos(const Stick& stick, Vec3 pos) const {
    return distance(stick.pos3d.x, stick.pos3d.z, pos.x, pos.z);
}

float Game::angle(const Stick& stick, float x, float z) {
    return -GameEngineMath::AngleFromToD({stick.pos3d.x, stick.pos3d.z}, {x, z});
}

float Game::angleDiff(const Stick& stick, Vec2 p1, Vec2 p2) {
    return std::abs(DeltaAngle(angle(stick, p1.x, p1.y), angle(stick, p2.x, p2.y)));
}

void Game::Log(std::string_view text) {
    constexpr int kMostLines = 20;
    logText->append(text).push_back('\n');
    // One call drops at most one line, so the cap of 20 holds as long as no text carries a line
    // break of its own.
    if (std::ranges::count(*logText, '\n') > kMostLines) logText->erase(0, logText->find('\n') + 1);
}

void Game::DrawLog() const {
    constexpr float kLeftShare = 0.3f;
    constexpr int kLinesPerScreen = 35;
    if (logText->empty() || !pp->isDebugBuild) return;
    const Vec2 screen = GetScreen().Size();
    const int fontPixels = int(screen.y) / kLinesPerScreen;  // whole pixels
    Service<Overlay>().Label({screen.x * kLeftShare, 0, screen.x, screen.y}, *logText,
                             {.fontSize = float(fontPixels), .color = kBlack.WithAlpha(0.6f), .anchor = {0, 1}});
}

Routine Game::FadeOut(float waitTime, Handle<SpriteRenderer> sprite) {
    sprite->color.a = 1;
    sprite->SetEnabled(true);
    // The sprite may be destroyed during a wait, so the handle is tested again before each later
    // use.
    co_await Seconds(waitTime);
    while (sprite && Fade(sprite->color)) co_await NextFrame();
    if (sprite) sprite->SetEnabled(false);
}

// The routine's own share keeps the material alive through the waits, so only the node is tested
// before it is hidden.
Routine Game::FadeOut(float waitTime, Handle<Node> go, std::shared_ptr<Material> material) {
    material->color.a = 1;
    go->SetActive(true);
    co_await Seconds(waitTime);
    while (Fade(material->color)) co_await NextFrame();
    if (go) go->SetActive(false);
}

Routine Game::SwipeOverScreenBottomToTop(float time, Handle<Node> image) {
    const float range = std::abs(image->LocalPosition().y);
    const float frames = time * kTicksPerSecond;
    image->SetActive(true);
    image->SetLocalPosition(-kUp * range);
    // Counts frames, not seconds. With 30 frames and a range of 300 a step is 600 / 31, about 19.4
    // at a time factor of 1, so the steps cover some 581 and the final position makes up the rest.
    for (int frame = 0; float(frame) < frames; ++frame) {
        image->SetLocalPosition(image->LocalPosition() + kUp * (2 * range / (frames + 1) * deltaTimeFactor()));
        co_await NextFrame();
        if (!image) co_return;
    }
    image->SetLocalPosition(kUp * range);
    image->SetActive(false);
}

}  // namespace fw
