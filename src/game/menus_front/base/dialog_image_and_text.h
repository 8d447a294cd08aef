#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// A one-use dialog with two buttons, a sub-header and pictures. Its panels stay as its caller leaves them.
class DialogImageAndText : public Menu {
public:
    Required<Node> panelButtonLeft, panelButtonRight, panelSubHeader, panelImage, panelText;
    Required<ui::Label> labelImageText, labelText, labelSubHeader, labelButtonLeft, labelButtonRight;
    Required<ui::Image> buttonImageLeft, buttonImageRight, image, bigImage;

    std::function<void()> onLeftButton, onRightButton;
    bool closeOnLeftButtonClicked = true;
    bool closeOnRightButtonClicked = true;

    void OnMenuClosed() override { GetNode().Destroy(); }
    void OnLeftButtonClicked() { Press(onLeftButton, closeOnLeftButtonClicked); }
    void OnRightButtonClicked() { Press(onRightButton, closeOnRightButtonClicked); }

private:
    void OnCreate() override;
    void Press(const std::function<void()>& callback, bool closes);
};

}  // namespace fw
