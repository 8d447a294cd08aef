/*
 * Waits out the delay, then raises the group's alpha towards 1 each frame.
 */
#include "game/race/tutorial_text.h"

#include "engine/ui/canvas.h"

namespace fw {

void TutorialText::RestartFade() {
    GetNode().Require<ui::Group>().alpha = 0;
}

void TutorialText::OnUpdate() {
    if (fadeInDelay > 0) {
        fadeInDelay = std::max(fadeInDelay - Time::Delta(), 0.0f);
        return;
    }
    float& alpha = GetNode().Require<ui::Group>().alpha;
    // Each frame closes a share of the remaining gap, 2% at 0.02 s, so the fade slows as it nears
    // 1.
    alpha = Lerp(alpha, 1.0f, Time::Delta());
}

}  // namespace fw
