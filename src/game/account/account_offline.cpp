/*
 * Keeps a local copy of the player's name, id and balances, so that coins can be spent while
 * offline. OfflineCoinUsage lowers the stored balance and adds to a usage count per currency.
 * SyncOfflineStorage later reports those counts to the server, and UpdateOfflineStorage overwrites
 * the local copy with the profile's values.
 */
#include "engine/core/math.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {
namespace {

constexpr const char* kDisplayNameKey = "OfflineAccount_UserDispayName";  // misspelt in every existing save
constexpr const char* kUserIDKey = "OfflineAccount_UserID";
constexpr int kBalanceBeforeFirstLogin = 100;

std::string BalanceKey(const std::string& currency) {
    return "OfflineAccount_Currency_" + currency;
}

std::string UsageKey(const std::string& currency) {
    return "OfflineAccount_CurrencyUsage_" + currency;
}

}  // namespace

void GameEnginePlayerAccount::UpdateOfflineStorage() {
    // Without a login the stored copy is the one in use and must not be overwritten.
    if (!IsUserLoggedIn()) return;
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setString(kDisplayNameKey, userProfile->userDisplayName);
    storage.plist.setString(kUserIDKey, userProfile->userPlayerAccountID);
    for (const auto& [currency, balance] : userProfile->userVirtualCurrency)
        storage.plist.setInt(BalanceKey(currency), balance);
    storage.Save();
}

std::string GameEnginePlayerAccount::GetOfflineUserDisplayName() const {
    return GameEngineStorage::Instance()->plist.getString(kDisplayNameKey, "OFFLINE");
}

int GameEnginePlayerAccount::GetOfflineCurrency(const std::string& currency) const {
    return GameEngineStorage::Instance()->plist.getInt(BalanceKey(currency), kBalanceBeforeFirstLogin);
}

// Returns false and changes nothing when the balance is too small. Spending 30 of 100 with a usage
// of 5 stores a balance of 70 and a usage of 35.
bool GameEnginePlayerAccount::OfflineCoinUsage(const std::string& currency, int amount) {
    const int balance = GetOfflineCurrency(currency);
    if (balance < amount) return false;
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setInt(BalanceKey(currency), balance - amount);
    // Read as the report reads it: an odd value starts the count again rather than stopping the purchase.
    const int usage = storage.plist.getInt(UsageKey(currency), 0);
    // Added as doubles, so a count near the int limit can't overflow before it is converted.
    storage.plist.setInt(UsageKey(currency), TruncateToInt(double(usage) + amount));
    OnVirtualCurrencyChanged();
    storage.Save();
    return true;
}

void GameEnginePlayerAccount::SyncOfflineStorage() {
    if (!IsUserLoggedIn()) return;
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    bool isReporting = false;
    for (const auto& [currency, balance] : userProfile->userVirtualCurrency) {
        const int usage = storage.plist.getInt(UsageKey(currency), 0);
        if (usage < 1) continue;
        // Cleared ahead of the answer: the call has no id, so repeating it could charge twice.
        storage.plist.setInt(UsageKey(currency), 0);
        // Saved before the call goes out, so a restart in between doesn't find the old count and
        // report it again.
        storage.Save();
        ExecuteCloudScript("AccountOffline", {{"Amount", usage}, {"Currency", currency}},
                           [this](const Json&) { UpdateOfflineStorage(); });
        isReporting = true;
    }
    // While usage is being reported, the refresh waits for the answer. With 100 in the profile and
    // 70 stored after spending 30, copying now would hand the 30 back.
    if (!isReporting) UpdateOfflineStorage();
}

}  // namespace fw
