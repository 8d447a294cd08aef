/*
 * Fills one row of the race history, with the opponent's picture arriving through a callback.
 */
#include "game/menus_race/events/history_entry.h"

#include <fmt/format.h>

#include "game/account/player_account.h"

namespace fw {

void HistoryEntry::SetResult(int result, int score, int scoreOp) {
    labelScore->SetText(fmt::format("{} : {}", score, scoreOp));
    const std::pair<const char*, Color> looks[] = {{"LOSE", colorLose}, {"DRAW", colorDraw}, {"WIN", colorWin}};
    // A result of 3, for example, leaves the outcome text and background untouched, though the
    // score is already written.
    if (result < 0 || result >= std::ssize(looks)) return;
    textResult->SetText(looks[result].first);
    imageBackground->color = looks[result].second;
}

void HistoryEntry::UpdateProfile() {
    PlayerAccount::GetAvatarFromURL(avatarURL, Bind([this](SpritePtr picture) {
                                        if (picture && imageProfile) imageProfile->sprite = std::move(picture);
                                    }));
}

}  // namespace fw
