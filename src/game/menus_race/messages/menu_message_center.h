#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/menu_framework/menu.h"

namespace fw {

class MenuNotificationPopup;

/// One row of the message center.
class NewsEntry : public Component {
public:
    Required<ui::Label> labelTitle, labelMessage;
    Required<ui::Image> image;
    Required<ui::Image> imageNew;  // the unread mark

    NotificationPtr notification;
    Event<> onClicked;

    /// The popup knows the pictures that messages name.
    void SetNotification(NotificationPtr message, const MenuNotificationPopup& popup);
    void OnClicked();
};

/// Lists the player's messages and then the news. A row opens the notification popup.
class MenuMessageCenter : public Menu {
public:
    Template<NewsEntry> templateEntry;
    Required<GameEngineScrollView> scrollView;
    Required<ui::ScrollArea> scrollRect;
    Required<ui::Button> buttonBack;
    Required<ui::Label> labelNoNews;

    virtual void Rebuild();
    void OnBackClicked();

    void OnMenuOpen() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

private:
    void AddRow(const NotificationPtr& message);
    Node& Rows() const { return scrollRect->content->GetNode(); }
};

}  // namespace fw
