/*
 * Keeps the date of a phrase's last use in the game's storage. The key is built from the id, so
 * two phrases with one id would share a date.
 */
#include "game/items/chat_definition.h"

#include "game/foundation/game_engine_storage.h"

namespace fw {
namespace {

std::string LastUsedKey(const Chat& chat) {
    return "Chat_" + chat.id;
}

}  // namespace

void Chat::Load() {
    lastUsed = GameEngineStorage::Instance()->plist.getDate(LastUsedKey(*this), DateTime::Min());
}

void Chat::Save() {
    lastUsed = GameEngineStorage::Instance()->plist.setDate(LastUsedKey(*this), DateTime::Now());
}

}  // namespace fw
