#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"

namespace fw {

/// A row of dots, one for each page. Every dot carries a ui::Image.
class GameEngineScrollIndicators : public Component {
public:
    Handle<Node> content;        // the dots' parent; the component's own node when empty
    Template<Node> templateDot;  // makes the dots that are missing
    Color colorSelected;
    Color colorNotSelected;

    /// A count below 2 hides all dots.
    void SetPage(int page, int count);
};

}  // namespace fw
