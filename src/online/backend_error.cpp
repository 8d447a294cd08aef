#include "online/backend_error.h"

namespace fw::online {

std::string BackendError::Report() const {
    return Endpoint.empty() ? ErrorMessage : Endpoint + ": " + ErrorMessage;
}

std::string BackendError::CodeName() const {
    using namespace errors;
    switch (Error) {
        case kNone: return "None";
        case kAccountNotFound: return "AccountNotFound";
        case kAccountBanned: return "AccountBanned";
        case kInsufficientFunds: return "InsufficientFunds";
        case kNotAuthenticated: return "NotAuthenticated";
        case kInvalidTicket: return "InvalidTicket";
        case kInvalidGameVersion: return "InvalidGameVersion";
        case kSocialLoginFailed: return "SocialLoginFailed";
        case kScriptFailed: return "ScriptFailed";
        case kGameServicesFailed: return "GameServicesFailed";
        case kUnreachable: return "Unreachable";
        case kBadParameters: return "BadParameters";
        case kWrongNameOrPassword: return "WrongNameOrPassword";
        case kNameTaken: return "NameTaken";
        case kEmailTaken: return "EmailTaken";
        case kAlreadyRegistered: return "AlreadyRegistered";
        case kDeviceNotLinked: return "DeviceNotLinked";
        case kUnknownItem: return "UnknownItem";
        case kUnknownStore: return "UnknownStore";
        case kWrongPrice: return "WrongPrice";
        case kUnknownInstance: return "UnknownInstance";
        case kAlreadyFriends: return "AlreadyFriends";
        case kNotAFriend: return "NotAFriend";
        case kAlreadyOwned: return "AlreadyOwned";
        case kStorageFailed: return "StorageFailed";
        case kRankTooLow: return "RankTooLow";
        default: return std::to_string(Error);
    }
}

}  // namespace fw::online
