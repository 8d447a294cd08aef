#pragma once

// Who may act as which player.

#include <string>

#include "online/local/server/player.h"

namespace fw::online::accounts {

struct Session {
    LoginResult login;
    std::string ticket;
};

Session LoginWithDevice(Transaction& transaction, const std::string& titleId, const std::string& deviceId,
                        bool createAccount);
Session LoginWithUserName(Transaction& transaction, const std::string& titleId, const std::string& userName,
                          const std::string& password);
Session LoginWithSocial(Transaction& transaction, const std::string& titleId, const std::string& accessToken);
Session LoginWithGameServices(Transaction& transaction, const std::string& titleId, const std::string& authCode);

/// The ticket's owner, with the refills and prizes that fell due since their last request.
Player Authenticate(Transaction& transaction, const std::string& ticket);

void LinkDevice(Player& player, const std::string& deviceId);
void LinkSocial(Player& player, const std::string& accessToken);
void LinkGameServices(Player& player, const std::string& authCode);
void UnlinkDevice(Player& player, const std::string& deviceId);
void AddUserName(Player& player, const std::string& userName, const std::string& password, const std::string& email);
/// Succeeds whether or not the address is known, so that it tells nobody who has an account.
void SendRecoveryMail(Transaction& transaction, const std::string& titleId, const std::string& email);

/// With its private parts.
AccountInfo Describe(const Player& player);
bool Exists(Transaction& transaction, const std::string& playerId);

}  // namespace fw::online::accounts
