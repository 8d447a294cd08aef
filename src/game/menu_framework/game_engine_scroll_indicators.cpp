/*
 * Shows the current page as a coloured dot in a row that grows on demand.
 */
#include "game/menu_framework/game_engine_scroll_indicators.h"

#include "engine/ui/image.h"

namespace fw {

void GameEngineScrollIndicators::SetPage(int page, int count) {
    if (!content) content = GetNode();
    // Dots are only ever added; surplus ones are hidden below and reused. New ones copy the first
    // dot's scale.
    while (content->ChildCount() < count)
        templateDot.Instantiate(content).SetLocalScale(content->Child(0).LocalScale());

    for (int i = 0; i < content->ChildCount(); ++i) {
        Node& dot = content->Child(i);
        dot.SetActive(count > 1 && i < count);
        if (dot.IsActive()) dot.Require<ui::Image>().color = i == page ? colorSelected : colorNotSelected;
    }
}

}  // namespace fw
