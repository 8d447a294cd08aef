/*
 * Lets the online catalog override a trick's tuning, and keeps count of its uses in the local
 * storage.
 */
#include "game/items/trick_definition.h"

#include "game/foundation/game_engine_storage.h"

namespace fw {

void TrickDefinition::OnCatalogItemReceived(const online::CatalogItem& catalogItem) {
    ItemDefinition::OnCatalogItemReceived(catalogItem);
    // A field the catalog item lacks keeps the value it had.
    pointsPerSecond = CustomInt("pointsPerSecond").value_or(pointsPerSecond);
    shownPointsPerSecond = CustomInt("shownPointsPerSecond").value_or(shownPointsPerSecond);
    boardRotateSpeed = CustomReal("boardRotateSpeed").value_or(boardRotateSpeed);
}

int TrickDefinition::trickUsedCount() const {
    return GameEngineStorage::Instance()->plist.getInt(name + "Count", 0);
}

// The key comes from the name, so renaming a trick starts its count again.
void TrickDefinition::SetTrickUsedCount(int count) {
    GameEngineStorage::Instance()->plist.setInt(name + "Count", count);
}

}  // namespace fw
