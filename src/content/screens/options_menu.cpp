/*
 * Builds the options popup with a row of graphics choices and a row of sound choices. Each choice
 * is a button that calls the menu with a fixed value, and the menu keeps the button's face, so
 * that it can mark the active choice with the two colours set at the start.
 */
#include "content/screens/front_screens.h"
#include "engine/core/text.h"
#include "game/menus_front/options/menu_options.h"

namespace fw::content {
namespace {

using kit::Align;

/// A heading, and the row for its choices.
Node& AddSetting(kit::NodeRef column, std::string heading) {
    kit::Height(kit::Label(column, kit::kCaption.Sized(20).Left(), std::move(heading)), 34);
    return kit::Height(kit::Row(column), 64).GetNode();
}

ui::Image& AddChoice(Node& row, const std::string& name, std::string_view icon, MenuOptions& menu,
                     std::function<void()> onChosen) {
    // The name serves twice: "Low" names the node, and its upper-case form "LOW" is the caption.
    ui::Button& choice = kit::Grow(kit::Button(row, name, ToUpper(name), kit::kQuiet.Sized(100, 64), icon));
    // The callback refers to the menu, so it must not be called after the menu is gone.
    choice.onClick.Add(&menu, std::move(onChosen));
    return kit::FaceOf(choice);
}

}  // namespace

void AddOptionsMenu(MenuSceneParts& scene) {
    auto& menu = kit::Popup<MenuOptions>(scene.popups, "OPTIONS", {640, 400});
    menu.colorActiveSettingsButton = kit::kOrange;
    menu.colorInactiveSettingsButton = kit::kNavyLight;
    auto& column = kit::Column(kit::Body(menu), 6);

    Node& graphics = AddSetting(column, "GRAPHICS");
    menu.imageQualityLow = AddChoice(graphics, "Low", {}, menu, [&menu] { menu.OnQualityChanged(0); });
    menu.imageQualityMedium = AddChoice(graphics, "Medium", {}, menu, [&menu] { menu.OnQualityChanged(1); });
    menu.imageQualityHigh = AddChoice(graphics, "High", {}, menu, [&menu] { menu.OnQualityChanged(2); });
    // With the column's spacing of 6 on both sides, this sets the two settings 6 + 14 + 6 = 26
    // apart.
    kit::Height(kit::Area(column, "Gap"), 14);

    Node& sound = AddSetting(column, "SOUND");
    menu.imageSoundOn = AddChoice(sound, "On", "volume-high", menu, [&menu] { menu.OnAudioChanged(true); });
    menu.imageSoundOff = AddChoice(sound, "Off", "volume-off", menu, [&menu] { menu.OnAudioChanged(false); });

    kit::BackButton(menu, &MenuOptions::OnBackClicked);
    menu.initialSelectedObject = menu.imageQualityMedium->GetNode();
    scene.manager.menuOptions = menu;
}

}  // namespace fw::content
