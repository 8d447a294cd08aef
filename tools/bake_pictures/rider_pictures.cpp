// Each rider as the game draws it, for the places that show a rider by its picture: the shop's row of cards,
// messages, rewards and the level map's boss races.

#include "bake_pictures/baker.h"
#include "bake_pictures/studio.h"
#include "content/items/game_tables.h"

namespace fw::bake {

void ShootRiderPictures(const Save& save) {
    // From the hat to the knees, which still reads in a small card.
    constexpr glm::ivec2 kPixels{192, 192};
    for (const CharacterDefinition* rider : Service<content::GameTables>().riders) {
        const Actor actor{rider->itemID, {}, {}, {0, 20, 0}};
        save("riders/" + rider->itemID, Shoot({kPixels, {0, 1.9f, -8}, {0, 1.52f, 0}, 14, {actor}, true}));
    }
}

}  // namespace fw::bake
