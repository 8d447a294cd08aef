/*
 * Registers the templates of the engagement services and the adverts, along with two store
 * pictures. The builders run later, when a template is needed, and look up other templates by
 * name. The list of further games is the one part filled from data: a file supplies the
 * definitions, and their preview pictures are drawn in code.
 */
#include "content/services/services.h"

#include "content/kit/sketch.h"
#include "content/screens/service_screens.h"
#include "content/services/adverts.h"
#include "engine/core/data_file.h"
#include "engine/render/pictures.h"
#include "game/foundation/game_engine.h"
#include "game/services/engagement/game_engine_more_games.h"
#include "game/services/engagement/game_engine_newsfeed.h"
#include "game/services/engagement/game_engine_record.h"
#include "game/services/engagement/game_engine_sharing.h"

namespace fw::content {
namespace {

SpritePtr GamePreview(const DataValue& game) {
    // Sketch positions are in hundredths of the width. A picture of 320 by 122 is thus 100 wide
    // and about 38 high, with its middle at 50 and 19. A change of the size has to be followed
    // here.
    constexpr Vec2 kMiddle{50, 19};
    const Color color = game.Get<Color>("color");
    kit::Sketch preview(320, 122, color.Shaded(0.8f));
    preview.Disc(kMiddle, 40, color.Shaded(0.9f)).Disc(kMiddle, 26, color);
    return preview.Icon(game.Get<std::string>("icon"), kMiddle, 27, kWhite).Finish();
}

SpritePtr StoreIcon(std::string_view icon) {
    return kit::Sketch(64, 64).Icon(icon, {50, 50}, 96, kWhite).Finish();
}

void BuildMoreGames(Node& root) {
    auto& list = root.Add<GameEngineMoreGames>();
    // The component is added even where the list is unsupported. It then has no definitions, and
    // the file is not read.
    if (!GameEngine::buildConfiguration().moreGamesSupported()) return;

    for (const DataValue& game : DataValue::Load("more_games.json")["games"].Elements()) {
        GameEngineMoreGamesDefinition& definition = list.definitions.emplace_back();
        definition.gameName = game.Get<std::string>("name");
        definition.priority = game.Get<int>("priority");
        definition.storeLink.fallback = game.Get<std::string>("store");
        // The trailer may be missing from the file. The other fields are read without a default.
        definition.trailerLink.fallback = game.Get<std::string>("trailer", "");
        definition.previewSprite = GamePreview(game);
    }
    // Comes after the loop, so that it sees the complete list.
    list.OnSort();
}

void BuildNewsfeed(Node& root) {
    root.Add<GameEngineNewsfeed>().templateNewsfeedMenu =
        Templates().Find<GameEngineNewsfeedMenu>("GameEngineNewsfeedMenu");
}

}  // namespace

void RegisterServices() {
    RegisterAdverts();
    Templates().Register("GameEngineNewsfeedMenu", BuildNewsfeedMenu);
    Templates().Register("GameEngineNewsfeed", BuildNewsfeed);
    Templates().Register("GameEngineMoreGames", BuildMoreGames);
    Templates().Register("GameEngineRecord", [](Node& root) { root.Add<GameEngineRecord>(); });
    Templates().Register("GameEngineSharing", [](Node& root) { root.Add<GameEngineSharing>(); });
    Pictures().Register("GameEngineMoreGamesMenuGetAndroid", [] { return StoreIcon("download"); });
    Pictures().Register("GameEngineMoreGamesMenuGetAmazon", [] { return StoreIcon("cart"); });
}

}  // namespace fw::content
