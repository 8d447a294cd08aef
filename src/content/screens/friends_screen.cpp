/*
 * Builds the friends screen as two pages on one sheet, the list of friends and the search for a
 * new one. AddFriendsScreen creates the menu first, since the page builders put their widgets into
 * its fields and bind their buttons to its methods. The search page starts hidden; while it is
 * shown, StandsInFor keeps the list page hidden, so the two never share the sheet. That link needs
 * both pages, which is why it is made after them.
 */
#include "content/screens/social_screens.h"
#include "content/screens/social_widgets.h"
#include "game/foundation/game_engine.h"
#include "game/menus_front/social/menu_friends.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_front/social/menu_player_profile_popup.h"

namespace fw::content {
namespace {

using kit::Align;

/// Hides a node for as long as its own is shown.
class StandsInFor final : public Component {
public:
    Required<Node> other;

private:
    void OnEnable() override { other->SetActive(false); }
    void OnDisable() override {
        // The test allows for a reference that is no longer set when the node goes away. OnEnable
        // has no such test, so other must be set before the node is first shown.
        if (other) other->SetActive(true);
    }
};

/// Only a build with a social login has buttons for it.
void AddSocialButtons(MenuFriends& menu, kit::NodeRef row) {
    if (!GameEngine::buildConfiguration().IsFacebookSDKSupported) {
        // The three fields get empty nodes here, so that they are set in either kind of build.
        for (auto* panel : {&menu.panelSeperator, &menu.panelFacebook, &menu.panelFacebookInvite})
            *panel = kit::Floating(kit::Area(row, "Unused"));
        return;
    }
    menu.panelSeperator = kit::Label(row, kit::kCaption, "OR").GetNode();
    const kit::ButtonLook look = kit::kSecondary.Sized(280);
    menu.panelFacebook =
        kit::OnClick(kit::Button(row, "Connect", "SOCIAL LOGIN", look), menu, &MenuFriends::OnConnectFacebook)
            .GetNode();
    menu.panelFacebookInvite =
        kit::OnClick(kit::Button(row, "Invite", "INVITE FRIENDS", look), menu, &MenuFriends::OnInviteFacebookFriends)
            .GetNode();
}

Node& AddListPage(MenuFriends& menu, kit::NodeRef sheet) {
    Node& page = kit::Fill(kit::Area(sheet, "ListPage"), {kit::kMargin, kit::kMargin, 12, 20});
    const kit::ListParts list = kit::List(page, "Friends");
    // The list ends 72 above the foot of the page: 60 for the row of buttons and a gap of 12.
    kit::Fill(list.node, {.bottom = 72});
    menu.scrollView = list.view;
    menu.templateRow = FriendRowTemplate();
    menu.textNoFriends = EmptyListNote(list.node, "account-multiple");

    auto& row = kit::Dock(kit::Row(page, 16), Align::Bottom, 60);
    ui::Button& add = kit::Button(row, "AddFriend", "ADD FRIEND", kit::kPrimary.Sized(280), "account-plus");
    menu.buttonAdd = kit::OnClick(kit::Linkable(add), menu, &MenuFriends::OnAddNewFriend);
    AddSocialButtons(menu, row);
    return page;
}

Node& AddSearchPage(MenuFriends& menu, kit::NodeRef sheet) {
    auto& page = kit::Width(kit::Named(kit::Column(sheet, 16, Align::Center), "AddFriendPage"), 520);
    kit::Label(page, kit::kTitle, "ADD A FRIEND");
    kit::Label(page, kit::kParagraph.Colored(kit::kMuted), "Every player's ID is on their profile.");
    menu.inputUsername = kit::Input(page, "Search", "Player ID or e-mail address");
    menu.inputUsername->characterLimit = 100;
    menu.labelMessage = kit::Height(kit::Label(page, kit::kBody.Colored(kit::kGold)), 32);

    auto& row = kit::Row(page);
    menu.buttonBackAddFriendPanel = kit::OnClick(kit::Grow(kit::Button(row, "Cancel", "CANCEL", kit::kQuiet)), menu,
                                                 &MenuFriends::OnAddNewFriendClose);
    ui::Button& add = kit::OnClick(kit::Grow(kit::Button(row, "Add", "ADD", kit::kPrimary)), menu,
                                   &MenuFriends::OnAddNewFriendSearch);
    // Submitting the text clicks the ADD button, so both ways run the same handler. The lambda
    // holds the button by reference, which works because both belong to this page.
    menu.inputUsername->onSubmitted.Add(&add, [&add](const std::string&) { add.Click(); });
    return kit::Hidden(page).GetNode();
}

}  // namespace

void AddFriendsScreen(MenuSceneParts& scene) {
    auto& menu = kit::Screen<MenuFriends>(scene.screens, "FRIENDS", "Friends");
    menu.menuHeader = scene.header;
    menu.menuLogin = scene.manager.menuLoginTarvelle;
    menu.menuProfilePopup = scene.Find<MenuPlayerProfilePopup>();
    menu.buttonBack = kit::Linkable(kit::BackButton(menu, &MenuFriends::OnBackClicked));

    ui::Image& sheet = kit::Width(kit::Panel(kit::Body(menu)), 780);
    Node& listPage = AddListPage(menu, sheet);
    menu.panelAddFriend = AddSearchPage(menu, sheet);
    // The page is already hidden at this point, so other is set before OnEnable needs it.
    menu.panelAddFriend->Add<StandsInFor>().other = listPage;
    // These are filled by AddListPage and by the back button above, so the list can't be set up
    // earlier.
    menu.initialSelectables = {menu.buttonAdd, menu.buttonBack};
    scene.manager.menuFriends = menu;
}

}  // namespace fw::content
