/*
 * Answers questions about a bike and reads its attributes by name. The comparison and the sum work
 * on the parsed values, so they mean something only after ParseAttributes has run.
 */
#include "game/items/bike_definition.h"

#include "game/items/game_engine_store.h"

namespace fw {

std::string BikeDefinition::BuildBikeNo() const {
    return "BIKE #" + std::to_string(bikeNo);
}

bool BikeDefinition::IsLocked(const GameEngineStoreItem& storeItem) {
    // The entry needs a definition, and the cast to a reference throws std::bad_cast when that is
    // no bike.
    return dynamic_cast<const BikeDefinition&>(*storeItem.itemDefinition).IsLocked();
}

bool BikeDefinition::HasSameAttributes(const BikeDefinition& other) const {
    // Compares exactly, without a tolerance; bikes that differ only in pump or grip count as the
    // same.
    return attributeMaxSpeed.value == other.attributeMaxSpeed.value &&
           attributeRotation.value == other.attributeRotation.value && attributeJump.value == other.attributeJump.value;
}

float BikeDefinition::GetCombinedAttributes() const {
    return attributeMaxSpeed.value + attributeRotation.value + attributeJump.value + attributePump.value;
}

void BikeDefinition::ParseAttributes() {
    ParseAttribute("MaxSpeed", attributeMaxSpeed);
    ParseAttribute("Rotation", attributeRotation);
    ParseAttribute("Jump", attributeJump);
    ParseAttribute("Pump", attributePump);
    ParseAttribute("Grip", attributeGrip);
}

}  // namespace fw
