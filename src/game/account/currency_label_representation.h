#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/game_engine_store_item_prices.h"

namespace fw {

/// An amount beside its currency's icon.
class GameEnginePlayerAccountCurrencyLabelRepresentation : public Component {
public:
    Required<ui::Label> labelValue;
    Handle<ui::Image> imageCurrency;  // hidden for a currency that the account has no configuration for
    bool showStack = false;           // prefers the icon of a stack

    void SetVirtualCurrency(const std::string& currencyCode, int amount);
    void SetVirtualCurrency(const GameEngineStoreItemPrices& prices);
    /// Shows the last configured currency among the amounts, if there is one.
    void SetVirtualCurrency(const online::CurrencyAmounts& amounts);
};

}  // namespace fw
