/*
 * Builds the notification popup and the message list. For both, kit creates the menu, the labels,
 * pictures and buttons are made under its body and stored in the menu's fields, and the finished
 * menu goes into its slot in the manager. In the popup, AddMessageContent and AddActionRow share
 * one body and divide it by kActionHeight. The list makes its rows with BuildNewsEntry, which it
 * gets as a template.
 */
#include "content/kit/sketch.h"
#include "content/screens/service_screens.h"
#include "content/sounds/sound_names.h"
#include "engine/render/pictures.h"
#include "game/menus_race/messages/menu_message_center.h"
#include "game/menus_race/messages/menu_notification_popup.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kActionHeight = 64;
constexpr float kRowHeight = 108;

SpritePtr Emblem(std::string_view icon, Color color) {
    // Both discs have a radius of 45, and the darker one is drawn first, 5 units off the other, so
    // a thin rim of it shows along one edge. The icon is centred on the coloured disc, at 52, and
    // not on the sketch.
    kit::Sketch emblem(192, 192);
    emblem.Disc({50, 47}, 45, color.Shaded(0.6f)).Disc({50, 52}, 45, color);
    return emblem.Icon(icon, {50, 52}, 56, kWhite).Finish();
}

/// What a message's "Image" can name.
std::vector<MenuTitleNewsImages> MessagePictures() {
    return {{"Gift", Pictures().Get("items/gift")},  {"Coins", Pictures().Get("stacks/CN")},
            {"Cash", Pictures().Get("stacks/CA")},   {"Wheel", kit::CurrencyPicture("SF")},
            {"Cup", Emblem("trophy", kit::kOrange)}, {"News", Emblem("newspaper", kit::kBlue)}};
}

ui::Image& CurrencyIcon(kit::NodeRef row, const char* code, float size) {
    return kit::Size(kit::Picture(row, code, kit::CurrencyPicture(code)), Vec2{size});
}

void AddMessageContent(MenuNotificationPopup& menu) {
    // The bottom margin is 64 + 16 = 80, which keeps the content 16 clear of the action row.
    auto& content = kit::Fill(kit::Row(kit::Body(menu), 28), {.left = 8, .right = 8, .bottom = kActionHeight + 16});
    menu.image = kit::Size(kit::Picture(content, "Picture"), Vec2{190});

    auto& texts = kit::AsColumn(kit::Grow(kit::Area(content, "Texts")), 8, Align::Left, Margins::Symmetric(0, 6));
    menu.layoutContent = texts;
    menu.labelHeader = kit::Height(kit::Label(texts, kit::kTitle.Sized(32).Colored(kit::kGold).Left()), 40);
    menu.labelDescription = kit::Label(texts, kit::kParagraph.Left());

    auto& bundle = kit::Height(kit::Row(texts, 8, Align::Left), 44);
    // The menu holds the whole row as well as its icons and label, so the bundle can be shown or
    // hidden as one.
    menu.panelBundle = bundle.GetNode();
    menu.imageBundleCoins = CurrencyIcon(bundle, "CN", 40);
    menu.imageBundleCash = CurrencyIcon(bundle, "CA", 40);
    menu.labelBundle = kit::Label(bundle, kit::kTitle.Sized(32));
}

void AddActionRow(MenuNotificationPopup& menu) {
    auto& row = kit::Dock(kit::Row(kit::Body(menu), 24), Align::Bottom, kActionHeight);

    auto& oldPrice = kit::Height(kit::Row(row, 6), 36);
    menu.panelActionDesc = oldPrice.GetNode();
    menu.labelActionDesc = kit::Label(oldPrice, kit::kHeading.Sized(30));
    menu.imageActionDescCoins = CurrencyIcon(oldPrice, "CN", 28);
    menu.imageActionDescCash = CurrencyIcon(oldPrice, "CA", 28);
    ui::Image& strike =
        kit::Floating(kit::Fill(kit::Patch(oldPrice, "Strike", kit::kRed, 2), Margins::Symmetric(-6, 16.75f)));
    strike.GetNode().SetLocalEulerAngles({0, 0, 8});
    menu.imageActionDescStrikeThrough = strike;

    ui::Button& action = kit::Button(row, "Action", "", kit::kPrimary.Sized(300, kActionHeight));
    // The look gave the button a width of 300. Clearing the preferred width lets it follow the
    // caption and the currency icons.
    kit::LayoutOf(action).SetPreferredWidth(ui::kNoSize);
    menu.labelAction = kit::CaptionOf(action);
    menu.imageCoins = CurrencyIcon(action, "CN", 34);
    menu.imageCash = CurrencyIcon(action, "CA", 34);
    menu.initialSelectables = {kit::OnClick(action, menu, &MenuNotificationPopup::OnActionClicked)};
}

