/*
 * Fills a player's card and chooses its score line. The Set that takes a side reads the stored
 * MultiplayerResult, has ScoreText word it and passes both to the full Set, where the integer form
 * ends too. A new card starts with its score panel, winner mark and friend button hidden, and the
 * panel appears with the first score text.
 */
#include "game/menus_race/race/player_match_preview_node.h"

#include "engine/core/text.h"
#include "game/account/multiplayer_result.h"
#include "game/items/flag_image.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"
#include "game/race/game.h"

namespace fw {
namespace {

using Reason = MultiplayerResult::Reason;

std::string ScoreText(const MultiplayerResult& result, bool opponent, bool showGiveUps) {
    // Only the side that gave up gets the words; the other gets a blank. With GiveUpLocal and
    // opponent false, both sides of the comparison are false, so the local player's card reads
    // "GAVE UP".
    if (showGiveUps && (result.reason == Reason::GiveUpLocal || result.reason == Reason::GiveUpOpponent))
        return opponent == (result.reason == Reason::GiveUpOpponent) ? "GAVE UP" : " ";
    const float time = opponent ? result.opponentTime : result.time;
    return time < Game::kLeastMissingTime ? "Time: " + FormatFixed(time, 2) : "DID NOT FINISH";
}

}  // namespace

void PlayerMatchPreviewNode::OnCreate() {
    buttonAddFriend->GetNode().SetActive(false);
    panelScore->SetActive(false);
    Winner(false);
}

void PlayerMatchPreviewNode::Set(const std::string& name, int rank, const SpritePtr& profileImage,
                                 const std::string& countryCode, const std::optional<std::string>& scoreText) {
    labelName->SetText(name);
    rankStatus->SetRank(rank);
    imagePreview->sprite = profileImage;
    ShowCountryFlag(*imageCountry, countryCode);
    if (!scoreText) return;
    panelScore->SetActive(true);
    labelScore->SetText(*scoreText);
}

void PlayerMatchPreviewNode::Set(const std::string& name, int rank, const SpritePtr& profileImage,
                                 const std::string& countryCode, int score) {
    // The number is shown bare, without the "Time: " that a race result gets.
    Set(name, rank, profileImage, countryCode, std::to_string(score));
}

void PlayerMatchPreviewNode::Set(bool opponent, bool showGiveUps) {
    const MultiplayerResult& result = *GameProfile::Instance()->multiplayerResult;
    // This text is always present, so the score panel opens even when the line is a blank.
    const std::string score = ScoreText(result, opponent, showGiveUps);
    if (opponent)
        Set(result.oppponenName, result.opponentRank, result.opponentProfileImage, result.opponentCountry, score);
    else
        Set(result.name, result.rank, result.profileImage, result.country, score);
}

void PlayerMatchPreviewNode::Winner(bool isWinner) {
    labelWinner->GetNode().SetActive(isWinner);
    particleStripes->SetActive(isWinner);
}

}  // namespace fw
