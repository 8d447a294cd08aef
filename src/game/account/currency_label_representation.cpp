/*
 * Writes an amount into a label and picks the matching icon from the account's currency
 * configuration. The overloads for prices and for several amounts both end in the one that takes a
 * code and a number.
 */
#include "game/account/currency_label_representation.h"

#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"

namespace fw {

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(const std::string& currencyCode,
                                                                            int amount) {
    if (imageCurrency) {
        const auto* look = PlayerAccount::Instance()->GetCurrencyConfiguration(currencyCode);
        // An unknown currency hides only the icon; the amount is still written below.
        imageCurrency->GetNode().SetActive(look != nullptr);
        if (look) imageCurrency->sprite = showStack && look->spriteStack ? look->spriteStack : look->sprite;
    }
    labelValue->SetText(FormatGrouped(amount));
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(const GameEngineStoreItemPrices& prices) {
    SetVirtualCurrency(prices.purchaseCurrencyID, prices.purchasePrice);
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(const online::CurrencyAmounts& amounts) {
    // Each match overwrites the one before, and without a match the label keeps what it showed.
    for (const auto& look : PlayerAccount::Instance()->currencyConfiguration)
        if (const int* amount = FindValue(amounts, look.shortName)) SetVirtualCurrency(look.shortName, *amount);
}

}  // namespace fw
