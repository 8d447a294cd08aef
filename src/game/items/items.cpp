#include "game/items/items.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_engine_offer_item.h"
#include "game/items/game_profile.h"
#include "game/items/trick_definition.h"
#include "game/services/engagement/game_engine_game_center.h"

namespace fw {
namespace {

constexpr const char* kNewRewardKey = "NewRewardAvailable";

template <class T>
std::vector<T*> OwnedItemsOfType(const std::vector<GameEngineItemDefinition*>& items, ItemType type) {
    std::vector<T*> owned;
    for (GameEngineItemDefinition* item : items)
        if (T* typed = dynamic_cast<T*>(item); typed && item->itemType == type && !item->instances.empty())
            owned.push_back(typed);
    return owned;
}

std::string RangeKey(const GameEngineItemDefinition& item, const GameEngineItemAttribute& attribute) {
    return item.itemCategory + "_" + attribute.name;
}

}  // namespace

void GameEngineItems::AddItem(GameEngineItemDefinition& item) {
    item.InitItem();
    items.push_back(&item);
}

GameEngineItemDefinition* GameEngineItems::GetItemDefinitionByID(std::string_view itemID) const {
    return FindBy(items, &GameEngineItemDefinition::itemID, itemID);
}

void GameEngineItems::RemoveAllInstances() {
    for (GameEngineItemDefinition* item : items) item->RemoveAllInstances();
}

void GameEngineItems::AddInstances(const std::vector<online::ItemInstance>& instances) {
    for (const online::ItemInstance& instance : instances)
        if (GameEngineItemDefinition* item = GetItemDefinitionByID(instance.ItemId)) item->AddInstance(instance);
}

std::vector<GameEngineOfferItem*> GameEngineItems::GetAvailableOfferItems() const {
    return OwnedItemsOfType<GameEngineOfferItem>(items, ItemType::Offer);
}

std::vector<GameEngineRewardItem*> GameEngineItems::GetAvailableRewardItems() const {
    return OwnedItemsOfType<GameEngineRewardItem>(items, ItemType::Reward);
}

void GameEngineItems::AccountForReward(RewardConditionType type) {
    // An unlock calls listeners, which may register items.
    for (GameEngineItemDefinition* item : std::vector(items)) {
        RewardCondition& condition = item->rewardCondition;
        if (item->unlocked() || item->rewardUnlockedInThisSession || condition.rewardConditionType != type) continue;
        if (++condition.valueCurrent >= condition.valueRequired) RewardUnlocked(*item, true);
    }
}

void GameEngineItems::RewardUnlocked(GameEngineItemDefinition& rewardItem, bool byPlaying) {
    LogInfo("GameEngineItemManager: Reward '{}' unlocked", rewardItem.itemID);
    rewardItem.SetCacheUnlockForOffline();
    PlayerAccount::Instance()->GrantItem(rewardItem);
    rewardItem.rewardUnlockedInThisSession = true;
    SetIsNewRewardAvailable(true);
    if (rewardItem.itemActivatedOnUnlock) rewardItem.SetActive(true);
    onItemUnlockedByReward.Raise(rewardItem);
    if (byPlaying && rewardItem.achievementID != -1)
        GameEngineGameCenter::Instance()->UnlockAchievement(rewardItem.achievementID);
}

std::string GameEngineItems::GetUnlockTextForItem(const GameEngineItemDefinition& rewardItem) const {
    const RewardCondition& condition = rewardItem.rewardCondition;
    if (condition.rewardConditionType == RewardConditionType::NoCondition) return {};
    if (condition.valueRequired < 2) return condition.unlockDescriptionText;
    return fmt::format("{} / {} {}", condition.valueCurrent, condition.valueRequired, condition.unlockDescriptionText);
}

float GameEngineItems::GetUnlockProgressForItem(const GameEngineItemDefinition& rewardItem) const {
    const RewardCondition& condition = rewardItem.rewardCondition;
    if (rewardItem.unlocked()) return 100;
    if (condition.rewardConditionType == RewardConditionType::NoCondition) return 0;
    return 100.0f / float(std::max(condition.valueRequired, 1)) * float(condition.valueCurrent);
}

bool GameEngineItems::isNewRewardAvailable() const {
    return GameEngineStorage::Instance()->plist.getBool(kNewRewardKey, false);
}

void GameEngineItems::SetIsNewRewardAvailable(bool value) {
    GameEngineStorage::Instance()->plist.setBool(kNewRewardKey, value);
}

void GameEngineItems::UpdateMinMax(const GameEngineItemDefinition& itemDefinition,
                                   const GameEngineItemAttribute& attribute) {
    GameEngineItemAttributeMinMax& range = dictMinMaxAttributes[RangeKey(itemDefinition, attribute)];
    range.min = std::min(range.min, attribute.value);
    range.max = std::max(range.max, attribute.value);
}

bool GameEngineItems::GetMinMaxForItemAndAttribute(const GameEngineItemDefinition& itemDefinition,
                                                   const GameEngineItemAttribute& attribute, float& min,
                                                   float& max) const {
    const GameEngineItemAttributeMinMax* known = FindValue(dictMinMaxAttributes, RangeKey(itemDefinition, attribute));
    const GameEngineItemAttributeMinMax range = known ? *known : GameEngineItemAttributeMinMax{};
    min = range.min;
    max = range.max;
    return known != nullptr;
}

void Items::OnCreate() {
    const GameProfile& profile = *GameProfile::Instance();
    const auto addAll = [this](const auto& list) {
        for (GameEngineItemDefinition* item : list) AddItem(*item);
    };
    addAll(profile.extraDefinitions);
    addAll(profile.rewardDefinitions);
    addAll(profile.gameModeDefinitions);
    addAll(profile.trickDefinitions);
    addAll(profile.characterDefinitions);
    addAll(profile.bikeDefinitions);
    for (ChatDefinition* pack : profile.chatPackDefinitions) {
        AddItem(*pack);
        for (Chat& chat : pack->chats) chat.Load();
    }
}

}  // namespace fw