void BuildNewsEntry(Node& root) {
    // The picture starts at 20 and is 108 - 24 = 84 wide, so it ends at 104. The texts start at
    // 108 + 16 = 124, 20 further on, and stop 110 short of the right edge to leave room for the
    // "NEW" mark.
    constexpr float kTextLeft = kRowHeight + 16, kTextRight = 110;
    auto& entry = root.Add<NewsEntry>();
    kit::OnClick(kit::AsListRow(root, kRowHeight), entry, &NewsEntry::OnClicked);

    entry.image = kit::Place(kit::Picture(root, "Picture"), Align::Left, {20, 0}, Vec2{kRowHeight - 24});
    // Margins of 8 leave 108 - 16 = 92 in height. The title's 32, the gap of 2 and the message's
    // 52 take 86 of it, so a change to one of them has little room.
    auto& texts = kit::Fill(kit::Column(root, 2, Align::Left), {kTextLeft, kTextRight, 8, 8});
    entry.labelTitle = kit::Height(kit::Label(texts, kit::kHeading.Sized(24).Left()), 32);
    entry.labelMessage =
        kit::Height(kit::Label(texts, kit::kParagraph.Sized(19).Colored(kit::kMuted).Aligned(Align::TopLeft)), 52);
    entry.imageNew = kit::Place(kit::Badge(root, "NEW", kit::kRed, 30).pill, Align::Right, {-24, 0});
}

}  // namespace

void AddNotificationPopup(MenuSceneParts& scene) {
    auto& menu = kit::Popup<MenuNotificationPopup>(scene.popups, "", {780, 440});
    // The popup is made with an empty title, and the menu gets the title's label so that it can
    // set the text for each message.
    menu.labelTopHeader = kit::TitleOf(menu);
    AddMessageContent(menu);
    AddActionRow(menu);
    kit::BackButton(menu, &MenuNotificationPopup::OnBackClicked);

    menu.images = MessagePictures();
    menu.sounds = {{"News", Sounds().Get(sounds::kNews)}, {"Reward", Sounds().Get(sounds::kRewardOpen)}};
    scene.manager.menuNotificationPopup = menu;
}

void AddMessageCenter(MenuSceneParts& scene) {
    // The popup queue is never switched on here, so messages for this location wait to be picked from the list.
    auto& menu = kit::Screen<MenuMessageCenter>(scene.screens, "MESSAGES", "MessageCenter");
    menu.menuHeader = scene.header;
    menu.buttonBack = kit::Linkable(kit::BackButton(menu, &MenuMessageCenter::OnBackClicked));
    // The back button is there whatever the list holds, so it can take the first focus even when
    // there are no messages.
    menu.initialSelectables = {menu.buttonBack};

    ui::Image& panel = kit::Panel(kit::Body(menu));
    const kit::ListParts list = kit::List(panel, "Messages", kit::kGap);
    kit::Fill(list.node, Margins::Symmetric(kit::kMargin, kit::kGap));
    menu.scrollView = list.view;
    menu.scrollRect = list.area;
    // The template carries its own builder, so the row needs no entry in a registration function.
    menu.templateEntry = {"NewsEntry", BuildNewsEntry};

    menu.labelNoNews =
        kit::Place(kit::Label(panel, kit::kBody.Sized(26).Colored(kit::kMuted), "No messages right now."),
                   Align::Center, {0, -56}, {600, 40});
    // The icon is a child of the label, so it moves with it and goes when the label's node is
    // switched off.
    kit::Place(kit::Icon(menu.labelNoNews, "email-open", 110, kit::kNavyLight), Align::Bottom, {0, 48});
    scene.manager.menuMessageCenter = menu;
}

}  // namespace fw::content
