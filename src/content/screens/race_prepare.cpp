/*
 * Builds the menu before a race: a panel per racer with a card for the rider and one for the bike,
 * and the buttons Skip and Start. AddGearCard returns references to the label and the empty
 * attribute column of its card, which AddRacerPanel stores in PanelConfigure. The attribute bars
 * themselves are not added here; MenuPrepare gets a template for them.
 */
#include "content/screens/player_widgets.h"
#include "content/screens/race_screen_parts.h"
#include "game/menus_race/race/menu_prepare.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;
using kit::Margins;

constexpr Vec2 kPanelSize{290, 360};
// The HUD hangs its speech bubbles 106 below the top, which leaves 50 for them.
constexpr float kPanelTop = 156;  // leaves room for a speech bubble

// Refers to nodes that the tree owns, so it serves only to pass them on.
struct GearCard {
    ui::Label& name;
    Node& attributes;
};

GearCard AddGearCard(Node& panel, std::string name, std::string_view icon, Color color) {
    ui::Image& frame = Glass(panel, std::move(name));
    kit::AsColumn(frame, 0, Align::Top, Margins::Symmetric(16, 12));
    auto& content = kit::Column(frame, 2);
    auto& heading = kit::Height(kit::Row(content, 10, Align::Left), 36);
    kit::Icon(heading, icon, 30, color);
    ui::Label& label = kit::Grow(kit::Label(heading, kit::kHeading.Left()));
    return {label, kit::Named(kit::Column(content, 0), "Attributes").GetNode()};
}

PanelConfigure& AddRacerPanel(Node& sheet, std::string name, Align corner, Vec2 offset, Color color) {
    Node& node = kit::Place(kit::Area(sheet, std::move(name)), corner, offset, kPanelSize);
    kit::AsColumn(node, 10);
    auto& panel = node.Add<PanelConfigure>();
    const GearCard rider = AddGearCard(node, "Rider", "account", color);
    // The fields named after skater and board hold the rider and the bike.
    panel.labelSkater = rider.name;
    panel.panelAttributesSkater = rider.attributes;
    const GearCard bike = AddGearCard(node, "Bike", "bike", color);
    panel.labelBoard = bike.name;
    panel.panelAttributesBoard = bike.attributes;
    return panel;
}

/// The jump key presses it too, so that a hand can stay on the keyboard.
ui::Button& AddMainButton(Node& sheet, std::string name, std::string caption, std::string_view icon) {
    ui::Button& button = kit::Button(sheet, std::move(name), std::move(caption), kit::kPrimary.Sized(290, 72), icon);
    kit::Shortcut(button, "Jump");
    // Skip and Start get the same corner, size and shortcut, so only one of them should be active
    // at a time.
    return kit::Place(button, Align::BottomRight, {-kEdge, kit::kMargin});
}

}  // namespace

MenuPrepare& AddPrepareMenu(Node& layer) {
    auto& menu = kit::BareMenu<MenuPrepare>(layer);
    Node& sheet = kit::Sheet(menu);
    menu.panelConfigureLeft = AddRacerPanel(sheet, "Left", Align::TopLeft, {kEdge, -kPanelTop}, kit::kSky);
    menu.panelConfigureRight = AddRacerPanel(sheet, "Right", Align::TopRight, {-kEdge, -kPanelTop}, kit::kRed);
    menu.templatePanelAttribute = AttributeBarTemplate();

    menu.buttonSkip =
        kit::OnClick(AddMainButton(sheet, "Skip", "SKIP", "skip-next"), menu, &MenuPrepare::OnSkipClicked);
    menu.buttonStart = AddMainButton(sheet, "Start", "START", "flag-checkered");
    kit::OnClick(*menu.buttonStart, menu, &MenuPrepare::StartClicked);
    menu.labelButtonStart = kit::CaptionOf(menu.buttonStart);
    menu.initialSelectables = {menu.buttonStart, menu.buttonSkip};
    return menu;
}

}  // namespace fw::content::race_screen
