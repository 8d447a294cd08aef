/*
 * Draws an attribute's value as a bar whose fill is sized against the range found for that item
 * and attribute. SetAttribute stores the two addresses and draws once; after that a resize of the
 * fill leads back to UpdateValue, which works from the stored pointers.
 */
#include "game/services/shop/game_engine_shop_item_panel_attribute.h"

#include "engine/core/text.h"
#include "game/foundation/game_engine_math.h"
#include "game/items/items.h"

namespace fw {
namespace {

constexpr float kLeastPercent = 15;

}  // namespace

void GameEngineShopItemPanelAttribute::SetAttribute(const GameEngineItemAttribute& attribute,
                                                    const GameEngineItemDefinition& itemDefinition) {
    attribute_ = &attribute;
    itemDefinition_ = &itemDefinition;
    label->SetText(ToUpper(attribute.name));
    UpdateValue();
}

void GameEngineShopItemPanelAttribute::UpdateValue() {
    const Items* items = attribute_ ? Items::Instance() : nullptr;
    // A layout can resize the fill before SetAttribute has run, and then there is nothing to
    // measure yet.
    if (!items) return;
    GameEngineItemAttributeMinMax range;
    items->GetMinMaxForItemAndAttribute(*itemDefinition_, *attribute_, range.min, range.max);
    UpdateGraph(range.min, range.max, attribute_->value, *rectFrame, *rectFill);
}

void GameEngineShopItemPanelAttribute::UpdateGraph(float min, float max, float value, const ui::Box& frame,
                                                   ui::Box& fill) {
    const float full = frame.Width();
    // Truncated to whole units: a frame 210 wide gives 31, not 31.5.
    const float least = std::trunc(full / 100 * kLeastPercent);
    // Only a real range is scaled, which keeps equal bounds, a span of zero, out of the scaling.
    if (min < max)
        fill.SetSize(ui::kHorizontal, GameEngineMath::ScaleValueWithSource(value, min, max, least, full));
    else
        fill.SetSize(ui::kHorizontal, min == max ? full : least);
}

void GameEngineShopItemPanelAttributeFill::OnCreate() {
    GetBox().onResized.Add(attribute.Get(), &GameEngineShopItemPanelAttribute::UpdateValue);
}

}  // namespace fw
