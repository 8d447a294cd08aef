/*
 * Shows a player the messages from the server tables and pays the reward of each once. What has
 * been completed is remembered as a note on the player, keyed by the message's id, and both public
 * functions go by that note. The tables themselves are not changed.
 */
#include "online/local/server/messages.h"

namespace fw::online::messages {
namespace {

std::string CompletedNote(const std::string& messageId) {
    return "completed message " + messageId;
}

bool IsCompleted(const Player& player, const Json& message) {
    return !player.Note(CompletedNote(message.at("Id"))).is_null();
}

void PayReward(Player& player, const Json& message) {
    if (message.contains("RewardCurrency"))
        player.Credit({{message["RewardCurrency"], message.value("RewardCurrencyValue", 0)}});
    // The item is skipped if the player already holds one that has not expired; the currency above
    // is paid regardless.
    if (const Goods* goods = player.tables.FindGoods(message.value("RewardItem", "")))
        if (!player.FindInstanceOf(goods->entry.ItemId)) player.Grant(*goods);
}

}  // namespace

Json Pending(const Player& player) {
    Json pending = Json::array();
    // Works on a copy, because fields are erased below.
    for (Json message : player.tables.messages) {
        if (IsCompleted(player, message)) {
            if (!message.value("MessageCenter", false)) continue;
            for (const char* key : {"RewardCurrency", "RewardCurrencyValue", "RewardItem"}) message.erase(key);
            message["ActionLabel"] = "OK";
        }
        pending.push_back(std::move(message));
    }
    return pending;
}

void Complete(Player& player, const std::string& messageId) {
    for (const Json& message : player.tables.messages) {
        if (message.at("Id") != messageId || IsCompleted(player, message)) continue;
        // Below the rank nothing is paid and no note is set, so the message can still be completed
        // later.
        if (player.Rank() < message.value("MinRank", 0)) continue;
        PayReward(player, message);
        player.SetNote(CompletedNote(messageId), true);
    }
}

}  // namespace fw::online::messages
