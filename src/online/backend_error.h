#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace fw::online {

/// The values of BackendError::Error.
namespace errors {

constexpr int kNone = 0;
constexpr int kAccountNotFound = 1001;
constexpr int kAccountBanned = 1002;
constexpr int kInsufficientFunds = 1059;
constexpr int kNotAuthenticated = 1074;
constexpr int kInvalidTicket = 1100;
constexpr int kInvalidGameVersion = 1124;
constexpr int kSocialLoginFailed = 1143;
constexpr int kScriptFailed = 1210;
constexpr int kGameServicesFailed = 1271;

constexpr int kUnreachable = 9001;
constexpr int kBadParameters = 9002;
constexpr int kWrongNameOrPassword = 9003;
constexpr int kNameTaken = 9004;
constexpr int kEmailTaken = 9005;
constexpr int kAlreadyRegistered = 9006;
constexpr int kDeviceNotLinked = 9007;
constexpr int kUnknownItem = 9008;
constexpr int kUnknownStore = 9009;
constexpr int kWrongPrice = 9010;
constexpr int kUnknownInstance = 9011;
constexpr int kAlreadyFriends = 9012;
constexpr int kNotAFriend = 9013;
constexpr int kAlreadyOwned = 9014;
constexpr int kStorageFailed = 9015;
constexpr int kRankTooLow = 9016;

}  // namespace errors

/// Why a request failed. Its texts are fit to show to the player.
struct BackendError {
    int Error = errors::kNone;
    std::string ErrorMessage;
    /// What is wrong with each field of the request; often empty.
    OrderedMap<std::vector<std::string>> ErrorDetails;
    /// The operation that failed; empty for an error that the game made itself.
    std::string Endpoint;

    /// The endpoint, ": " and the message; the message alone without an endpoint. It lists no details.
    std::string Report() const;
    /// "AccountNotFound" and the like; the number for a code without a name.
    std::string CodeName() const;
};

}  // namespace fw::online
