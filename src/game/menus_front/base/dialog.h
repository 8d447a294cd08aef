#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// A question or a message, made from a template for one use: the caller instantiates it, fills it and pushes it.
/// A button closes it and then calls its callback. Once closed it destroys itself.
class Dialog : public Menu {
public:
    using Callback = std::function<void(Dialog&)>;

    /// A button is shown only when it has a caption.
    Required<Node> panelButtonLeft, panelButtonRight, panelButtonMiddle;
    Required<ui::Label> labelButtonLeft, labelButtonRight, labelButtonMiddle;
    Handle<ui::Image> buttonImageLeft, buttonImageRight, buttonImageMiddle;
    Required<ui::Label> labelHeader;
    Handle<ui::Label> labelTitle;  // the main message
    Required<ui::Label> labelText;
    Required<ui::Box> contentRect;

    Callback onLeftButton, onRightButton, onMiddleButton;
    bool dontCloseOnButtonClick = false;
    bool dontCloseOnLeftClick = false;
    bool dontCloseOnRightClick = false;
    /// The buttons that the close control and the back key press.
    bool onCloseIsLeft = false, onCloseIsRight = false, onCloseIsMiddle = false;

    void OnMenuOpen() override;
    void OnMenuClosed() override { GetNode().Destroy(); }

    void OnLeftButtonClicked() { Press(onLeftButton, dontCloseOnLeftClick); }
    void OnRightButtonClicked() { Press(onRightButton, dontCloseOnRightClick); }
    void OnMiddleButtonClicked() { Press(onMiddleButton, false); }
    void OnCloseClicked();

protected:
    void OnCreate() override;

private:
    void Press(const Callback& callback, bool staysOpen);
};

/// A dialog with a picture in place of the title.
class DialogTextAndImage : public Dialog {
public:
    Required<ui::Image> image;
};

}  // namespace fw
