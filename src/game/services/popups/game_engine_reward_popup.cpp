/*
 * Builds the list of things received and, for a pending reward, collects it on the server. Opening
 * the menu resets the texts, the line count and the animation switch, so a Show operation has to
 * come after the push. Each Show operation records its source in item or reward, empties the list
 * and adds lines, which all end in AddNode, where their reveals are staggered. SetMetadata then
 * lays the source's own texts over those already there. The button consumes a reward on the server
 * before closing, and otherwise just closes.
 */
#include "game/services/popups/game_engine_reward_popup.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/items.h"
#include "game/menu_framework/menu_manager.h"
#include "game/services/popups/game_engine_reward_popup_node.h"

namespace fw {
namespace {

constexpr const char* kExperience = "XP";
constexpr float kSecondsBetweenLines = 0.4f;
constexpr int kAutoplayPressPercent = 5;

void ReportShown(const std::string& id) {
    PlayerAccount::Instance()->WriteRewardEvent("RewardShow", "player_reward_show", id);
}

}  // namespace

// Puts back the defaults that a caller may change after the push. Texts or an enableAnimation
// written before the push would be lost here.
void GameEngineRewardPopup::OnMenuOpening() {
    Menu::OnMenuOpening();
    for (ui::Label* label : {labelTitle.Get(), labelDescription.Get()}) {
        label->SetText("");
        label->GetNode().SetActive(false);
    }
    labelButton->SetText("COLLECT");
    nodeCount = 0;
    enableAnimation = true;
}

void GameEngineRewardPopup::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (enableAnimation) GameEngineAudio::Instance()->PlayOneShot(audioClipAnimated, true, 1);
}

void GameEngineRewardPopup::ShowReward(GameEnginePlayerAccountReward pending) {
    // At most one of item and reward is set. The other is cleared, or SetMetadata and
    // OnActionClicked would act on what an earlier showing left behind.
    item = nullptr;
    reward = std::move(pending);
    ReportShown(reward->Id);
    GameEngineMisc::DestroyChildObjects(*listContent);
    for (const auto& [code, amount] : reward->Currency) AddAmountNode(code, uint32_t(amount));
    AddItemNodes(reward->Items);
    SetMetadata();
}

// With neither source set, nothing is reported, the texts stay as the caller wrote them, and the
// button only closes the popup.
void GameEngineRewardPopup::ShowVirtualCurrency(const std::string& currency, uint32_t amount) {
    item = nullptr;
    reward.reset();
    GameEngineMisc::DestroyChildObjects(*listContent);
    AddAmountNode(currency, amount);
    SetMetadata();
}

void GameEngineRewardPopup::ShowPurchasedItem(const GameEngineItemDefinition& purchased) {
    // Only the address is kept, so the definition has to outlive its showing.
    item = &purchased;
    reward.reset();
    ReportShown(item->itemID);
    GameEngineMisc::DestroyChildObjects(*listContent);

    const std::optional<online::CatalogItem>& entry = item->_catalogItem;
    // Container contents are tried first, then bundle contents. An item with neither gets one line
    // of its own.
    if (item->HasContainerContent())
        AddContentNodes(entry->Container->VirtualCurrencyContents, entry->Container->ItemContents);
    else if (item->HasBundleContent())
        AddContentNodes(entry->Bundle->BundledVirtualCurrencies, entry->Bundle->BundledItems);
    else
        AddItemNodes({item->itemID});
    SetMetadata();
}

void GameEngineRewardPopup::AddContentNodes(const online::CurrencyAmounts& currencies,
                                            const std::vector<std::string>& items) {
    // Experience is left out for containers and bundles, whereas ShowReward, which calls
    // AddAmountNode directly, does show it.
    for (const auto& [code, amount] : currencies)
        if (code != kExperience) AddAmountNode(code, uint32_t(amount));
    AddItemNodes(items);
}

// The codes select the picture and the kind of line. A code other than these four adds no line and
// takes up no time in the stagger.
void GameEngineRewardPopup::AddAmountNode(const std::string& code, uint32_t amount) {
    if (code == currency::kCash) AddCurrencyNode(imageCash, amount, code);
    if (code == currency::kCoins) AddCurrencyNode(imageCoins, amount, code);
    if (code == currency::kPremiumSpins) AddSpinNode(imageSpin, amount);
    if (code == kExperience) AddXPNode(imageXP, amount);
}

void GameEngineRewardPopup::AddCurrencyNode(SpritePtr image, uint32_t amount, const std::string& currency) {
    GameEngineRewardPopupNodeCurrency& node = templateNodeCurrency.Instantiate(listContent);
    node.image->sprite = std::move(image);
    // The line only stores these values, so they must be in place before AddNode, which may show
    // it at once.
    node.SetCurrency(amount, currency);
    AddNode(node);
}

void GameEngineRewardPopup::AddXPNode(SpritePtr image, uint32_t amount) {
    AddCurrencyNode(std::move(image), amount, kExperience);
}

