/*
 * Displays a player's profile, or in its place a loading or a not-found panel. ShowProfile stores
 * the profile in currentProfile and fills the labels, partly through ShowRank, ShowRecord and
 * ShowPicture. The picture may be replaced later, when the avatar has been fetched. Sharing the
 * player's ID is offered only for the local user on devices with touch.
 */
#include "game/menus_front/social/panel_profile.h"

#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/country_flags.h"
#include "game/items/game_profile.h"
#include "game/items/rank_definition.h"
#include "game/items/rank_status.h"
#include "game/services/engagement/game_engine_sharing.h"

namespace fw {
namespace {

// The part of the frame's width that the xp bar's fill never covers, both sides together.
constexpr float kBarRims = 4;  // units

}  // namespace

void PanelProfile::OnUpdate() {
    // One full turn per second at any frame rate: a frame of 1/30 s turns it by 12 degrees.
    if (panelLoading->IsActive()) imageSpinner->Rotate({0, 0, -360 * Time::Delta()});
}

void PanelProfile::ShowState(const Node& state) {
    // Panels are compared by address, so `state` must be one of these three or all of them go
    // dark.
    for (Node* panel : {panelProfile.Get(), panelLoading.Get(), panelUserNotFound.Get()})
        panel->SetActive(panel == &state);
}

void PanelProfile::ShowProfileNotFound() {
    ShowState(*panelUserNotFound);
    labelUserNotFound->SetText("USER DIDN'T PLAY " + ToUpper(GameEngine::buildConfiguration().appName) + " YET.");
}

void PanelProfile::ShowProfile(std::shared_ptr<const PlayerAccountProfile> profile) {
    // Stored first, because the helpers and CanShare read it from here. The profile must not be
    // null, as it is dereferenced right away.
    currentProfile = std::move(profile);
    ShowState(*panelProfile);
    labelUserName->SetText(currentProfile->userDisplayName);
    labelPlayerAccountID->SetText("ID: " + currentProfile->userPlayerAccountID);
    ShowRank(GameProfile::Instance()->rankDefinition->GetRankInfo(currentProfile->xp()));

    labelCoins->GetNode().SetActive(currentProfile->isLocalUser);
    labelCoins->SetText(currentProfile->isLocalUser ? FormatGrouped(currentProfile->coins()) : "");
    if (labelTouchToShare) labelTouchToShare->GetNode().SetActive(CanShare());
    imageCountry->sprite = countryFlags->GetFlagForCountryCode(currentProfile->userCountryCode);
    // Without a flag for the country code, the image is hidden so that no empty picture is drawn.
    imageCountry->GetNode().SetActive(imageCountry->sprite != nullptr);
    ShowRecord();
    ShowPicture();
}

void PanelProfile::ShowRank(const RankInfo& info) {
    rankStatus->SetRank(info);
    labelLeague->SetText("League: " + info.league->name);
    // The value is multiplied in directly, so it acts as a fraction of 1: in a frame 204 wide, 0.5
    // makes the fill (204 - 4) * 0.5 = 100 wide.
    xpBarFill->SetSize(ui::kHorizontal, (xpBarFrame->Width() - kBarRims) * float(info.xpRequiredForNextRankPercent));
    labelXP->SetText(fmt::format("{} / {}", info.xpRelativeToRank, info.xpRequiredForNextRank));
}

void PanelProfile::ShowRecord() {
    const int wins = currentProfile->winsTotal();
    // Widened before adding, so that two large counts cannot overflow an int.
    const int64_t games = int64_t{wins} + currentProfile->losesTotal();
    // With no games the share is left out, which avoids dividing by zero. The percentage is cut,
    // not rounded: 2 wins and 1 loss read "2 of 3 (66%)".
    const std::string share = games > 0 ? fmt::format(" ({}%)", TruncateToInt(float(wins) / float(games) * 100)) : "";
    labelWonGames->SetText(fmt::format("{} of {}{}", wins, games, share));
    labelWonCoins->SetText(FormatGrouped(currentProfile->wonCoinsTotal()));
    labelWonTournaments->SetText(std::to_string(currentProfile->wonTournaments()));
    labelWonEvents->SetText(std::to_string(currentProfile->wonEvents()));
}

void PanelProfile::ShowPicture() {
    // The picture the profile already carries is shown at once, and it stays if the fetch yields
    // none.
    imageProfilePicture->sprite = currentProfile->userProfilePicture;
    const auto onPicture = [this, id = currentProfile->userPlayerAccountID](SpritePtr picture) {
        // The panel may have moved on to another player.
        if (picture && currentProfile->userPlayerAccountID == id) imageProfilePicture->sprite = std::move(picture);
    };
    PlayerAccount::GetAvatarFromURL(currentProfile->userAccountInfo.avatarUrl, Bind(onPicture));
}

bool PanelProfile::CanShare() const {
    // The null check comes first, so this can be asked before a profile has been shown.
    return currentProfile && currentProfile->isLocalUser && GameEngine::buildConfiguration().touchSupported();
}

void PanelProfile::OnShareClicked() {
    // Checked again here because hiding the optional label does not by itself stop clicks from
    // arriving.
    if (!CanShare()) return;
    GameEngineAudio::Instance()->Click();
    GameEngineSharing::Instance()->ShareText("My " + GameEngine::buildConfiguration().appName + " Profile ID",
                                             currentProfile->userPlayerAccountID);
}

}  // namespace fw
