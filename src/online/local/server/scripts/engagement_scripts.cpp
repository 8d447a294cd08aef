#include "online/local/server/messages.h"
#include "online/local/server/profiles.h"
#include "online/local/server/scripts/scripts.h"
#include "online/local/server/shop.h"

namespace fw::online::scripts {
namespace {

constexpr const char* kLastInterstitialNote = "last interstitial";

std::optional<ItemInstance> OwnedOffer(const ScriptCall& call) {
    const std::string itemId = call.Text("ItemId");
    return call.player.tables.FindOffer(itemId) ? call.player.FindInstanceOf(itemId) : std::nullopt;
}

void Mark(Player& player, const ItemInstance& instance, const std::string& key) {
    TextMap customData = instance.CustomData.value_or(TextMap());
    customData[key] = "True";
    player.SetCustomData(instance.ItemInstanceId, customData);
}

bool IsEarned(const Player& player, const ItemInstance& offer) {
    return !player.tables.FindOffer(offer.ItemId)->needsVisit ||
           (offer.CustomData && offer.CustomData->count("Visited"));
}

}  // namespace

void CheckForNotifications(ScriptCall& call) {
    shop::GrantDueOffers(call.player);
    call.AnswerInventory();
    call.AnswerStatistics();
    call.AnswerNotifications();
}

void CompleteNotification(ScriptCall& call) {
    if (call.Bool("Completed")) messages::Complete(call.player, call.Text("Id"));
    call.AnswerInventory();
}

void ShowOffer(ScriptCall& call) {
    const auto instance = call.player.FindInstance(call.Text("ItemInstanceId"));
    if (instance && call.player.tables.FindOffer(instance->ItemId)) Mark(call.player, *instance, "Shown");
}

// On a no the game opens the offer's address, so by the next question it has been visited.
void IsOfferCompleted(ScriptCall& call) {
    const auto offer = OwnedOffer(call);
    if (!offer) throw ScriptFailure("UnknownOffer", "That offer is over");
    call.answer["Completed"] = IsEarned(call.player, *offer);
    Mark(call.player, *offer, "Visited");
}

void PerformOffer(ScriptCall& call) {
    Player& player = call.player;
    const auto offer = OwnedOffer(call);
    const bool isEarned = offer && IsEarned(player, *offer);
    if (isEarned) {
        player.Credit(player.tables.FindGoods(offer->ItemId)->entry.Container->VirtualCurrencyContents);
        player.RemoveInstance(offer->ItemInstanceId);
    }
    call.answer["Result"] = isEarned;
    call.AnswerInventory();
}

void SendPushNotification(ScriptCall& call) {
    profiles::SendPush(call.player, call.Text("OtherPlayerID"), call.Text("Message"));
}

void ShouldShowInterstitial(ScriptCall& call) {
    const Player& player = call.player;
    const AdPacing& pacing = player.tables.adPacing;
    const auto last = player.DateNote(kLastInterstitialNote);
    call.answer["Show"] = player.playsDebugTitle && call.Int("SessionTime") >= pacing.firstAfterSeconds &&
                          (!last || player.Now() >= *last + pacing.gap);
    call.answer["Rewarded"] = false;
}

void DidShowInterstitial(ScriptCall& call) {
    call.player.SetDateNote(kLastInterstitialNote, call.player.Now());
}

// There is always a video: it is how a player without a coin gets back into the races.
void RequestRewardedVideo(ScriptCall& call) {
    call.answer["NoInventory"] = false;
}

// Whoever asked for the video claims its reward with a call of their own.
void RewardedVideoWatched(ScriptCall& call) {
    call.player.AddToStatistic("VideosWatched", 1);
}

}  // namespace fw::online::scripts