void GameEngineRewardPopup::AddSpinNode(SpritePtr image, uint32_t amount) {
    // 1 gives "1 Spin" and 3 gives "3 Spins".
    AddPlainNode(std::move(image), fmt::format("{} Spin{}", amount, amount > 1 ? "s" : ""));
}

// Merges duplicates into one line each, in order of first appearance: a, b, a becomes a twice and
// then b once. The list is taken by value because the loop uses it up.
void GameEngineRewardPopup::AddItemNodes(std::vector<std::string> items) {
    while (!items.empty()) {
        // A copy, not a reference: the erase below removes the very element it came from.
        const std::string id = items.front();
        const auto count = int(std::erase(items, id));
        // An unknown ID is dropped without a line. It has already been erased, so the loop still
        // comes to an end.
        if (const auto* definition = Items::Instance()->GetItemDefinitionByID(id)) AddItemNode(*definition, count);
    }
}

void GameEngineRewardPopup::AddItemNode(const GameEngineItemDefinition& itemDefinition, int count) {
    const std::string& name = itemDefinition.itemName;
    // Three of an item read "3x" and the name; a single one shows the name alone.
    AddPlainNode(itemDefinition.itemSprite, count > 1 ? fmt::format("{}x {}", count, name) : name);
}

void GameEngineRewardPopup::AddPlainNode(SpritePtr image, const std::string& text) {
    GameEngineRewardPopupNode& node = templateNode.Instantiate(listContent);
    node.image->sprite = std::move(image);
    node.label->SetText(text);
    AddNode(node);
}

// Lines start 0.4 s apart by their position: the first at 0 s, the third, with nodeCount at 2, at
// 0.8 s. Without animation the line is shown in full immediately.
void GameEngineRewardPopup::AddNode(GameEngineRewardPopupNode& node) {
    if (enableAnimation)
        node.Animate(float(nodeCount) * kSecondsBetweenLines);
    else
        node.Show();
    ++nodeCount;
}

void GameEngineRewardPopup::SetMetadata() {
    // Pairs each label with the reward's member and the item's custom text key that may fill it.
    const struct {
        ui::Label& label;
        std::string GameEnginePlayerAccountReward::*ofReward;
        std::string_view ofItem;
    } texts[] = {{*labelTitle, &GameEnginePlayerAccountReward::Title, "RewardTitle"},
                 {*labelDescription, &GameEnginePlayerAccountReward::Description, "RewardDescription"},
                 {*labelButton, &GameEnginePlayerAccountReward::Button, "RewardButton"}};
    for (const auto& [label, ofReward, ofItem] : texts) {
        // An empty text in the reward leaves the label alone, so a title written by the caller, or
        // the button's "COLLECT", stays.
        if (reward && !((*reward).*ofReward).empty()) label.SetText((*reward).*ofReward);
        if (const auto custom = item ? item->CustomText(ofItem) : std::nullopt) label.SetText(*custom);
    }
    // Opening switched these two off, and this turns on those that have text. A caller therefore
    // has to write its title and description before calling a Show operation.
    for (const ui::Label* label : {labelTitle.Get(), labelDescription.Get()})
        label->GetNode().SetActive(!label->Text().empty());
}

void GameEngineRewardPopup::OnActionClicked() {
    GameEngineAudio::Instance()->Click();
    if (!reward) return menuManager->PopMenu();

    ShowSpinner();
    PlayerAccount& account = *PlayerAccount::Instance();
    account.WriteRewardEvent("RewardConsume", "player_reward_consume", reward->Id);
    // Worked out before the request, so that the answer does not depend on what reward holds by
    // then.
    const bool holdsSpins =
        reward->Currency.count(currency::kPremiumSpins) || reward->Currency.count(currency::kFreeSpins);
    const auto onConsumed = [this, &account, holdsSpins](const Json&) {
        // Spins are otherwise asked for again only at a login or a purchase, and the collected one is to be usable now.
        if (holdsSpins) account.SpinUpdateConfigurations();
        Dismiss();
    };
    // The reward must carry its itemInstance, since the server consumes that instance. The failure
    // handler keeps its own copy of the ID because it reports after Dismiss, when the popup may
    // already hold another reward. A failure closes the popup just as success does.
    account.ExecuteCloudScript("ConsumeReward", {{"ItemInstanceID", reward->itemInstance->instanceId}},
                               Bind(onConsumed), Bind([this, &account, id = reward->Id](const auto& /*error*/) {
                                   Dismiss();
                                   account.WriteRewardEvent("RewardConsumeFailed", "player_reward_consume_failed", id);
                               }));
}

void GameEngineRewardPopup::Dismiss() {
    HideSpinner();
    menuManager->PopMenu();
}

void GameEngineRewardPopup::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    // Unlike a mere close, this presses the real button, so a pending reward is consumed on the
    // server.
    if (AutoplayDraws(kAutoplayPressPercent)) OnActionClicked();
}

}  // namespace fw
