#include "game/services/shop/shop_items.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/ui/layout.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/chat_definition.h"
#include "game/items/chat_message.h"
#include "game/menu_framework/game_engine_scroll_view.h"

namespace fw {

bool ShopItemPurchasable::IsLocked() {
    const std::optional<int> rank = Item().CustomInt("Rank");
    if (!rank) return false;
    labelLockedText->SetText(fmt::format("Rank {}", *rank));
    return PlayerAccount::Instance()->userProfile->rank() < *rank;
}

void ShopItemPurchasable::ShowInfoPanel() {
    if (labelInfoPanelHeader) labelInfoPanelHeader->SetText(ToUpper(Item().itemName));
    if (labelInfoPanelText) labelInfoPanelText->SetText(Item().CustomText("InfoText").value_or(Item().itemInfo));
}

void PanelInfoChat::Clean() {
    GameEngineMisc::DestroyChildObjects(scrollRect->content->GetNode());
}

void PanelInfoChat::Rebuild(ChatDefinition& chatPack) {
    constexpr float kRowHeight = 30;
    Clean();
    std::vector<Chat*> phrases;
    phrases.reserve(chatPack.chats.size());
    for (Chat& chat : chatPack.chats) phrases.push_back(&chat);
    std::ranges::stable_sort(phrases, LessIgnoreCase, &Chat::text);

    for (Chat* chat : phrases) {
        ChatMessage& row = templateChatMessage.Instantiate(&scrollRect->content->GetNode());
        row.GetNode().GetOrAdd<ui::LayoutElement>().SetMinHeight(kRowHeight).SetPreferredHeight(kRowHeight);
        row.SetChat(*chat);
    }
    label->SetText(chatPack.itemName);
    scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, true);
}

void ShopItemChatPack::SetStoreItem(StoreItemPtr entry) {
    ShopItemPurchasable::SetStoreItem(std::move(entry));
    if (labelDescription) labelDescription->GetNode().SetActive(false);
    if (!Item().itemDescription.empty()) labelDescriptionChat->SetText(Item().itemDescription);
}

void ShopItemChatPack::ShowInfoPanel() {
    panelInfo->Require<PanelInfoChat>().Rebuild(dynamic_cast<ChatDefinition&>(Item()));
}

void ShopItemPurchasableCurrency::SetStoreItem(StoreItemPtr entry) {
    ShopItemPurchasable::SetStoreItem(std::move(entry));
    const std::optional<int> base = Item().CustomInt("Base"), total = Item().CustomInt("Total");
    const Json* bonus = FindMember(Item().itemCustomStoreData, "Free");
    if (base && total && bonus) {
        labelBaseCoins->SetText(FormatGrouped(*base));
        labelFree->SetText(TextForm(*bonus));
        labelTotalCoins->SetText(FormatGrouped(*total));
    }

    if (!imageCurrencyStack) return;
    const auto* look = PlayerAccount::Instance()->GetCurrencyConfiguration(Item().bundledVirtualCurrencies);
    imageCurrencyStack->GetNode().SetActive(look != nullptr);
    if (look) imageCurrencyStack->sprite = look->spriteStack;
}

}  // namespace fw
