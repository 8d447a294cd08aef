/*
 * Shows a rank as text over its league's sprite, with each form of SetRank ending in Show.
 */
#include "game/items/rank_status.h"

#include "game/items/game_profile.h"

namespace fw {
namespace {

const League& LeagueOf(int rank) {
    return GameProfile::Instance()->rankDefinition->GetLeague(rank);
}

}  // namespace

void RankStatus::SetRank(const RankInfo& info) {
    Show(std::to_string(info.rank), *info.league);
}

void RankStatus::SetRank(int rank) {
    Show(std::to_string(rank), LeagueOf(rank));
}

void RankStatus::SetRank() {
    Show("---", LeagueOf(1));
}

void RankStatus::Show(const std::string& text, const League& league) {
    labelRank->SetText(text);
    imageRank->sprite = league.sprite;
    UpdateFont();
}

void RankStatus::UpdateFont() {
    // Goes by the length of the text, so Show sets the text first: "99" is big, "100" and "---"
    // are small.
    labelRank->SetStyle(labelRank->Text().size() < 3 ? fontBig : fontSmall);
}

}  // namespace fw
