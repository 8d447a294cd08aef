/*
 * Runs a repeating timer while enabled that replaces the label's text, leaving it blank when the
 * profile has no tips.
 */
#include "game/menus_front/modes/tip.h"

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "game/items/game_profile.h"

namespace fw {

void Tip::OnEnable() {
    constexpr float kSecondsPerTip = 4;
    Every("NextTip", kSecondsPerTip, kSecondsPerTip, [this] { NextTip(); });
    // The timer first fires after four seconds, so the first tip is set here.
    NextTip();
}

void Tip::NextTip() {
    const std::vector<std::string>& tips = GameProfile::Instance()->tips;
    GetNode().Require<ui::Label>().SetText(tips.empty() ? "" : GameRandom().Pick(tips));
}

}  // namespace fw
