#pragma once

#include "engine/ui/label.h"

namespace fw {

class GameEngineItemDefinition;
struct GameEngineItemAttribute;

/// A bar that places one attribute of an item between the lowest and the highest of its category.
class GameEngineShopItemPanelAttribute : public Component {
public:
    Required<ui::Label> label;
    Required<ui::Box> rectFrame;
    Required<ui::Box> rectFill;

    /// Both must outlast the bar.
    void SetAttribute(const GameEngineItemAttribute& attribute, const GameEngineItemDefinition& itemDefinition);
    void UpdateValue();
    /// `min` fills 15 % of the frame and `max` all of it. Equal bounds fill it; an empty range gives the 15 %.
    static void UpdateGraph(float min, float max, float value, const ui::Box& frame, ui::Box& fill);

private:
    const GameEngineItemAttribute* attribute_ = nullptr;
    const GameEngineItemDefinition* itemDefinition_ = nullptr;
};

/// On a bar's fill: draws the bar anew whenever a layout resizes the fill.
class GameEngineShopItemPanelAttributeFill : public ui::Element {
public:
    Required<GameEngineShopItemPanelAttribute> attribute;

private:
    void OnCreate() override;
};

}  // namespace fw
