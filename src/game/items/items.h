#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/game_engine_singleton.h"
#include "game/items/game_engine_item_definition.h"

namespace fw {

class GameEngineOfferItem;
class GameEngineRewardItem;
class Items;

/// The registry of every item of the running game, and the accounting of the rewards that play unlocks.
class GameEngineItems : public GameEngineSingleton<Items> {
public:
    Event<GameEngineItemDefinition&> onItemUnlockedByReward;
    std::vector<GameEngineItemDefinition*> items;  // in the order of registering; none is ever removed

    void AddItem(GameEngineItemDefinition& item);
    /// The first with that id, or null.
    GameEngineItemDefinition* GetItemDefinitionByID(std::string_view itemID) const;
    void RemoveAllInstances();
    /// Gives each to its item. One of an unknown item is skipped.
    void AddInstances(const std::vector<online::ItemInstance>& instances);
    /// Those of which the player owns an instance.
    std::vector<GameEngineOfferItem*> GetAvailableOfferItems() const;
    std::vector<GameEngineRewardItem*> GetAvailableRewardItems() const;

    /// Counts one event towards every reward that waits for it.
    void AccountForReward(RewardConditionType type);
    void RewardUnlocked(GameEngineItemDefinition& rewardItem, bool byPlaying);
    /// "2 / 5 races ridden".
    std::string GetUnlockTextForItem(const GameEngineItemDefinition& rewardItem) const;
    /// In percent.
    float GetUnlockProgressForItem(const GameEngineItemDefinition& rewardItem) const;
    bool isNewRewardAvailable() const;
    void SetIsNewRewardAvailable(bool value);

    /// Forgets the attribute ranges, which the merge that follows reports anew.
    void OnCatalogItemsReceived() { dictMinMaxAttributes.clear(); }
    void UpdateMinMax(const GameEngineItemDefinition& itemDefinition, const GameEngineItemAttribute& attribute);
    /// False, with the empty range, when no item of the category has reported that attribute.
    bool GetMinMaxForItemAndAttribute(const GameEngineItemDefinition& itemDefinition,
                                      const GameEngineItemAttribute& attribute, float& min, float& max) const;

private:
    std::map<std::string, GameEngineItemAttributeMinMax> dictMinMaxAttributes;
};

/// The game's registry, which starts with the content lists of the profile.
class Items : public GameEngineItems {
public:
    static constexpr TemplateAttribute kTemplate{"Items"};

private:
    void OnCreate() override;
};

}  // namespace fw
