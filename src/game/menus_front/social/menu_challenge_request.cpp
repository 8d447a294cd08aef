/*
 * Checks another player's challenge, shows it in a popup, and carries out the answer.
 * SetChallengeRequest must have returned true before the buttons are used, because their handlers
 * read the stored request. Ignoring sends a refusal to the sender, while accepting closes the
 * popup and hands the request to the online challenges menu. While open, the popup listens to the
 * network manager and closes itself if the sender withdraws.
 */
#include "game/menus_front/social/menu_challenge_request.h"

#include "engine/core/text.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/flag_image.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_race/events/menu_online_challenges.h"

namespace fw {
namespace {

// A request's data is another player's word: any member may be missing, or of another type.

std::optional<int> IntegerOrItsText(const Json& data, std::string_view key) {
    // Accepts 12 as well as "12". A missing member, a fraction, a boolean or text that does not
    // parse gives no value.
    const Json* value = FindMember(data, key);
    return value && (value->is_number_integer() || value->is_string()) ? ParseInt(TextForm(*value)) : std::nullopt;
}

std::optional<int> FeeOf(const Json& data) {
    const std::optional<int> fee = IntegerOrItsText(data, "Fee");
    // The fee must be a real integer, so "100" as text is refused although it parses. Indexing is
    // allowed only because a fee with a value proves that the member exists; on a const Json a
    // missing key is undefined behaviour.
    return fee && !data["Fee"].is_string() ? fee : std::nullopt;
}

EventConfigurationPtr EventOf(const Json& data) {
    const Json* id = FindMember(data, "UniqueEventID");
    if (!id || !id->is_string()) return nullptr;
    return PlayerAccount::Instance()->GetEventConfigurationForUniqueEventID(TextForm(*id));
}

/// Null when the event can be played.
const char* ReasonToRefuse(const EventConfiguration* event, std::optional<int> fee) {
    // Has to come first, since the lines below read through the event. It also lets
    // SetChallengeRequest use the event and the fee unchecked once no reason is returned.
    if (!event || !fee) return "Event expired";
    if (event->IsLocked() || event->eventCollection->IsLocked()) return MenuChallengeRequest::kLockedReason;
    if (event->Disabled || !event->eventDefinition || event->eventCollection->IsDisabled())
        return "Event is not available for opponent";
    return nullptr;
}

}  // namespace

bool MenuChallengeRequest::SetChallengeRequest(const ChallengeRequestPtr& request) {
    const EventConfigurationPtr event = EventOf(request->data);
    const std::optional<int> fee = FeeOf(request->data);
    if (const char* reason = ReasonToRefuse(event.get(), fee)) {
        NetworkManager::Instance()->SendIgnoreChallengeRequest(*request, reason);
        return false;
    }
    // Stored only once accepted, so a refused request does not replace the one already held, and
    // before ShowSender, which reads it.
    challengeRequest = request;
    ShowEvent(*event);
    ShowSender();
    labelPrice->SetText(FormatGrouped(*fee));
    return true;
}

void MenuChallengeRequest::ShowEvent(const EventConfiguration& event) {
    imageEvent->sprite = event.eventDefinition->spriteLogo;
    const auto* mode = GameProfile::Instance()->GetGameModeDefinition(event.eventDefinition->eventGameMode);
    labelEvent->SetText(mode && !mode->suffix.empty() ? event.EventID + " " + mode->suffix : event.EventID);
}

void MenuChallengeRequest::ShowSender() {
    labelName->SetText(challengeRequest->playerName);
    const SpritePtr& picture = challengeRequest->playerProfileImage;
    imageProfile->sprite = picture ? picture : PlayerAccount::Instance()->userDefaultProfilePicture;

    const std::optional<int> rank = IntegerOrItsText(challengeRequest->data, "SenderRank");
    rankStatus->GetNode().SetActive(rank.has_value());
    if (rank) rankStatus->SetRank(*rank);
    const Json* country = FindMember(challengeRequest->data, "SenderCountry");
    ShowCountryFlag(*imageCountry, country ? TextForm(*country) : "");
}

void MenuChallengeRequest::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Forgets an earlier withdrawal, which would otherwise close the popup as soon as a menu above
    // it was popped.
    challengeAborted = false;
}

void MenuChallengeRequest::OnMenuOpened() {
    Menu::OnMenuOpened();
    NetworkManager::Instance()->AddListener(*this);
    GameEngineAudio::Instance()->PlayOneShot(audioChallengeReceived, true, 1);
}

void MenuChallengeRequest::OnMenuClosing() {
    Menu::OnMenuClosing();
    NetworkManager::Instance()->RemoveListener(*this);
}

void MenuChallengeRequest::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // Second half of a withdrawal: the first pop took away whatever was on top. If that was the
    // profile over this popup, the popup is still open and is popped now.
    if (IsOpen() && challengeAborted) menuManager->PopMenu(false);
}

void MenuChallengeRequest::OnChallengeRequestAborted(const ChallengeRequestPtr& aborted) {
    // Both IDs must match, so withdrawing another request from the same player leaves this popup
    // open.
    if (!challengeRequest || aborted->playerID != challengeRequest->playerID || aborted->uid != challengeRequest->uid)
        return;
    // If that is the sender's profile, this popup follows it.
    if (!std::exchange(challengeAborted, true)) menuManager->PopMenu(false);
}

void MenuChallengeRequest::OnIgnoreClicked() {
    GameEngineAudio::Instance()->Click();
    NetworkManager::Instance()->SendIgnoreChallengeRequest(*challengeRequest, "Rejected");
    menuManager->PopMenu(false);
}

void MenuChallengeRequest::OnAcceptClicked() {
    GameEngineAudio::Instance()->Click();
    // Unannounced, or the covered menu would put up the next popup in the way.
    menuManager->PopMenu(true);
    // Must be read between the two calls: before the pop this popup would be current, and after
    // ShowMenu the answer would no longer tell where the player came from.
    const bool isAtEvents = menuManager->CurrentMenu == menuOnlineChallenges.Get();
    // Before the hand-over, since that menu forgets its request when it begins to open.
    menuManager->ShowMenu(menuOnlineChallenges);
    menuOnlineChallenges->challengeRequest = challengeRequest;
    if (isAtEvents) menuOnlineChallenges->ChallengeRequest();
}

void MenuChallengeRequest::OnPlayerProfileClicked() {
    GameEngineAudio::Instance()->Click();
    menuProfilePopup->PushFor(challengeRequest->playerID);
}

void MenuChallengeRequest::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (AutoplayDraws(5))
        OnIgnoreClicked();
    else if (AutoplayDraws(5))
        OnAcceptClicked();
}

}  // namespace fw
