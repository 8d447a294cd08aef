#pragma once

#include <optional>
#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

class GameEngineItemDefinition;

/// The one way to the analytics service. The game profile's switches decide what is logged and what is sent.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute kTemplate{};

    /// The path's words are joined by ":", the most general first.
    void DesignEvent(const std::string& path, std::optional<float> value = std::nullopt);
    void StartProgressionEvent(const std::string& mode, const std::string& level);
    /// Defs::kNoValueInt stands for no score.
    void EndProgressionEvent(const std::string& mode, const std::string& level, bool complete, int score);

    /// A positive amount was earned. An empty type or name is taken from the item, which may be null.
    void VirtualCurrencyChanged(int amount, const std::string& currency, const GameEngineItemDefinition* item,
                                std::string itemType = {}, std::string itemName = {});
    /// Reports every currency that comes with the item as earned.
    void AddVirtualCurrency(const GameEngineItemDefinition* purchasedItem, const std::string& itemType = {});

    /// `index` is 1 to 3. Only a change is sent.
    void SetCustomDimension(int index, const std::string& value);

    // The values last set, so that only a change is sent.
    std::string customDimension01;
    std::string customDimension02;
    std::string customDimension03;

private:
    void OnCreate() override;
};

}  // namespace fw
