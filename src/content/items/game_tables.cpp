/*
 * Fills one GameTables, items before racing, and checks whole numbers against bounds.
 */
#include "content/items/game_tables.h"

#include <fmt/format.h>

namespace fw::content {

GameTables ReadGameTables(const TableSource& load) {
    GameTables tables;
    ReadItemTables(load, tables);
    ReadRacingTables(load, tables);
    return tables;
}

// Both bounds are allowed: from 1 to 5, 5 passes and 6 fails at that value's place.
int ReadBetween(const DataValue& value, int lowest, int highest) {
    const int number = value.As<int>();
    if (number < lowest || number > highest) value.Fail(fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

}  // namespace fw::content
