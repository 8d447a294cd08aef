/*
 * Builds, checks and reads private chat messages, each held as one Json object, and turns
 * challenge messages into challenge requests. An outgoing message is filled from the local
 * player's profile, while an incoming one has to pass Received before it can be read. The
 * accessors look their keys up on demand, so an absent key gives empty text or null instead of an
 * error.
 */
#include "game/account/chat_message.h"

#include "engine/core/random.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"

namespace fw {
namespace {

constexpr int kMaxPictureLength = 30000;  // characters

std::optional<std::string> PictureAsText(const SpritePtr& picture) {
    if (!picture) return std::nullopt;
    return GameEngineMisc::TextureToString(picture->texture, GameEngineMisc::PixelFormat::RGB24, true,
                                           kMaxPictureLength);
}

}  // namespace

// The account's userProfile must be set before a message is built, since the sender's ID, name and
// picture come from it.
GameEngineChatMessage::GameEngineChatMessage(const std::string& receiverPlayerID, const std::string& message,
                                             Json payload, bool includePicture) {
    const PlayerAccountProfile& sender = *PlayerAccount::Instance()->userProfile;
    content["SenderPlayerID"] = sender.userPlayerAccountID;
    content["SenderPlayerName"] = sender.userDisplayName;
    content["Message"] = message;
    content["Payload"] = std::move(payload);
    content["ReceiverPlayerID"] = receiverPlayerID;
    if (!includePicture) return;
    // Without a picture text the key is left out altogether, and SenderPlayerImage then answers
    // null on the other side.
    if (const auto picture = PictureAsText(sender.userProfilePicture)) content["SenderPlayerImage"] = *picture;
}

std::optional<GameEngineChatMessage> GameEngineChatMessage::Received(const std::string& sender, const Json& content,
                                                                     const std::string& channelName) {
    if (!FindMember(content, "Message") || !FindMember(content, "SenderPlayerID")) return std::nullopt;
    GameEngineChatMessage message(content);
    // Set on the copy after the content is taken over, so it replaces any ChannelName that the
    // content brought along.
    message.content["ChannelName"] = channelName;
    if (message.SenderPlayerID() != sender) return std::nullopt;

    using Challenge = GameEngineChallengeRequest;
    const std::string kind = message.Message();
    const bool isChallenge = kind == Challenge::kRequest || kind == Challenge::kIgnore || kind == Challenge::kAbort;
    // Ordinary text needs no payload, but a message of a challenge kind is dropped here if it has
    // no ChallengeData, so the incoming request constructor finds its data.
    if (isChallenge && !message.ChallengeData()) return std::nullopt;
    return message;
}

// The pointer leads into this message's own content, so it must not outlive the message.
const Json* GameEngineChatMessage::ChallengeData() const {
    const Json* data = Payload() ? FindMember(*Payload(), "ChallengeData") : nullptr;
    return data && data->is_object() ? data : nullptr;
}

SpritePtr GameEngineChatMessage::SenderPlayerImage() const {
    const std::string picture = TextAt("SenderPlayerImage");
    return picture.empty() ? nullptr : GameEngineMisc::StringToSprite(picture);
}

std::string GameEngineChatMessage::TextAt(std::string_view key) const {
    const Json* value = FindMember(content, key);
    return value ? TextForm(*value) : std::string();
}

GameEngineChallengeRequest::GameEngineChallengeRequest(std::string playerID, std::string playerName,
                                                       SpritePtr playerProfileImage)
    : playerID(std::move(playerID)),
      playerName(std::move(playerName)),
      playerProfileImage(std::move(playerProfileImage)),
      uid(GameRandom().Guid()) {
    data["UID"] = uid;
}

GameEngineChallengeRequest::GameEngineChallengeRequest(const GameEngineChatMessage& message)
    : playerID(message.SenderPlayerID()),
      playerName(message.SenderPlayerName()),
      playerProfileImage(message.SenderPlayerImage()) {
    if (message.ChallengeData()) data = *message.ChallengeData();
    // Keeps the challenger's identity instead of drawing a new one; uid stays empty if the data
    // has none.
    if (const Json* identity = FindMember(data, "UID")) uid = TextForm(*identity);
}

}  // namespace fw
