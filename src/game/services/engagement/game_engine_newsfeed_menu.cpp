/*
 * Runs the view of a single promotion, from its creation by GameEngineNewsfeed to its removal.
 * OnCreate reads the timing and picks a close button, OnStart shows the picture and announces the
 * view to ads and analytics, and OnUpdate holds the close button back until its delay is over.
 * Closing goes through CleanUp, which undoes those changes and reports back to GameEngineNewsfeed
 * so that the next promotion can be scheduled.
 */
#include "game/services/engagement/game_engine_newsfeed_menu.h"

#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_input.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kCloseDelaySeconds = 0.5f;

ui::Group& GroupOf(const ui::Button& button) {
    return button.GetNode().Require<ui::Group>();
}

// The configuration holds milliseconds, the fields seconds. A configured 1500 gives 1.5; a default
// of 2 goes in as 2000 and comes back as 2.
float ConfiguredSeconds(std::string_view key, float defaultSeconds) {
    const GameEnginePropertyList& config = GameEngineAppConfig::Instance()->appConfig;
    return config.getFloat(key, defaultSeconds * kMillisecondsPerSecond) / kMillisecondsPerSecond;
}

}  // namespace

void GameEngineNewsfeedMenu::OnCreate() {
    // Stays off for as long as the promotion is up; CleanUp() turns it on again.
    GameEngineInput::SendNavigationEvents(false);
    ChooseCloseButton(ReadConfiguration());
}

bool GameEngineNewsfeedMenu::ReadConfiguration() {
    const bool randomSide = GameRandom().Real() > 0.5f;
    timeCloseButtonDelay = ConfiguredSeconds("Newsfeed/CloseButtonDelay", timeCloseButtonDelay);
    timeCloseButtonFadeIn = ConfiguredSeconds("Newsfeed/CloseButtonFade", timeCloseButtonFadeIn);

    const std::string side = GameEngineAppConfig::Instance()->appConfig.getString("Newsfeed/CloseButtonPosition", "");
    // True means the right side. Anything but "Left" or "Right", a missing value included, leaves
    // it to chance.
    return EqualsIgnoreCase(side, "Right") || (!EqualsIgnoreCase(side, "Left") && randomSide);
}

void GameEngineNewsfeedMenu::ChooseCloseButton(bool onTheRight) {
    const CloseButtons& used = GetScreen().GetOrientation() == Orientation::Portrait ? closePortrait : closeLandscape;
    for (const CloseButtons* pair : {&closeLandscape, &closePortrait}) {
        for (ui::Button* button : {pair->left.Get(), pair->right.Get()}) {
            // Both buttons of the pair in use stay active, but all four start transparent and
            // without input. OnUpdate reveals only the chosen one.
            button->GetNode().SetActive(pair == &used);
            button->interactable = false;
            GroupOf(*button).alpha = 0;
        }
    }
    buttonCloseButton = onTheRight ? used.right : used.left;
    canvasGroupCloseButton = GroupOf(*buttonCloseButton);
}

// The feed must have been set by now. The ad calls and the subscription made here are reversed in
// CleanUp().
void GameEngineNewsfeedMenu::OnStart() {
    OnScreenPropertiesChanged();
    GameEngineAnalytics::Instance()->DesignEvent("Newsfeed:Show:" + feed->name);
    GameEngineAds::Instance()->ForceHideBanner(true);
    GameEngine::screenPropertiesChanged.Add(this, &GameEngineNewsfeedMenu::OnScreenPropertiesChanged);
    GameEngineAds::Instance()->WillShowInterstitial();
}

void GameEngineNewsfeedMenu::OnUpdate() {
    // Unscaled time keeps the delay running while the game's own time is slowed or stopped.
    time += Time::UnscaledDelta();
    if (time <= timeCloseButtonDelay) return;
    buttonCloseButton->interactable = true;
    canvasGroupCloseButton->alpha = std::min(1.0f, 1 - (timeCloseButtonDelay + timeCloseButtonFadeIn - time));
}

void GameEngineNewsfeedMenu::OnScreenPropertiesChanged() {
    TexturePtr picture = feed->ImageFor(GetScreen().GetOrientation()).texture;
    // The landscape picture stands in for a missing portrait one. If there is neither, the image
    // keeps its present sprite.
    if (!picture) picture = feed->imageLandscape.texture;
    if (picture) newsFeedImage->sprite = Sprite::FromTexture(picture);
}

// A click opens the link but leaves the promotion up; only the close button ends it.
void GameEngineNewsfeedMenu::OnImageClicked() {
    audioSource->Play();
    if (!feed->linkAnalyticsUrl.empty()) OpenAnalyticsURL(feed->linkAnalyticsUrl);
    GameEngineAnalytics::Instance()->DesignEvent("Newsfeed:Click:" + feed->name);
    GetPlatform().OpenAddress(GameEngine::MakeAffiliateLink(feed->linkUrl));
}

void GameEngineNewsfeedMenu::OpenAnalyticsURL(const std::string& url) {
    // Nobody waits for the answer, so a failed request goes unnoticed and does not hold up the
    // link.
    Service<Http>().Get(url);
}

void GameEngineNewsfeedMenu::OnCloseClicked() {
    audioSource->Play();
    StartRoutine(callOnCloseDelayed());
}

Routine GameEngineNewsfeedMenu::callOnCloseDelayed() {
    // The view stays for half a second after the click, measured in unscaled time so that a paused
    // game cannot keep it open.
    co_await UnscaledSeconds(kCloseDelaySeconds);
    Close();
}

void GameEngineNewsfeedMenu::Close() {
    CleanUp();
    GetNode().Destroy();
}

void GameEngineNewsfeedMenu::CleanUp() {
    // Only the first call gets past this. The close button still works during the delay, so a
    // second click can lead here again, and must not report the closing twice.
    if (std::exchange(isCleanedUp, true)) return;

    GameEngineAds::Instance()->WillHideInterstitial();
    GameEngineNewsfeed::Instance()->OnCloseNewsfeed();
    GameEngineAds::Instance()->ForceHideBanner(false);
    GameEngine::screenPropertiesChanged.RemoveAll(this);
    GameEngineInput::SendNavigationEvents(true);
}

}  // namespace fw
