#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/items/game_profile.h"
#include "game/menus_race/shop/shop_category_node.h"
#include "game/ride/player_biker.h"
#include "game/services/shop/shop_items.h"

namespace fw {
namespace {

/// Where the player's choice among the bikes, or among the riders, is kept.
struct Choice {
    const char* dataKey;
    const char* caption;
    const std::string& defaultID;
    int& selectedIndex;
    int itemIndex;  // of the card's own item
};

std::optional<Choice> ChoiceOf(const GameEngineItemDefinition& item) {
    constexpr int kPlayer = PlayerBiker::kLocalPlayerNo;
    GameProfile& profile = *GameProfile::Instance();
    if (item.itemCategory == shop_category::kBike)
        return Choice{player_data::kSelectedBike, "SELECT BIKE", profile.bikeDefinitions.front()->itemID,
                      profile.selectedBike[kPlayer], profile.GetBikeIndex(item.itemID)};
    if (item.itemCategory == shop_category::kCharacter)
        return Choice{player_data::kSelectedCharacter, "SELECT STICKMAN", profile.characterDefinitions.front()->itemID,
                      profile.selectedCharacter[kPlayer], profile.GetCharacterIndex(item.itemID)};
    return std::nullopt;
}

}  // namespace

void ShopItemCharacterBike::SetStoreItem(StoreItemPtr entry) {
    ShopItemPurchasable::SetStoreItem(std::move(entry));
    buttonLocked->SetActive(IsLocked());
}

void ShopItemCharacterBike::UpdateRepresentation() {
    ShopItemPurchasable::UpdateRepresentation();
    const auto* bike = dynamic_cast<const BikeDefinition*>(&Item());
    bikeRawImage->GetNode().SetActive(bike != nullptr);
    characterRawImage->GetNode().SetActive(!bike);
    if (bike) {
        labelName->SetText(bike->BuildBikeName());
        labelDescription->SetText(bike->BuildBikeNo());
        labelDescription->GetNode().SetActive(true);
    }
    ShowSelection();

    const ui::ColorSet& colors = buttonSelect->colors;
    buttonSelect->GetNode().SetActive(ShowsOwned());
    buttonSelect->GetNode().Require<ui::Image>().color = buttonSelect->interactable ? colors.normal : colors.disabled;
    buttonAction->interactable = !ShowsOwned();
}

void ShopItemCharacterBike::ShowSelection() {
    stampSelected->SetActive(false);
    const std::optional<Choice> choice = ChoiceOf(Item());
    if (!choice) return;

    const bool isSelected =
        PlayerAccount::Instance()->GetPlayerData(choice->dataKey).value_or(choice->defaultID) == Item().itemID;
    buttonSelect->GetNode().GetInChildren<ui::Label>()->SetText(isSelected ? "SELECTED" : choice->caption);
    buttonSelect->interactable = !isSelected;
    stampSelected->SetActive(isSelected);
    if (isSelected) panelSalesText->SetActive(false);
    finger->SetActive(buttonPurchase->IsShown() && choice->itemIndex == choice->selectedIndex + 1);
}

void ShopItemCharacterBike::OnSelectClicked() {
    GameEngineAudio::Instance()->PlayOneShot(selectSound, true);
    if (const std::optional<Choice> choice = ChoiceOf(Item())) {
        PlayerAccount::Instance()->UpdatePlayerData(choice->dataKey, Item().itemID);
        choice->selectedIndex = choice->itemIndex;
    }
    UpdateRepresentation();
}

// All cards show the same preview, so only the one near the middle may let it be seen.
void ShopItemCharacterBike::OnUpdate() {
    constexpr float kOpaqueFrom = 350, kOpaqueTo = 986, kFadeWidth = 100;  // canvas units
    const float x = ui::BoxOf(*this).ScreenRect().Center().x * GameEngineDevice::screenScaleFactor();
    const float beyond = std::abs(x - Clamp(x, kOpaqueFrom, kOpaqueTo));
    characterRawImage->color = bikeRawImage->color = kWhite.WithAlpha(1 - beyond / kFadeWidth);
}

}  // namespace fw
