#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/chat.h"

namespace fw::drive {

class Session;

/// Another player on the local chat hub, who sends the game challenges and hears its answers.
class Challenger {
public:
    /// Also opens the game's chat connection, which nothing in the game does. The player must be logged in.
    Challenger(Session& session, std::string playerID, std::string playerName);

    /// `kind` is one of GameEngineChallengeRequest's, and `data` its "ChallengeData". Lets the message arrive.
    void Send(const char* kind, const Json& data);
    /// The reasons of the refusals that have come since the last call.
    std::vector<std::string> TakeRefusals();

private:
    void Chat();

    Session& session;
    std::string playerID, playerName;
    std::shared_ptr<online::ChatClient> client;
    std::vector<std::string> refusals;
};

}  // namespace fw::drive
