/*
 * Registers the templates that put the player's account and its companion services on a node. Only
 * the account component is given data, namely its pictures, currencies and host address; the
 * others are added just as they are constructed.
 */
#include "content/account/account.h"

#include "content/kit/pictures.h"
#include "engine/render/pictures.h"
#include "engine/scene/template.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/services/engagement/game_engine_game_center.h"

namespace fw::content {
namespace {

GameEnginePlayerAccountCurrencyConfiguration Currency(std::string name, const std::string& code) {
    // The code is the key to both pictures, so a new currency needs one in each place.
    return {std::move(name), code, kit::CurrencyPicture(code), Pictures().Get("stacks/" + code)};
}

void BuildPlayerAccount(Node& root) {
    auto& account = root.Add<PlayerAccount>();
    account.userDefaultProfilePicture = kit::DefaultAvatar();
    account.currencyConfiguration = {Currency("Coins", currency::kCoins), Currency("Cash", currency::kCash)};
    // Read in the builder, not in RegisterAccount, because Application::Start chooses the
    // configuration after registering content.
    account.facebookPictureEndpoint = GameEngine::buildConfiguration().ConfigurationHostUrl("social/");
}

}  // namespace

void RegisterAccount() {
    Templates().Register("PlayerAccount", BuildPlayerAccount);
    Templates().Register("GameEnginePlayerAccountPlayFab",
                         [](Node& root) { root.Add<GameEnginePlayerAccountPlayFab>(); });
    Templates().Register("GameEngineGameCenter", [](Node& root) { root.Add<GameEngineGameCenter>(); });
    Templates().Register("GameEngineNetworkManager", [](Node& root) { root.Add<NetworkManager>(); });
}

}  // namespace fw::content
