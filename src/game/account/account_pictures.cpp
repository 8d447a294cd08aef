/*
 * Finds, downloads and caches profile pictures. The address depends on the kind of account, and
 * GetAvatarFromURL turns it into a sprite, taken from the shared avatarCache or downloaded through
 * DownloadTexture. The local player's picture is also saved to a file, so it can be loaded again
 * without a download until RemoveCachedProfilePicture deletes it. Failures reach sprite callbacks
 * as null.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "engine/net/http.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/services/engagement/game_engine_game_center.h"
#include "online/backend.h"

namespace fw {
namespace {

constexpr const char* kOwnPictureFile = "profileImage.png";

SpritePtr AvatarSprite(TexturePtr texture) {
    return Sprite::FromTexture(std::move(texture), {0, 0});
}

/// Players publish their own ids, so one may try to steer the address that it goes into.
bool IsPlainID(std::string_view id) {
    // With no slash, dot, question mark or ampersand in the set, an accepted id stays a single
    // part of the path and can't add parameters.
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    return !id.empty() && id.find_first_not_of(kAllowed) == id.npos;
}

}  // namespace

std::optional<std::string> GameEnginePlayerAccount::GetLocalUserAvatarURL() const {
    // Tested first, so Facebook wins when an account is also of another kind. Reading the id
    // relies on IsFacebookAccount being true only when there is one.
    if (userProfile->IsFacebookAccount())
        return facebookPictureEndpoint + *userProfile->FacebookID() + "/picture?type=square&width=128&height=128";
    if (userProfile->IsGooglePlayAccount() || userProfile->IsGameCenterAccount())
        return GameEngineGameCenter::Instance()->GetAvatarURL();
    return std::nullopt;
}

void GameEnginePlayerAccount::SetLocalUserAvatarURL() {
    const std::string url = GetLocalUserAvatarURL().value_or("");
    // With no address nothing is sent, so an address already published stays in place.
    if (url.empty()) return;
    Service<online::Backend>().UpdateAvatarUrl(
        url, {}, [](const BackendError&) { LogError("SetUserAvatarURL: failed to update avatar URL"); });
}

// Calls onDone with a texture and an empty text, or with null and the reason. Unlike most
// callbacks here it isn't tested first, so it must be set.
void GameEnginePlayerAccount::DownloadTexture(const std::string& url,
                                              std::function<void(TexturePtr, const std::string&)> onDone) {
    Service<Http>().Get(EscapeAddress(url), [onDone](const HttpResponse& response) {
        if (!response.IsOk()) return onDone(nullptr, response.error);
        // A successful response can still hold something other than a picture, which counts as a
        // failure too.
        const TexturePtr texture = Texture::Decode(response.body);
        onDone(texture, texture ? "" : "an answer that is no picture");
    });
}

// An empty address or a cached picture is answered before this returns; otherwise the callback
// runs when the download ends. Failures aren't cached, so the next request for the address tries
// again.
void GameEnginePlayerAccount::GetAvatarFromURL(const std::string& url, OnSprite result) {
    if (url.empty()) return CallIfSet(result, nullptr);
    if (const SpritePtr* cached = FindValue(PlayerAccount::Instance()->avatarCache, url))
        return CallIfSet(result, *cached);

    DownloadTexture(url, [url, result](TexturePtr texture, const std::string& error) {
        if (!texture) {
            LogWarning("GetAvatarFromURL_: failed to download '{}' with {}", url, error);
            return CallIfSet(result, nullptr);
        }
        const SpritePtr sprite = AvatarSprite(std::move(texture));
        // If two downloads of one address overlap, emplace keeps the first sprite in the cache,
        // and the later caller still receives its own.
        PlayerAccount::Instance()->avatarCache.emplace(url, sprite);
        CallIfSet(result, sprite);
    });
}

void GameEnginePlayerAccount::UpdateLocalUserAvatar() {
    const std::optional<std::string> url = GetLocalUserAvatarURL();
    GetAvatarFromURL(url.value_or(""), [this, url](SpritePtr sprite) {
        // The player may have left the account while its picture was on the way.
        if (!sprite || url != GetLocalUserAvatarURL()) return;
        // Must come before the move below, which leaves the sprite pointer empty.
        GameEngineMisc::SaveTextureToFile(sprite->texture, kOwnPictureFile);
        userProfile->userProfilePicture = std::move(sprite);
        OnAccountInfoUpdated();
    });
}

void GameEnginePlayerAccount::GetUserFacebookAvatar(const std::string& facebookID, OnSprite result) {
    // An id that fails the check gets null at once and never becomes part of an address.
    if (!IsPlainID(facebookID)) return CallIfSet(result, nullptr);
    GetAvatarFromURL(facebookPictureEndpoint + facebookID + "/picture?type=large", std::move(result));
}

// If no saved picture can be loaded, the profile keeps the one it has.
void GameEnginePlayerAccount::GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile) {
    if (TexturePtr texture = GameEngineMisc::LoadTextureFromFile(kOwnPictureFile))
        profile.userProfilePicture = AvatarSprite(std::move(texture));
}

void GameEnginePlayerAccount::RemoveCachedProfilePicture() {
    GameEngineMisc::RemoveTexture(kOwnPictureFile);
}

}  // namespace fw
