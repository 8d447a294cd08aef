#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/render/texture.h"

namespace fw {

struct GameEngineChatFriend {
    std::string userID;
    int onlineStatus = 0;  // as the chat last reported it
};

/// The content of a private chat message.
class GameEngineChatMessage {
public:
    /// From the local player.
    GameEngineChatMessage(const std::string& receiverPlayerID, const std::string& message, Json payload,
                          bool includePicture);
    /// Answers nothing for content that is malformed, or that claims to come from anyone but its true sender.
    static std::optional<GameEngineChatMessage> Received(const std::string& sender, const Json& content,
                                                         const std::string& channelName);

    std::string SenderPlayerID() const { return TextAt("SenderPlayerID"); }
    std::string SenderPlayerName() const { return TextAt("SenderPlayerName"); }
    std::string ReceiverPlayerID() const { return TextAt("ReceiverPlayerID"); }
    std::string Message() const { return TextAt("Message"); }
    const Json* Payload() const { return FindMember(content, "Payload"); }
    /// Null unless the payload holds a dictionary of that name.
    const Json* ChallengeData() const;
    SpritePtr SenderPlayerImage() const;
    const Json& Content() const { return content; }

private:
    explicit GameEngineChatMessage(Json content) : content(std::move(content)) {}

    std::string TextAt(std::string_view key) const;

    Json content;
};

/// An invitation to race in an online event.
struct GameEngineChallengeRequest {
    /// The kinds of private message that carry one.
    static constexpr const char* kRequest = "ChallengeRequest";
    static constexpr const char* kIgnore = "ChallengeIgnore";
    static constexpr const char* kAbort = "ChallengeAbort";

    /// Outgoing, with a new identity. The challenger adds the event, the fee and the rest to `data`.
    GameEngineChallengeRequest(std::string playerID, std::string playerName, SpritePtr playerProfileImage);
    /// Incoming.
    explicit GameEngineChallengeRequest(const GameEngineChatMessage& message);

    // The other player.
    std::string playerID;
    std::string playerName;
    SpritePtr playerProfileImage;

    std::string uid;
    Json data;
};

}  // namespace fw
