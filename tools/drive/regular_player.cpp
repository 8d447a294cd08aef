/*
 * Waits for the login, changes the player's record on the local backend, then restarts the game
 * and waits for the login again. The record changes behind the back of the running game, and the
 * restart makes it boot with the new one.
 */
#include "drive/regular_player.h"

#include "content/items/item_ids.h"
#include "drive/menus.h"
#include "drive/vocabulary.h"
#include "game/account/player_account.h"
#include "online/local/local_backend.h"
#include "online/local/server/player.h"
#include "online/local/server/shop.h"

namespace fw::drive {
namespace {

void WaitForLogin(Session& session) {
    const auto isIn = [] { return PlayerAccount::Instance()->IsUserLoggedIn() && !IsSpinnerShown(); };
    if (!session.WaitUntil(isIn, kDefaultTimeoutSeconds)) throw StepFailure("the player was not logged in");
}

/// They wait behind the header's button then, and do not pop up.
void MarkOffersSeen(online::Player& player) {
    // Offers that are due are granted first, so that they too are among the instances marked
    // below.
    online::shop::GrantDueOffers(player);
    for (const online::ItemInstance& instance : player.Instances())
        if (player.tables.FindOffer(instance.ItemId))
            player.SetCustomData(instance.ItemInstanceId, {{"Shown", "True"}});
}

}  // namespace

void BecomeRegular(Session& session, int xp) {
    WaitForLogin(session);
    auto& backend = Service<online::LocalBackend>();
    backend.Administer(backend.PlayerId(), [xp](online::Player& player) {
        for (const auto id : {content::item_ids::kPlayedTutorial, content::item_ids::kOpenedTraining})
            player.Grant(*player.tables.FindGoods(id));
        // This adds to the experience there is, while the two balances below are set outright.
        player.AddToStatistic(PlayerAccountProfile::kXpStatistic, xp);
        player.SetBalance(currency::kCoins, 2450);
        player.SetBalance(currency::kCash, 35);
        // Debiting the whole balance leaves none.
        player.Debit("SF", player.Balance("SF"));
        MarkOffersSeen(player);
    });
    session.Restart();
    WaitForLogin(session);
}

}  // namespace fw::drive
