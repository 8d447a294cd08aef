#pragma once

#include <string>

#include "game/items/item_definition.h"

namespace fw {

struct GameEngineStoreItem;

class BikeDefinition : public ItemDefinition {
public:
    int bikeNo = 0;  // from 1
    Template<> templateBike;
    GameEngineItemAttribute attributeMaxSpeed;
    GameEngineItemAttribute attributeRotation;
    GameEngineItemAttribute attributeJump;
    GameEngineItemAttribute attributePump;
    GameEngineItemAttribute attributeGrip;
    float suspensionFrontDistance = 0;  // m; 0 is rigid
    float suspensionBackDistance = 0;
    float factorStandPedalPosY = 1;
    bool hover = false;

    std::string BuildBikeNo() const;
    std::string BuildBikeName() const { return itemName; }
    bool IsLocked() const { return IsAbovePlayerRank(); }
    /// The entry must sell a bike.
    static bool IsLocked(const GameEngineStoreItem& storeItem);
    bool IsOwned() const { return unlockedOrOfflineCacheUnlocked(); }
    /// Compares speed, rotation and jump.
    bool HasSameAttributes(const BikeDefinition& other) const;
    /// The sum of all but grip.
    float GetCombinedAttributes() const;

private:
    void ParseAttributes() override;
};

}  // namespace fw
