/*
 * Animates signs beside the track. Both boards fetch their material at start and shift its texture
 * offset, one in timed jumps across a grid, the other in a smooth roll with a wait at either end.
 * The arrows brighten one after another as a timer grows, and two checkpoints switch the row on
 * and off.
 */
#include "game/ride/signs.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/checkpoint.h"

namespace fw {
namespace {

MaterialPtr MaterialOf(const Node& node) {
    MaterialPtr material = node.Require<MeshRenderer>().material;
    if (!material) throw std::runtime_error(node.Path() + " has no material to scroll");
    return material;
}

// True only on the call that first sees the gate checked. The flag follows the gate, so a gate
// that is unchecked and checked again fires again.
bool JustChecked(const Checkpoint* gate, bool& wasChecked) {
    return gate && !std::exchange(wasChecked, gate->isChecked) && gate->isChecked;
}

}  // namespace

void AdvertBanner::OnStart() {
    material = MaterialOf(GetNode());
    ShowPart(0);
    Every("Scroll", timeBetweenScroll, timeBetweenScroll, [this] { Scroll(); });
}

void AdvertBanner::Scroll() {
    ShowPart(currentPart + 1 < rows * columns ? currentPart + 1 : 0);
}

void AdvertBanner::ShowPart(int part) {
    currentPart = part;
    // With 3 columns and 2 rows, part 4 is column 1, row 1, and its offset is (1/3, 1/2).
    ShowColumnAndRow(part % columns, part / columns);
}

void AdvertBanner::ShowColumnAndRow(int column, int row) {
    material->textureOffset = Vec2(column, row) / Vec2(columns, rows);
}

void Bande::OnStart() {
    material = MaterialOf(GetNode());
}

void Bande::OnUpdate() {
    if (!scroll) {
        // The wait uses unscaled time but the roll scaled time, so slowing the game slows only the
        // roll.
        timeUntilScroll -= Time::UnscaledDelta();
        scroll = timeUntilScroll < 0;
        if (scroll) timeUntilScroll = timeBetweenScroll;
        return;
    }
    const float end = scrollDown ? 0.5f : 0;
    offsetY = MoveTowards(offsetY, end, Time::Delta() / scrollTime);
    material->textureOffset = {0, offsetY};
    // The exact comparison relies on MoveTowards returning the end itself once it is within reach.
    if (offsetY != end) return;
    scrollDown = !scrollDown;
    scroll = false;
}

void ArrowAnimation::OnStart() {
    if (activate) ShowArrows(false);
}

void ArrowAnimation::OnUpdate() {
    constexpr float kArrowsPerSecond = 8, kDimAlpha = 0.1f, kFadePerSecond = 10;
    timer += Time::Delta() * (speedCorrection + kArrowsPerSecond);
    const int count = int(arrows.size());
    for (int i = 0; i < count; ++i) {
        float& alpha = arrows[size_t(i)]->color.a;
        // With 5 arrows and a timer of 12.3, arrow 2 is lit. An empty row never reaches the modulo
        // by zero.
        alpha = Lerp(alpha, i == TruncateToInt(timer) % count ? 1 : kDimAlpha, Time::Delta() * kFadePerSecond);
    }
    if (JustChecked(activate, activateWasChecked)) ShowArrows(true);
    // Tested last, so hiding wins if both gates are passed in one frame.
    if (JustChecked(deactivate, deactivateWasChecked)) ShowArrows(false);
}

void ArrowAnimation::ShowArrows(bool show) {
    for (const Handle<SpriteRenderer>& arrow : arrows) arrow->SetEnabled(show);
}

}  // namespace fw
