#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/account/account_records.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineRewardPopupNode;
class GameEngineRewardPopupNodeCurrency;

/// Shows what the player has just received, line by line. Push it first; then, if you like, write the title and the
/// description and switch the animation off; then call one of the three Show operations.
class GameEngineRewardPopup : public Menu {
public:
    Required<ui::Label> labelTitle, labelDescription, labelButton;
    Required<Node> listContent;
    SpritePtr imageCoins, imageCash, imageSpin, imageXP;
    Sound audioClipAnimated;
    Template<GameEngineRewardPopupNode> templateNode;
    Template<GameEngineRewardPopupNodeCurrency> templateNodeCurrency;

    bool enableAnimation = true;  // false shows all lines at once
    // What it shows: one of the two, or neither for a plain amount.
    const GameEngineItemDefinition* item = nullptr;
    std::optional<GameEnginePlayerAccountReward> reward;

    /// The button then collects it on the server.
    void ShowReward(GameEnginePlayerAccountReward pending);
    void ShowVirtualCurrency(const std::string& currency, uint32_t amount);
    /// A container or a bundle is shown as its contents.
    void ShowPurchasedItem(const GameEngineItemDefinition& purchased);

    void OnActionClicked();

    void OnMenuOpening() override;
    void OnMenuOpen() override;

protected:
    void UpdateAutoplay() override;

private:
    void AddAmountNode(const std::string& code, uint32_t amount);
    void AddContentNodes(const online::CurrencyAmounts& currencies, const std::vector<std::string>& items);
    void AddCurrencyNode(SpritePtr image, uint32_t amount, const std::string& currency);
    void AddXPNode(SpritePtr image, uint32_t amount);
    void AddSpinNode(SpritePtr image, uint32_t amount);
    void AddItemNodes(std::vector<std::string> items);
    void AddItemNode(const GameEngineItemDefinition& itemDefinition, int count);
    void AddPlainNode(SpritePtr image, const std::string& text);
    void AddNode(GameEngineRewardPopupNode& node);
    void SetMetadata();
    void Dismiss();

    int nodeCount = 0;  // lines added since it began to open
};

}  // namespace fw
