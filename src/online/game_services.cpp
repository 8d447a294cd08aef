/*
 * Gives each sign-in code status its enumerator's name as text; a value outside the enumeration
 * reads as "Success".
 */
#include "online/game_services.h"

namespace fw::online {

std::string ToString(AuthCodeStatus status) {
    switch (status) {
        case AuthCodeStatus::Success: break;
        case AuthCodeStatus::NotSignedIn: return "NotSignedIn";
        case AuthCodeStatus::NetworkError: return "NetworkError";
    }
    return "Success";
}

}  // namespace fw::online
