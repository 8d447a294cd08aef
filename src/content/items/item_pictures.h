#pragma once

#include <string>

namespace fw {
struct League;
}

namespace fw::content {

struct GameTables;

/// Registers "items/<id>" for all but bikes and riders, "leagues/<name>", "flags/<code>" and "stacks/<currency>".
void RegisterItemPictures(const GameTables& tables);

std::string LeaguePictureName(const League& league);

}  // namespace fw::content
