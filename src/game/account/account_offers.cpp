/*
 * Keeps the offers and rewards that the player can currently get, and rotates one active offer
 * among those eligible for the offer button. UpdateOffers refreshes the list and drops an active
 * offer that has left it; selections then go through OnOfferSelected, which announces the change
 * and restarts the rotation timer. Browsing with GetNextOffer and GetPrevOffer leaves the active
 * offer alone. Rewards are decoded from the custom data of item instances when a popup asks for
 * one.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/items/game_engine_offer_item.h"
#include "game/items/items.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

// Starting and cancelling must use the same name, or an old rotation would keep running.
constexpr const char* kRotationTimer = "SwitchActiveOffer";

/// The first eligible offer after `current`, going round to `current` itself. An unlisted one starts at the front.
GameEngineOfferItem* NextEligible(std::vector<GameEngineOfferItem*> offers, const GameEngineOfferItem* current,
                                  bool forOfferButton) {
    // Turns the list so that the current offer comes last: with B current, A B C D becomes C D A
    // B. If the last offer is current, the order stays as it is and the search starts at the
    // front.
    if (const auto place = std::ranges::find(offers, current); place != offers.end())
        std::rotate(offers.begin(), place + 1, offers.end());
    for (GameEngineOfferItem* offer : offers)
        if (offer->IsEgliable(forOfferButton)) return offer;
    return nullptr;
}

}  // namespace

void GameEnginePlayerAccount::UpdateOffers() {
    availableOffers = Items::Instance()->GetAvailableOfferItems();
    // Walks a copy, so the loop stays valid even if Prepare leads to a change of availableOffers.
    for (GameEngineOfferItem* offer : std::vector(availableOffers)) offer->Prepare();
    // Cleared before a new selection, as SelectInitialOffer would otherwise keep an offer that is
    // no longer available.
    if (activeOffer && !ListContains(availableOffers, activeOffer)) {
        activeOffer = nullptr;
        OnOfferChanged();
    }
    SelectInitialOffer();
}

void GameEnginePlayerAccount::SelectInitialOffer() {
    if (!activeOffer) SelectOffer();
}

// Moves on from the active offer. If that is the only eligible one it comes round again and
// nothing changes; if none is eligible, the active offer becomes null.
void GameEnginePlayerAccount::SelectOffer() {
    OnOfferSelected(NextEligible(availableOffers, activeOffer, true));
}

void GameEnginePlayerAccount::SelectFirstElgiableOffer() {
    OnOfferSelected(NextEligible(availableOffers, nullptr, true));
}

void GameEnginePlayerAccount::OnOfferSelected(GameEngineOfferItem* offer) {
    // Selecting the same offer again neither announces a change nor disturbs the running timer.
    if (offer == activeOffer) return;
    activeOffer = offer;
    OnOfferChanged();

    // Restarted at each change, so a new offer gets its full delay. A delay of 0 or less leaves
    // rotation off.
    CancelTimer(kRotationTimer);
    const auto delay = float(titleData->Offers.OfferButtonSwitchDelay);
    if (delay > 0) Every(kRotationTimer, delay, delay, [this] { SwitchActiveOffer(); });
}

int GameEnginePlayerAccount::GetCountOffers(bool forOfferButton) const {
    return int(std::ranges::count_if(
        availableOffers, [&](const GameEngineOfferItem* offer) { return offer->IsEgliable(forOfferButton); }));
}

GameEngineOfferItem* GameEnginePlayerAccount::GetPopupableOffer() const {
    return FindBy(availableOffers, &GameEngineOfferItem::ShouldPopup, true);
}

GameEngineOfferItem* GameEnginePlayerAccount::GetNextOffer(const GameEngineOfferItem* offer) const {
    return NextEligible(availableOffers, offer, false);
}

GameEngineOfferItem* GameEnginePlayerAccount::GetPrevOffer(const GameEngineOfferItem* offer) const {
    // Searches the reversed list: for B in A B C, the reversed C B A turns into A C B, so A is
    // tried first.
    return NextEligible({availableOffers.rbegin(), availableOffers.rend()}, offer, false);
}

void GameEnginePlayerAccount::UpdateRewards() {
    availableRewards = Items::Instance()->GetAvailableRewardItems();
    // Announced on every update that finds rewards, not just when new ones appear.
    if (!availableRewards.empty()) OnRewardReceived();
}

// Returns the first reward that can be decoded. Instances without custom data are passed over, and
// unreadable ones are logged and reported before the search goes on.
std::optional<GameEnginePlayerAccountReward> GameEnginePlayerAccount::GetPopupableReward() {
    for (const GameEngineRewardItem* item : availableRewards) {
        for (const ItemInstancePtr& instance : item->instances) {
            if (!instance->customData) continue;
            const std::string data = JSONDictionaryToJSONString(*instance->customData);
            try {
                auto reward = DecodeJsonAs<GameEnginePlayerAccountReward>(RequireJson(data));
                // Links the reward to the instance that it was read from, which the decoded data
                // doesn't contain.
                reward.itemInstance = instance;
                return reward;
            } catch (const JsonDecodeError& fault) {
                LogError("InvalidReward({}): {}, data: {}", fault.what(), instance->instanceId, data);
                WriteRewardEvent("RewardInvalid", "player_reward_invalid", instance->instanceId);
            }
        }
    }
    return std::nullopt;
}

// An empty event name skips that channel. "Claimed" with item "abc" is sent to analytics as
// "Reward:Claimed:abc".
void GameEnginePlayerAccount::WriteRewardEvent(const std::string& analytics, const std::string& playfabEvent,
                                               const std::string& rewardItem) {
    if (!analytics.empty()) GameEngineAnalytics::Instance()->DesignEvent("Reward:" + analytics + ":" + rewardItem);
    if (!playfabEvent.empty()) WritePlayerEventWithLocation(playfabEvent, {{"ItemID", rewardItem}});
}

}  // namespace fw
