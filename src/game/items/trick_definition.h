/*
 * Describes a trick as an item with its own score rate and board rotation, which catalog data can
 * replace.
 */
#pragma once

#include <string>

#include "game/items/item_definition.h"

namespace fw {

class TrickDefinition : public ItemDefinition {
public:
    int trickNo = 0;
    float boardRotateSpeed = 0;
    int pointsPerSecond = 0;
    int shownPointsPerSecond = 0;

    void OnCatalogItemReceived(const online::CatalogItem& catalogItem) override;
    /// Kept in the storage.
    int trickUsedCount() const;
    void SetTrickUsedCount(int count);
};

}  // namespace fw
