/*
 * Turns game events into log lines and calls on the analytics sink. Announce writes the debug log
 * and answers whether analytics are on. Design events, currency changes and custom dimensions must
 * also pass IsReleaseBuild, so a debug build can log them without sending them. AddVirtualCurrency
 * is a loop over VirtualCurrencyChanged, which fills in missing names before it reports.
 */
#include "game/services/analytics/game_engine_analytics.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/runtime.h"
#include "game/foundation/defs.h"
#include "game/items/game_engine_item_definition.h"
#include "game/items/game_profile.h"
#include "online/analytics_sink.h"

namespace fw {
namespace {

online::AnalyticsSink& Sink() {
    return Service<online::AnalyticsSink>();
}

/// Logs the event if the profile asks for that, and answers whether analytics are on.
bool Announce(const std::string& event) {
    const GameProfile& profile = *GameProfile::Instance();
    // Tested before the logging switch, so disabled analytics leave no event lines in the log
    // either.
    if (profile.disableAnalytics) return false;
    if (profile.debugAnalytics) LogInfo("GameEngineAnalytics: {}", event);
    return true;
}

bool IsReleaseBuild() {
    return !GameProfile::Instance()->isDebugBuild;
}

std::string OrUnspecified(const std::string& text, std::string_view what) {
    if (!text.empty()) return text;
    LogWarning("GameEngineAnalytics: UseVirtualCurrency, {} = null", what);
    return "Unspecified";
}

}  // namespace

void GameEngineAnalytics::OnCreate() {
    if (IsReleaseBuild()) Sink().Start();
}

void GameEngineAnalytics::DesignEvent(const std::string& path, std::optional<float> value) {
    // Announce stands first in the condition, so the event is logged even when the build check
    // then stops it from being sent.
    if (Announce("DesignEvent: " + path + (value ? " -> " + FormatReal(*value) : "")) && IsReleaseBuild())
        Sink().DesignEvent(path, value);
}

void GameEngineAnalytics::StartProgressionEvent(const std::string& mode, const std::string& level) {
    if (Announce(fmt::format("StartProgressionEvent: {}/{}", mode, level)))
        Sink().ProgressionEvent(online::ProgressionStatus::Start, mode, level, std::nullopt);
}

void GameEngineAnalytics::EndProgressionEvent(const std::string& mode, const std::string& level, bool complete,
                                              int score) {
    if (!Announce(fmt::format("EndProgressionEvent: {}/{} -> {}", mode, level, complete ? "complete" : "fail"))) return;
    // The sentinel is sent as no score, while a real score of 0 is still sent as 0.
    Sink().ProgressionEvent(complete ? online::ProgressionStatus::Complete : online::ProgressionStatus::Fail, mode,
                            level, score == Defs::kNoValueInt ? std::nullopt : std::optional(score));
}

void GameEngineAnalytics::VirtualCurrencyChanged(int amount, const std::string& currency,
                                                 const GameEngineItemDefinition* item, std::string itemType,
                                                 std::string itemName) {
    // Leaving here keeps OrUnspecified from warning about events nobody wants, and is why
    // Announce's answer can be ignored below.
    if (GameProfile::Instance()->disableAnalytics) return;

    // The name is the argument, else the item's analytics name, else its plain name, else
    // "Unspecified". The type follows the same order, with the item's category as the plain value.
    if (item && itemName.empty()) itemName = item->itemAnalyticsName.empty() ? item->itemName : item->itemAnalyticsName;
    if (item && itemType.empty())
        itemType = item->itemAnalyticsType.empty() ? item->itemCategory : item->itemAnalyticsType;
    const std::string itemId = ReplaceAll(OrUnspecified(itemName, "itemName"), "#", " ");
    itemType = OrUnspecified(itemType, "itemType");

    Announce(fmt::format("VirtualCurrencyChanged for {} {} type: {}, item: {}", currency, amount, itemType, itemId));
    // The sign becomes the flow: -50 goes out as 50 with Sink, and 0 counts as Sink too.
    // Converting to float before taking the absolute value keeps the lowest int from overflowing.
    if (IsReleaseBuild())
        Sink().ResourceEvent(amount > 0 ? online::ResourceFlow::Source : online::ResourceFlow::Sink, currency,
                             std::abs(float(amount)), itemType, itemId);
}

void GameEngineAnalytics::AddVirtualCurrency(const GameEngineItemDefinition* purchasedItem,
                                             const std::string& itemType) {
    if (!purchasedItem) return;
    // Sends one event per currency, so an item that bundles two currencies is reported twice under
    // the same name.
    for (const auto& [currency, amount] : purchasedItem->bundledVirtualCurrencies)
        VirtualCurrencyChanged(int(amount), currency, purchasedItem, itemType);
}

void GameEngineAnalytics::SetCustomDimension(int index, const std::string& value) {
    std::string* const dimensions[] = {&customDimension01, &customDimension02, &customDimension03};
    // Indexes 1 to 3 map to slots 0 to 2; 0 or 4 is dropped here before it can reach outside the
    // array.
    if (index < 1 || index > std::ssize(dimensions)) return;
    std::string& stored = *dimensions[index - 1];
    if (stored == value) return;

    // Stored before the switches are tested, so a value set while sending is off counts as known,
    // and setting it again later sends nothing.
    stored = value;
    if (Announce(fmt::format("SetCustomDimension{} -> {}", index, value)) && IsReleaseBuild())
        Sink().SetCustomDimension(index, value);
}

}  // namespace fw
