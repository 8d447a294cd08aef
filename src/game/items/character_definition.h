/*
 * Extends an item with a rider's model, flags and one attribute. Ownership comes from the base's
 * unlock state, and ParseAttributes is the override that fills the attribute.
 */
#pragma once

#include "game/items/item_definition.h"

namespace fw {

class GameEngineAnimatedCharacter;

/// A rider.
class CharacterDefinition : public ItemDefinition {
public:
    GameEngineItemAttribute attributeAcceleration;
    Template<GameEngineAnimatedCharacter> templateAnimatedCharacter;
    bool isGirl = false;
    bool isGhost = false;

    bool IsOwned() const { return unlockedOrOfflineCacheUnlocked(); }

private:
    void ParseAttributes() override { ParseAttribute("Acceleration", attributeAcceleration); }
};

}  // namespace fw
