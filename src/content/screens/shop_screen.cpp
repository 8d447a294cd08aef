/*
 * Builds the shop menu and hooks it into the menu scene. AddShop makes the screen, the turntable,
 * the title row and the pages, and stores them in the fields of MenuShop. A tab is a button with a
 * ShopCategoryNode that ties a category to a scroll area: bikes and riders have a carousel each,
 * while coins, cash and offers share one list. The order of calls counts, since AddTab,
 * AddListPage and LinkTitleRow read fields of the menu that AddShop must have set before.
 */
#include "content/items/items.h"
#include "content/screens/shop_card_parts.h"
#include "content/screens/shop_page_strip.h"
#include "content/screens/shop_screens.h"
#include "engine/input/bindings.h"
#include "engine/scene/runtime.h"
#include "game/menu_framework/game_engine_flow_layout_group.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/menus_race/shop/shop_category_node.h"
#include "game/ride/player_biker.h"
#include "game/services/shop/game_engine_shop_panel.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

// Used for the strip itself and for the space that the carousel and the arrows leave free above
// it, so that they can't overlap.
constexpr float kStripHeight = 60;

// What tells one tab from another. Bikes and riders share a storeID and differ by category; in the
// other three the two are equal.
struct Page {
    const char* category;
    const char* storeID;
    const char* title;
    const char* subtitle;
    const char* icon;
};

constexpr Page kBikes{shop_category::kBike, "Items", "BIKES", "FASTER WHEELS WIN RACES", "bike"};
constexpr Page kRiders{shop_category::kCharacter, "Items", "RIDERS", "STRONGER LEGS, QUICKER STARTS", "account"};
constexpr Page kCoins{shop_category::kCoins, shop_category::kCoins, "COINS", "FOR BIKES AND ENTRY FEES", "coin"};
constexpr Page kCash{shop_category::kCash, shop_category::kCash, "CASH", "FOR RIDERS AND EXTRAS", "cash"};
constexpr Page kOffers{shop_category::kOffers, shop_category::kOffers, "OFFERS", "GIFTS, GADGETS AND CHAT", "gift"};

/// Lights the tab of the page that is shown.
class TabLight final : public Component {
    // Compares the menu's selected node with the one on this tab at every late update, so code
    // that changes the selection has no need to tell the tabs.
    void OnLateUpdate() override {
        const bool isShown =
            GetNode().GetInParents<MenuShop>()->selectedCategoryNode == GetNode().Get<ShopCategoryNode>();
        kit::FaceOf(*this).color = isShown ? kit::kBlue : kit::kNavyLight;
        kit::FaceOf(*this).shape.outlineColor = kWhite.WithAlpha(isShown ? 1 : 0.22f);
    }
};

// Needs shopCategoryOverview and showPanelItems to be set. Tabs are appended, so the order of the
// calls is the order in which LinkTitleRow walks them. The node is returned for settings that one
// tab alone has.
ShopCategoryNode& AddTab(MenuShop& menu, const Page& page, ui::ScrollArea& area) {
    ui::Button& tab =
        kit::Width(kit::Tab(menu.shopCategoryOverview, std::string(page.category) + "Tab", page.title, page.icon), 134);
    tab.GetNode().Add<TabLight>();
    auto& node = tab.GetNode().Add<ShopCategoryNode>();
    node.shopPanel = menu.showPanelItems;
    node.scrollRect = area;
    node.categories = page.category;
    node.storeID = page.storeID;
    node.headerText = page.title;
    node.headerTextSmall = page.subtitle;
    // The offset of 4 and 5 lets the badge stick out a little beyond the tab's top right corner.
    ui::Image& mark = kit::Badge(tab, "!", kit::kRed, 22).pill;
    node.panelItemsAvailable = kit::Place(kit::Floating(mark), Align::TopRight, {4, 5}).GetNode();
    menu.shopCategoryOverview->shopCategoryNodes.emplace_back(node);
    return node;
}

/// Left and right stay in the title row, and pass over the tabs that are hidden.
void LinkTitleRow(MenuShop& menu) {
    Selectables row{menu.buttonBack};
    for (const ShopCategoryNode* node : menu.shopCategoryOverview->shopCategoryNodes) row.emplace_back(node->button());
    for (auto at = row.begin(); at != row.end(); ++at) {
        GameEngineFocusable& focus = kit::FocusOf(*at);
        focus.overideStandardNavigation = focus.upAuto = focus.downAuto = true;
        // Both lists run from the nearest to the farthest. For the riders' tab, left holds the
        // bikes' tab and then the back button, and right holds coins, cash and offers. At the ends
        // of the row one list is empty.
        focus.left.assign(std::make_reverse_iterator(at), row.rend());
        focus.right.assign(at + 1, row.end());
    }
}

// `step` is -1 or 1 and decides the side, the icon and the shortcut. The offset of -16 * step
// moves either arrow 16 inwards from its own edge.
void AddArrow(Node& showroom, GameEngineSnapScrollView& carousel, int step) {
    const bool isNext = step > 0;
    ui::Button& arrow = kit::IconButton(showroom, isNext ? "Next" : "Previous",
                                        isNext ? "chevron-right" : "chevron-left", kit::kNavy.WithAlpha(0.75f));
    // Without navigation the gamepad can't land on an arrow; it uses the shortcut instead.
    kit::Place(arrow, isNext ? Align::Right : Align::Left, {-16 * step, 0}).navigation.mode = ui::NavigationMode::None;
    // The page is counted from the one selected at the time of the click. The carousel is held by
    // reference, so it has to outlive the button.
    kit::OnClick(arrow, carousel, [&carousel, step] { carousel.ScrollTo(carousel.selectedPage + step, false); });
    kit::Shortcut(arrow, std::string(isNext ? kUiPageRight : kUiPageLeft));
}

