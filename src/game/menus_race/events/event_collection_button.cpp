/*
 * Drives one tile of the collection list. SetEventCollection binds the tile to a collection, and
 * UpdateEventCollection then works out the panels from the expiry time and the lock rule. The
 * active flags of those panels are the tile's only record of its state: IsLocked, IsSelected and
 * HasExpired read them back. Selection goes to the owning panel, while a click on a locked tile
 * asks the menu for the collection's details.
 */
#include "game/menus_race/events/event_collection_button.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_collections.h"

namespace fw {
namespace {

constexpr float kSpinnerDegreesPerSecond = -180;

}  // namespace

void EventCollectionButton::SetEventCollection(EventCollectionPtr collection) {
    eventCollection = std::move(collection);
    labelEventName->SetText(eventCollection->Name);
    Select(false);
    imageButton = GetNode().Require<ui::Image>();
}

void EventCollectionButton::UpdateEventCollection() {
    std::string timeLeft;
    // The call comes first in the condition because it also fills timeLeft; behind HasExpired() it
    // could be skipped.
    const bool hasExpired = EventCollection::GetTimeUntilExpiration(eventCollection->ResetNext, timeLeft) <= 0 ||
                            eventCollection->HasExpired();
    // Stays null for an expired collection, so waiting for the renewal takes precedence over a
    // lock rule.
    const EventCollection::LockRule* rule = nullptr;
    if (!hasExpired && eventCollection->IsLocked(&rule)) ShowLockRule(*rule);

    labelEventTime->SetText(rule ? "" : timeLeft);
    panelEventDetails->SetActive(!hasExpired);
    panelUpdating->SetActive(hasExpired);
    // IsLocked() reads this panel, so it has to be set before the image colour, the selection
    // check and the badges below.
    panelLocked->SetActive(hasExpired || rule);
    panelLockedShutImage->SetActive(rule != nullptr);
    imageButton->color = kWhite.WithAlpha(IsLocked() ? 0 : 1);

    if (IsLocked() && IsSelected()) panelEventCollections->OnEventCollectionSelectFirstSelectable();
    UpdateBadges();
}

void EventCollectionButton::ShowLockRule(const EventCollection::LockRule& rule) {
    labelLockedRank->GetNode().SetActive(rule.Family == "Rank");
    labelLockedRank->SetText("RANK " + std::to_string(rule.Value));
    labelLockedCurrency->GetNode().SetActive(rule.Family == "Coins");
    labelLockedCurrency->SetVirtualCurrency(currency::kCoins, rule.Value);
}

void EventCollectionButton::UpdateBadges() {
    const bool isOpen = !IsLocked() && !eventCollection->IsDisabled();
    panelNew->SetActive(isOpen && eventCollection->IsNew());
    // Reads the panel set just above, so a new collection never carries both badges.
    panelUpdated->SetActive(isOpen && !panelNew->IsActive() && eventCollection->IsNewerThanLastPlayedResetTime());
}

void EventCollectionButton::OnUpdate() {
    if (IsLocked()) imageSpinner->GetNode().Rotate({0, 0, kSpinnerDegreesPerSecond * Time::Delta()});
}

void EventCollectionButton::OnSelect() {
    panelEventCollections->OnEventCollectionSelect(*this);
}

void EventCollectionButton::OnClicked() {
    if (IsLocked()) return OnInfoClicked();
    GameEngineAudio::Instance()->Click();
    OnSelect();
}

void EventCollectionButton::OnInfoClicked() {
    panelEventCollections->menuOnlineChallenges->OnEventCollectionInfoClicked(eventCollection);
}

}  // namespace fw
