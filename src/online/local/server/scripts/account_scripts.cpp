#include <algorithm>

#include "online/backend_json.h"
#include "online/local/server/profiles.h"
#include "online/local/server/scripts/scripts.h"
#include "online/local/server/shop.h"

namespace fw::online::scripts {

void PlayerLogin(ScriptCall& call) {
    Player& player = call.player;
    player.transaction.Record(player.id, "player_logged_in",
                              {{"DeviceModel", call.OptionalText("DeviceModel")},
                               {"OS", call.OptionalText("OS")},
                               {"LoginReason", call.OptionalText("LoginReason")}});

    // An account that is older than a currency gets its starting balance now.
    for (const CurrencyRule& currency : player.tables.currencies)
        if (!player.Db().Any("SELECT 1 FROM balances WHERE player = ? AND currency = ?", {player.id, currency.code}))
            player.SetBalance(currency.code, currency.start);
}

void PlayerMaintenance(ScriptCall& call) {
    HandOverRaceRewards(call.player);
    shop::GrantDueOffers(call.player);
    call.AnswerInventory();
    call.AnswerStatistics();
}

void VerifyUserDisplayName(ScriptCall& call) {
    const std::string name = profiles::CleanName(call.Text("DisplayName"));
    call.answer["DisplayName"] = name.empty() ? "Guest_" + call.player.id : name;
}

void AccountOffline(ScriptCall& call) {
    const std::string currency = call.Text("Currency");
    call.player.Debit(currency, std::min(call.Int("Amount"), call.player.Balance(currency)));
    call.AnswerInventory();
}

void GrantItem(ScriptCall& call) {
    Player& player = call.player;
    const Goods* goods = player.tables.FindGoods(call.Text("Item"));
    if (!goods || !shop::IsListed(player, *goods)) throw ScriptFailure("UnknownItem", "There is no such item");
    if (!goods->isGrantable) throw ScriptFailure("NotGrantable", "That item is not given away");
    if (!player.FindInstanceOf(goods->entry.ItemId)) player.Grant(*goods);
    call.AnswerInventory();
}

void ConsumeReward(ScriptCall& call) {
    Player& player = call.player;
    const auto reward = player.FindInstance(call.Text("ItemInstanceID"));
    if (reward && reward->ItemId == player.tables.pendingRewardItem) {
        const TextMap contents = reward->CustomData.value_or(TextMap());
        if (contents.count("Currency")) player.Credit(DecodeAmounts(Json::parse(contents.at("Currency"))).value());
        if (contents.count("Items"))
            for (const std::string itemId : Json::parse(contents.at("Items")))
                if (const Goods* goods = player.tables.FindGoods(itemId); goods && !player.FindInstanceOf(itemId))
                    player.Grant(*goods);
        player.RemoveInstance(reward->ItemInstanceId);
    }
    call.AnswerInventory();
}

}  // namespace fw::online::scripts
