/*
 * Fills a leaderboard row from a record, or with placeholders for an unranked player. Show copies
 * the avatar address and country into the row before UpdateProfile, which reads them from there. A
 * downloaded picture is stored on the record as well, so a later row for the same record can show
 * it without another request.
 */
#include "game/menus_front/social/leaderboard_entry.h"

#include "engine/core/text.h"
#include "game/account/currency_label_representation.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/country_flags.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"

namespace fw {
namespace {

// Leaves an image that already has a sprite visible.
void HideWithoutSprite(ui::Image& image) {
    if (!image.sprite) image.GetNode().SetActive(false);
}

}  // namespace

void LeaderboardEntry::Show(const LeaderboardEntryPtr& record) {
    labelRank->SetText(std::to_string(record->position));
    labelName->SetText(record->userDisplayName);
    if (labelCurrency)
        labelCurrency->SetVirtualCurrency("CN", record->value);
    else if (labelScore)
        labelScore->SetText(FormatGrouped(record->value));
    avatarURL = record->avatarURL;
    country = record->countryCode;
    UpdateProfile(record);
}

void LeaderboardEntry::ShowUnranked() {
    labelRank->SetText("---");
    if (labelCurrency)
        labelCurrency->SetVirtualCurrency("CN", 0);
    else if (labelScore)
        labelScore->SetText("");
    HideWithoutSprite(*imageCountry);
    HideWithoutSprite(*imageProfile);
    if (rankStatus) HideWithoutSprite(*rankStatus->imageRank);
}

void LeaderboardEntry::UpdateProfile(const LeaderboardEntryPtr& record) {
    imageCountry->sprite = GameProfile::Instance()->countryFlags->GetFlagForCountryCode(country);
    imageCountry->GetNode().SetActive(true);

    // Without an address the profile picture stays as it is; the flag has already been set.
    if (avatarURL.empty()) return;
    if (record && record->avatarSprite) return SetAvatarSprite(record->avatarSprite);
    // The answer may come after the row is gone, so the row is held by a handle and tested before
    // use. The record is captured too, and keeps the picture even then. A null picture changes
    // nothing.
    PlayerAccount::GetAvatarFromURL(avatarURL, [row = Handle(this), record](const SpritePtr& picture) {
        if (picture && record) record->avatarSprite = picture;
        if (picture && row) row->SetAvatarSprite(picture);
    });
}

void LeaderboardEntry::SetAvatarSprite(SpritePtr sprite) {
    imageProfile->sprite = std::move(sprite);
    imageProfile->GetNode().SetActive(true);
}

void LeaderboardEntry::OnClicked() {
    GameEngineAudio::Instance()->Click();
    onClicked.Raise();
}

}  // namespace fw
