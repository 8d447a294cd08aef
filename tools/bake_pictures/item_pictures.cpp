// Each bike and rider as the game draws it, for the places that show one by its picture: the shop's rows of cards,
// messages, rewards, the next-bike promotion and the level map's boss races.

#include "bake_pictures/baker.h"
#include "bake_pictures/studio.h"
#include "content/items/game_tables.h"

namespace fw::bake {

void ShootItemPictures(const Save& save) {
    const content::GameTables& tables = Service<content::GameTables>();
    constexpr glm::ivec2 kBikePixels{288, 176};
    for (const BikeDefinition* bike : tables.bikes)
        save("bikes/" + bike->itemID,
             Shoot({kBikePixels, {0, 1.4f, -8}, {0, 0.72f, 0}, 12.5f, {{{}, bike->itemID, {}, {0, 18, 4}}}, true}));

    // From the hat to the knees, which still reads in a small card.
    constexpr glm::ivec2 kRiderPixels{192, 192};
    for (const CharacterDefinition* rider : tables.riders) {
        const Actor actor{rider->itemID, {}, {}, {0, 20, 0}};
        save("riders/" + rider->itemID, Shoot({kRiderPixels, {0, 1.9f, -8}, {0, 1.52f, 0}, 14, {actor}, true}));
    }
}

}  // namespace fw::bake
