/*
 * Lists the account's messages as rows and opens one in the notification popup when its row is
 * clicked. Rebuild makes the rows anew each time the menu opens. When a menu above this one is
 * popped, the existing rows are only filled again, so the list itself stays as it was.
 */
#include "game/menus_race/messages/menu_message_center.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_misc.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/messages/menu_notification_popup.h"

namespace fw {
namespace {

// Returns a reference to one of its arguments, so neither may be a temporary if the result is kept
// beyond the call.
const std::string& EitherText(const std::string& preferred, const std::string& otherwise) {
    return preferred.empty() ? otherwise : preferred;
}

std::string TitleLine(const GameEnginePlayerAccountNotification& message) {
    const std::string& header = EitherText(message.MessageCenterHeader, message.TopHeader);
    const std::string& title = EitherText(message.MessageCenterTitle, message.Title);
    // A header "CUP" with the title "Finals" gives "CUP - Finals". If only one of them has text it
    // stands alone, and with neither the line reads "NEWS".
    if (header.empty()) return title.empty() ? "NEWS" : title;
    return title.empty() ? header : header + " - " + title;
}

GameEngineFocusable& FocusableOn(const Node& node) {
    return node.Require<GameEngineFocusable>();
}

}  // namespace

void NewsEntry::SetNotification(NotificationPtr message, const MenuNotificationPopup& popup) {
    // The pointer was taken by value, so a row can be handed its own notification again, as
    // OnMenuPoped does.
    notification = std::move(message);
    labelTitle->SetText(TitleLine(*notification));
    labelMessage->SetText(EitherText(notification->MessageCenterText, notification->Message));
    labelMessage->GetNode().SetActive(!labelMessage->Text().empty());
    image->sprite = popup.PictureOf(*notification);
    // Without a picture the image turns clear but its node stays active, unlike the message label,
    // which is switched off when empty.
    image->color = image->sprite ? kWhite : kClear;
    imageNew->GetNode().SetActive(!notification->IsRead());
}

void NewsEntry::OnClicked() {
    GameEngineAudio::Instance()->Click();
    onClicked.Raise();
}

void MenuMessageCenter::OnMenuOpen() {
    Menu::OnMenuOpen();
    Rebuild();
}

void MenuMessageCenter::Rebuild() {
    GameEngineMisc::DestroyChildObjects(Rows());
    for (const NotificationPtr& message : PlayerAccount::Instance()->GetMessageCenterNotifications()) AddRow(message);
    scrollView->RebuildNavigation();
    scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, true);

    // The old first row is gone after a rebuild, so the links between the back button and the list
    // are set again in both directions. An empty list shows the label for no news instead.
    const Node* first = Rows().ChildCount() > 0 ? &Rows().Child(0) : nullptr;
    labelNoNews->GetNode().SetActive(!first);
    FocusableOn(buttonBack->GetNode()).SetNavigationDown(GameEngineNavigatableContent::GetFocusable(first));
    if (first) FocusableOn(*first).SetNavigationUp(buttonBack);
}

void MenuMessageCenter::AddRow(const NotificationPtr& message) {
    NewsEntry& row = templateEntry.Instantiate(&Rows());
    row.SetNotification(message, *menuManager->menuNotificationPopup);
    // The handler holds its own copy of the message pointer, so it does not depend on what the row
    // holds at the time of the click.
    row.onClicked.Add(this, [this, message] {
        menuManager->PushMenu(menuManager->menuNotificationPopup);
        menuManager->menuNotificationPopup->ShowNotification(message);
    });
}

void MenuMessageCenter::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // The read state may have changed while the popup was open, and filling the rows again brings
    // their new marks up to date.
    for (NewsEntry* row : Rows().GetAllInChildren<NewsEntry>())
        row->SetNotification(row->notification, *menuManager->menuNotificationPopup);
}

void MenuMessageCenter::OnBackClicked() {
    // The sound comes first, since BackMenu takes the player away from this menu.
    GameEngineAudio::Instance()->Click(true);
    menuManager->BackMenu();
}

}  // namespace fw