// Puts the strip among the menu's initial selectables and the scroll area among its scrollRects,
// then returns that area for AddTab.
ui::ScrollArea& AddCarouselPage(MenuShop& menu, std::string name) {
    Node& page = kit::Area(kit::Body(menu), std::move(name));
    const kit::CarouselParts carousel = kit::Carousel(page, "Carousel");
    const Margins aboveStrip{.bottom = kStripHeight + kit::kGap};
    kit::Fill(carousel.node, aboveStrip);
    // A move to the right leads to the card's button. The arrows and the strip turn the pages.
    carousel.view.buttonAxisScrollLeft = carousel.view.buttonAxisScrollRight = "";

    // The arrows' area ends where the cards' details begin, so the right arrow lies at the edge of
    // the picture and not over the text.
    Node& showroom =
        kit::Fill(kit::Area(page, "Arrows"), {.right = kShowcaseDetailsWidth, .bottom = aboveStrip.bottom});
    AddArrow(showroom, carousel.view, -1);
    AddArrow(showroom, carousel.view, 1);
    menu.initialSelectables.emplace_back(kit::Dock(PageStrip(page, carousel), Align::Bottom, kStripHeight));
    return *menu.scrollRects.emplace_back(carousel.area);
}

/// All the pages of packs and offers are shown in this one list.
ui::ScrollArea& AddListPage(MenuShop& menu) {
    const kit::ListParts list = kit::FlowList(kit::Area(kit::Body(menu), "ListPage"), "List", kShopCardSpacing);
    // Negative margins make the list 4 taller than its area at both ends.
    kit::Fill(list.node, {.top = -4, .bottom = -4});
    list.content.Require<GameEngineFlowLayoutGroup>().alignment = Align::Top;
    menu.showPanelItems->scrollView = list.view;
    menu.showPanelItems->scrollRect = list.area;
    return *menu.scrollRects.emplace_back(list.area);
}

// The yaw swings the eye about the vertical axis, so height and distance stay the same: {0, 1.9,
// -6.2} remains 1.9 high and 6.2 away from the axis. The position is local, but the point to look
// at is converted to world space.
void Aim(Camera& camera, const Node& stage, float yaw, Vec3 eye, float targetHeight, TexturePtr view) {
    camera.GetNode().SetLocalPosition(Euler(0, yaw, 0) * eye);
    camera.GetNode().LookAt(stage.ToWorld(kUp * targetHeight));
    camera.target = std::move(view);
}

// Two cameras watch one stage, and each has a texture of its own as its target. The second copies
// the lens and background of the first, so that the two pictures match.
PlayerBiker& AddTurntable(Node& root) {
    constexpr float kBikeViewYaw = 24;  // the bike lingers at 40, and so turns a little towards the camera
    const RiderPreview preview = AddRiderPreview(root, "ShopPreview", 1, {1, 1});
    auto& bikeCamera = preview.stage->AddChild("BikeCamera").Add<Camera>();
    bikeCamera.fieldOfView = preview.camera->fieldOfView;
    bikeCamera.farClip = preview.camera->farClip;
    bikeCamera.background = preview.camera->background;
    Aim(bikeCamera, *preview.stage, kBikeViewYaw, {0, 1.9f, -6.2f}, 0.5f, Service<TurntableViews>().bike);
    Aim(*preview.camera, *preview.stage, 0, {0, 2.4f, -8.4f}, 1.0f, Service<TurntableViews>().rider);
    return *preview.biker;
}

}  // namespace

ui::Label& Subtitle(Menu& menu) {
    auto& column = kit::Grow(kit::Column(kit::TitleRow(menu), -4, Align::Left));
    // The title moves out of the row and into the column before the label is made, which puts the
    // label below it.
    kit::Height(kit::TitleOf(menu), 40).GetNode().SetParent(&column.GetNode(), Keep::LocalPose);
    return kit::Label(column, kit::kHeading.Sized(16).Left().Colored(kit::kGold).OverPicture());
}

void AddShop(MenuSceneParts& scene) {
    auto& menu = kit::Screen<MenuShop>(scene.screens, "SHOP", "Shop");
    menu.menuHeader = scene.header;
    menu.menuMain = scene.main;
    menu.playerBiker = AddTurntable(scene.root);
    menu.buttonBack = kit::BackButton(menu, &MenuShop::OnBackClicked);
    menu.labelHeader = kit::TitleOf(menu);
    menu.labelHeaderSmall = Subtitle(menu);
    menu.shopCategoryOverview = kit::Row(kit::TitleRow(menu), 8).GetNode().Add<ShopCategoryOverview>();
    menu.showPanelItems = kit::Body(menu).Add<GameEngineShopPanel>();

    AddTab(menu, kBikes, AddCarouselPage(menu, "BikePage"));
    AddTab(menu, kRiders, AddCarouselPage(menu, "RiderPage"));
    // One area serves three tabs, so it is made once, ahead of them.
    ui::ScrollArea& list = AddListPage(menu);
    AddTab(menu, kCoins, list);
    AddTab(menu, kCash, list);
    AddTab(menu, kOffers, list).itemsForAvailableSign = {&NamedItem(item_ids::kFreeGift)};
    // Has to follow the last AddTab: a tab added later would be missing from its neighbours'
    // lists.
    LinkTitleRow(menu);

    scene.manager.menuItems = menu;
    scene.buttons.bikes->menuToOpen = scene.buttons.riders->menuToOpen = menu;
}

}  // namespace fw::content
