#pragma once

#include "engine/ui/layout.h"

namespace fw {

/// Makes a layout element ask for the width of this box.
class GameEngineLayoutElementSameSize : public ui::Element {
public:
    Required<ui::LayoutElement> layoutElement;
    bool fitHorizontal = false;

    virtual void RebuildLayout() {
        if (fitHorizontal) layoutElement->SetMinWidth(GetBox().Width()).SetPreferredWidth(GetBox().Width());
    }

private:
    void OnEnable() override {
        GetBox().onResized.Add(this, &GameEngineLayoutElementSameSize::RebuildLayout);
        RebuildLayout();
    }
    void OnDisable() override { GetBox().onResized.RemoveAll(this); }
};

}  // namespace fw
