/*
 * Gives scripts their view of the player's account as state keys. FromAccount wraps a reader so
 * that the key answers null before an account exists, and fetches the instance anew at each read,
 * so no key holds on to an account.
 */
#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "game/account/player_account.h"

namespace fw::drive {
namespace {

/// Null until the game itself has made the account.
Vocabulary::StateReader FromAccount(std::function<Json(const PlayerAccount&)> read) {
    return [read] { return PlayerAccount::Instantiated() ? read(*PlayerAccount::Instance()) : Json(); };
}

/// What the player can spend: the offline balance while logged out.
Vocabulary::StateReader Balance(const char* code) {
    // The reader keeps the pointer and not the text, so `code` must outlive the vocabulary.
    return FromAccount([code](const PlayerAccount& account) {
        return account.IsUserLoggedIn() ? account.GetVirtualCurrencyBalance(code) : account.GetOfflineCurrency(code);
    });
}

}  // namespace

void AddAccountState(Vocabulary& vocabulary) {
    // Not wrapped in FromAccount: without an account this answers false, where the other keys
    // answer null.
    vocabulary.AddStateKey("loggedIn",
                           [] { return PlayerAccount::Instantiated() && PlayerAccount::Instance()->IsUserLoggedIn(); });
    vocabulary.AddStateKey("coins", Balance(currency::kCoins));
    vocabulary.AddStateKey("cash", Balance(currency::kCash));
    vocabulary.AddStateKey("xp", FromAccount([](const PlayerAccount& account) { return account.userProfile->xp(); }));
    vocabulary.AddStateKey("rank",
                           FromAccount([](const PlayerAccount& account) { return account.userProfile->rank(); }));
}

}  // namespace fw::drive
