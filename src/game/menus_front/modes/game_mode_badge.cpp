/*
 * Shows a promotion text on a game mode button and hides the badge when there is none or its time
 * is up. Configure copies the entry from the title data, ConfigureBadge works out the end and
 * starts a timer, and UpdateBadge then rewrites the text twice a second.
 */
#include "game/menus_front/modes/game_mode_badge.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"

namespace fw {
namespace {

constexpr std::string_view kUpdateTimer = "UpdateBadge";
constexpr float kUpdateSeconds = 0.5f;

std::string CountdownText(int64_t seconds) {
    // For example, 93784 seconds become "1 Day, 02:03:04"; below a day only the clock is shown.
    const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours % 24, minutes % 60, seconds % 60);
    return days == 0 ? clock : fmt::format("{} {}, {}", days, days == 1 ? "Day" : "Days", clock);
}

}  // namespace

void GameModeBadge::Configure() {
    mode.reset();
    promotionEnd.reset();
    // An entry without a text counts as no promotion.
    for (const auto& [key, entry] : PlayerAccount::Instance()->titleData->GameMode)
        if (key == id && !entry.promotionText.empty()) mode = entry;
    ConfigureBadge();
}

void GameModeBadge::ConfigureBadge() {
    CancelTimer(kUpdateTimer);
    if (mode && !mode->promotionTime.empty()) {
        // An empty time means a promotion without an end. One that cannot be read hides the badge,
        // so that a mistyped date does not run forever.
        promotionEnd = DateTime::ParseIso8601(mode->promotionTime);
        if (!promotionEnd) {
            LogWarning("GameModeBadge: \"{}\", the end of promotion \"{}\", is not a date", mode->promotionTime, id);
            mode.reset();
        }
    }
    GetNode().SetActive(mode.has_value());
    if (!mode) return;
    Every(kUpdateTimer, 0, kUpdateSeconds, [this] { UpdateBadge(); });
    UpdateBadge();
}

void GameModeBadge::UpdateBadge() {
    if (!mode) return;
    if (!promotionEnd) return labelText->SetText(mode->promotionText);
    const int64_t secondsLeft = (*promotionEnd - DateTime::UtcNow()).WholeSeconds();
    // The countdown last shows 00:00:01; with less than a second left the badge disappears.
    if (secondsLeft < 1) return GetNode().SetActive(false);
    labelText->SetText(ReplaceAll(mode->promotionText, "#TIME#", CountdownText(secondsLeft)));
}

}  // namespace fw
