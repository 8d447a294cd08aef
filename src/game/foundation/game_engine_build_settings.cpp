/*
 * Turns a JSON document into build configurations and finds the active one among those stored on a
 * template. Two tables tie setting names to members, and every setting read is looked up there or
 * among a few special names, stored and, for texts, checked. Each configuration is built in two
 * layers, the common settings first and its own on top, and is then tested for what is still
 * lacking. At run time the singleton copies the active configuration from the template and does
 * not read the document.
 */
#include "game/foundation/game_engine_build_settings.h"

#include <algorithm>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/scene/template.h"
#include "game/foundation/version.h"

namespace fw {
namespace {

using Configuration = GameEngineBuildConfiguration;
using Target = Configuration::TarvelleBuildTarget;

constexpr size_t kKeyCharacters = 32;
constexpr size_t kPublisherIdDigits = 32;

// Besides accepting everything, this function is a mark: ReadConfiguration compares against it to
// tell which texts may be left out. A row with another check, even one that does nothing, makes
// its text required.
void AnyText(const DataValue& /*value*/, const std::string& /*text*/) {}

void NotEmpty(const DataValue& value, const std::string& text) {
    if (text.empty()) value.Fail("must not be empty");
}

void AVersion(const DataValue& value, const std::string& text) {
    if (!Version::TryParse(text)) value.Fail("must be two to four numbers joined by dots");
}

void AnAddress(const DataValue& value, const std::string& text) {
    if (!Url::Parse(text)) value.Fail("must be an http or https address");
}

void AHostPart(const DataValue& value, const std::string& text) {
    // The colon is allowed because the host domain may end in a port. A slash is not, so neither a
    // scheme nor a path can slip in. The empty text needs its own test, since a search for a wrong
    // character finds none in it.
    const bool isPlain = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.:") == text.npos;
    if (text.empty() || !isPlain) value.Fail("must be part of a host name, in lower case");
}

void APublisherId(const DataValue& value, const std::string& text) {
    // Both tests are needed: the length alone would let capitals through, and the alphabet alone
    // would accept a shorter id.
    if (text.size() != kPublisherIdDigits || text.find_first_not_of("0123456789abcdef") != text.npos)
        value.Fail(fmt::format("must be {} lower-case hex digits", kPublisherIdDigits));
}

void ACipherKey(const DataValue& value, const std::string& text) {
    // The size is counted in bytes, so a key of 32 characters with one outside ASCII is longer
    // than 32 in UTF-8 and fails.
    if (text.size() != kKeyCharacters) value.Fail(fmt::format("must be {} ASCII characters", kKeyCharacters));
}

/// Every configuration must end up with each text that has a check.
const struct TextSetting {
    std::string_view key;
    // A pointer to a member lets one piece of code fill any of these texts. A new text setting
    // needs a member and a row here, and no change to the reading code.
    std::string Configuration::*field;
    // Runs after the text has been stored, and receives the value as well so that a failure is
    // raised on the place it came from.
    void (*check)(const DataValue&, const std::string&);
} kTexts[] = {
    {"appName", &Configuration::appName, NotEmpty},
    {"appDisplayName", &Configuration::appDisplayName, NotEmpty},
    {"appStoreID", &Configuration::appStoreID, AnyText},
    {"appStoreURL", &Configuration::appStoreURL, AnAddress},
    {"supportAddress", &Configuration::supportAddress, AnyText},
    {"bundleID", &Configuration::bundleID, AnyText},
    {"gameVersion", &Configuration::gameVersion, AVersion},
    {"gameVersionMultiplayerBase", &Configuration::gameVersionMultiplayerBase, AVersion},
    {"bundleVersionCode", &Configuration::bundleVersionCode, AnyText},
    {"appConfigBucket", &Configuration::appConfigBucket, AHostPart},
    {"appConfigVersion", &Configuration::appConfigVersion, NotEmpty},
    {"titleID", &Configuration::titleID, NotEmpty},
    {"engineID", &Configuration::engineID, AnyText},
    {"adPublisherID", &Configuration::adPublisherID, APublisherId},
    {"likePageURL", &Configuration::likePageURL, AnAddress},
    {"followPageURL", &Configuration::followPageURL, AnAddress},
    {"trailerPlaylistURL", &Configuration::trailerPlaylistURL, AnAddress},
    {"facebookInviteURL", &Configuration::facebookInviteURL, AnAddress},
    {"facebookInvitePreviewURL", &Configuration::facebookInvitePreviewURL, AnAddress},
    {"android_apiConsoleProjectID", &Configuration::android_apiConsoleProjectID, AnyText},
    {"configurationHostDomain", &Configuration::configurationHostDomain, AHostPart},
    {"storageKey", &Configuration::storageKey, ACipherKey},
    {"patchCacheKey", &Configuration::patchCacheKey, ACipherKey},
};

// Switches have no check and are not asked for when missing, so one that neither layer names stays
// false.
const struct SwitchSetting {
    std::string_view key;
    bool Configuration::*field;
} kSwitches[] = {
    {"IsMoreGamesSupported", &Configuration::IsMoreGamesSupported},
    {"IsTouchSupported", &Configuration::IsTouchSupported},
    {"IsMouseSupported", &Configuration::IsMouseSupported},
    {"IsKeyboardSupported", &Configuration::IsKeyboardSupported},
    {"IsPatchDownloadSupported", &Configuration::IsPatchDownloadSupported},
    {"IsVideoSupported", &Configuration::IsVideoSupported},
    {"IsRatingSupported", &Configuration::IsRatingSupported},
    {"IsLeaderboardSupported", &Configuration::IsLeaderboardSupported},
    {"IsAchievementSupported", &Configuration::IsAchievementSupported},
    {"IsShareSupported", &Configuration::IsShareSupported},
    {"IsWebBrowserSupported", &Configuration::IsWebBrowserSupported},
    {"IsAudioSettingSupported", &Configuration::IsAudioSettingSupported},
    {"IsCameraAccessSupported", &Configuration::IsCameraAccessSupported},
    {"IsFacebookSDKSupported", &Configuration::IsFacebookSDKSupported},
    {"IsFacebookSDK_TVSupported", &Configuration::IsFacebookSDK_TVSupported},
    {"IsPushNotificationSupported", &Configuration::IsPushNotificationSupported},
};

std::vector<std::string> ReadTexts(const DataValue& list) {
    std::vector<std::string> texts;
    // The order of the list is kept, and it matters: the game finds its leaderboards by index, so
    // moving an entry in the document changes which id an index means.
    for (const DataValue& element : list.Elements()) texts.push_back(element.As<std::string>());
    return texts;
}

Target ReadTarget(const DataValue& value) {
    // A new build target needs a pair here as well as its enumerator, or no document can choose
    // it.
    return value.OneOf<Target>({{"Android", Target::Android},
                                {"Amazon", Target::Amazon},
                                {"iOS", Target::iOS},
                                {"MacOS", Target::MacOS},
                                {"Windows10", Target::Windows10},
                                {"XboxOne", Target::XboxOne}});
}

void ApplySetting(Configuration& configuration, std::string_view key, const DataValue& value) {
    // The key is sought among the texts, then the switches, then the special names. The first
    // match wins, so a name must not stand in both tables.
    if (const auto* text = std::ranges::find(kTexts, key, &TextSetting::key); text != std::end(kTexts)) {
        configuration.*text->field = value.As<std::string>();
        text->check(value, configuration.*text->field);
    } else if (const auto* flag = std::ranges::find(kSwitches, key, &SwitchSetting::key); flag != std::end(kSwitches)) {
        configuration.*flag->field = value.As<bool>();
    } else if (key == "buildTarget") {
        configuration.buildTarget = ReadTarget(value);
    } else if (key == "leaderboards") {
        // The list is replaced as a whole. A configuration that names its own leaderboards gets
        // none of the common ones.
        configuration.leaderboards = ReadTexts(value);
    } else if (key == "achievements") {
        configuration.achievements = ReadTexts(value);
    } else if (key == "isDebugBuild") {
        configuration.gameConfiguration.isDebugBuild = value.As<bool>();
    } else {
        // Refusing unknown names catches a misspelt switch, which would otherwise just stay false.
        value.Fail("is not a setting");
    }
}

Configuration ReadConfiguration(const std::string& name, const DataValue& common, const DataValue& own) {
    Configuration configuration{.configurationName = name};
    // The order gives a configuration's own value the last word: with gameVersion "1.0.0" in
    // common and "1.2.0" in its own part, the result is "1.2.0". Common values are checked on the
    // way too, so a bad one fails even where it would be replaced.
    for (const DataValue* layer : {&common, &own})
        for (const auto& [key, value] : layer->Members()) ApplySetting(configuration, key, value);

    for (const TextSetting& text : kTexts)
        if (text.check != AnyText && !common.Has(text.key) && !own.Has(text.key))
            own.Fail(fmt::format("needs \"{}\", here or in \"common\"", text.key));
    // Compares the merged result, so a clash is found even when one key comes from common and the
    // other from the configuration. The loop above has by then made sure that both were given.
    if (configuration.storageKey == configuration.patchCacheKey)
        own.Fail(R"(needs a "patchCacheKey" that differs from its "storageKey")");
    return configuration;
}

}  // namespace

std::vector<GameEngineBuildConfiguration> LoadBuildConfigurations() {
    return ReadBuildConfigurations(DataValue::Load("build_configurations.json"));
}

std::vector<GameEngineBuildConfiguration> ReadBuildConfigurations(const DataValue& document) {
    document.AllowOnly({"common", "configurations"});
    std::vector<Configuration> configurations;
    // The member's name becomes the configuration's name, by which the active one is later found.
    // The common part is applied afresh to each, so nothing carries over from one configuration to
    // the next.
    for (const auto& [name, own] : document["configurations"].Members())
        configurations.push_back(ReadConfiguration(name, document["common"], own));
    return configurations;
}

const GameEngineBuildSettings& GameEngineBuildSettings::getTemplate() {
    return Templates().Find<GameEngineBuildSettings>(kTemplateName).Prototype();
}

const GameEngineBuildConfiguration* GameEngineBuildSettings::GetActiveConfiguration() const {
    const auto active = std::ranges::find(configurations, activeConfigurationName, &Configuration::configurationName);
    // The pointer leads into the vector itself, so it holds only as long as the settings live and
    // their list is not changed.
    return active == configurations.end() ? nullptr : &*active;
}

void GameEngineConfiguration::OnCreate() {
    const GameEngineBuildSettings& settings = GameEngineBuildSettings::getTemplate();
    if (const Configuration* active = settings.GetActiveConfiguration()) {
        // Takes a copy, so later use does not depend on the template. When no configuration
        // matches, the optional stays empty and a reader has to test it first.
        buildConfiguration = *active;
        LogInfo("GameEngineConfiguration: Active build configuration: {}", active->configurationName);
    } else {
        LogError("GameEngineConfiguration: Build error. No configuration active or missing. Built with: '{}'",
                 settings.activeConfigurationName);
    }
}

}  // namespace fw
