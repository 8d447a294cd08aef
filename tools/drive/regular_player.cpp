#include "drive/regular_player.h"

#include "content/items/item_ids.h"
#include "drive/menus.h"
#include "drive/vocabulary.h"
#include "game/account/player_account.h"
#include "online/local/local_backend.h"
#include "online/local/server/player.h"

namespace fw::drive {
namespace {

void WaitForLogin(Session& session) {
    const auto isIn = [] { return PlayerAccount::Instance()->IsUserLoggedIn() && !IsSpinnerShown(); };
    if (!session.WaitUntil(isIn, kDefaultTimeoutSeconds)) throw StepFailure("the player was not logged in");
}

}  // namespace

void BecomeRegular(Session& session, int xp) {
    WaitForLogin(session);
    auto& backend = Service<online::LocalBackend>();
    backend.Administer(backend.PlayerId(), [xp](online::Player& player) {
        for (const auto id : {content::item_ids::kPlayedTutorial, content::item_ids::kOpenedTraining})
            player.Grant(*player.tables.FindGoods(id));
        player.AddToStatistic(PlayerAccountProfile::kXpStatistic, xp);
        player.SetBalance(currency::kCoins, 2450);
        player.SetBalance(currency::kCash, 35);
        player.Debit("SF", player.Balance("SF"));
    });
    session.Restart();
    WaitForLogin(session);
}

}  // namespace fw::drive
