#pragma once

#include "engine/ui/graphic.h"

namespace fw {

/// Takes pointer hits over its box and draws nothing.
class GameEngineButtonHitArea : public ui::Graphic {
public:
    void Paint(ui::Painter&) override {}
};

}  // namespace fw
