/*
 * Adds the state keys that tell which bike and rider are in use and which camera view is on. Each
 * key is worked out when it is asked for, from the game profile and the local racer. A key answers
 * null when what it reads from does not exist yet.
 */
#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::drive {
namespace {

// Null outside a race: the global object, its game and the local biker may each be absent, and
// they are checked in that order.
const PlayerBiker* LocalRacer() {
    const Global* global = Global::global();
    return global && global->game ? global->game->localPlayerBiker.Get() : nullptr;
}

/// The id of the item at that place in the list; null outside it.
template <class Definition>
Json IdAt(const std::vector<Definition*>& list, int place) {
    // With 4 items, places 0 to 3 answer an id, while -1 and 4 answer null.
    return place >= 0 && size_t(place) < list.size() ? Json(list[size_t(place)]->itemID) : Json();
}

}  // namespace

// In a level, what the player rides; elsewhere, what the player has chosen.
void AddItemState(Vocabulary& vocabulary) {
    vocabulary.AddStateKey("bike", [] {
        // Asked before Instance, so that the key answers null while there is no profile.
        if (!GameProfile::Instantiated()) return Json();
        const GameProfile& profile = *GameProfile::Instance();
        const PlayerBiker* racer = LocalRacer();
        return IdAt(profile.bikeDefinitions,
                    racer ? racer->bike->bikeIndex : profile.selectedBike[PlayerBiker::kLocalPlayerNo]);
    });
    vocabulary.AddStateKey("rider", [] {
        if (!GameProfile::Instantiated()) return Json();
        const GameProfile& profile = *GameProfile::Instance();
        const PlayerBiker* racer = LocalRacer();
        // The racer's character index is kept on the stick, not on the bike. Both this index and
        // the selected one count places in characterDefinitions.
        return IdAt(profile.characterDefinitions,
                    racer ? racer->stick->bikerIndex : profile.selectedCharacter[PlayerBiker::kLocalPlayerNo]);
    });
    vocabulary.AddStateKey("cameraView",
                           [] { return LocalRacer() ? Json(Global::global()->game->cameraView) : Json(); });
}

}  // namespace fw::drive
