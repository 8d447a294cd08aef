/*
 * Builds the offer popup: a poster in a thin rim over a darkened background, with a time panel and
 * an action button on the poster and paging buttons outside the window. The time panel and the
 * action button are children of the menu's `imageOffer`, so the poster has to be made before their
 * helpers run.
 */
#include "content/screens/service_screens.h"
#include "content/sounds/sound_names.h"
#include "engine/input/bindings.h"
#include "game/services/popups/menu_offer_popup.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr Vec2 kPosterSize{880, 495};
constexpr float kRim = 6;

/// The offer places and colours these two, and they fit themselves around their texts.
void AddTimePanel(MenuOfferPopup& menu) {
    menu.panelTime = kit::FitContent(kit::Size(kit::Card(menu.imageOffer, "Time"), {ui::kNoSize, 56}));
    kit::AsRow(menu.panelTime, 10, Align::Center, Margins::Symmetric(18, 0));
    kit::Icon(menu.panelTime, "timer", 28, kit::kGold);
    // The panel fits itself around this label, so digits of equal width keep it from changing size
    // each time a digit changes.
    const auto steady = [](kit::TextLook& look) { look.style.evenDigits = true; };
    menu.labelTime = kit::Label(menu.panelTime, kit::kHeading.Sized(24).With(steady));
}

ui::Button& AddActionButton(MenuOfferPopup& menu) {
    ui::Button& action = kit::FitContent(kit::Button(menu.imageOffer, "Redeem", "", kit::kPrimary.Sized(240, 64)));
    kit::LayoutOf(action).SetPreferredWidth(ui::kNoSize);
    menu.panelButton = kit::FaceOf(action);
    menu.labelButton = kit::CaptionOf(action);
    return kit::OnClick(action, menu, &MenuOfferPopup::OnActionClicked);
}

void AddPageButtons(MenuOfferPopup& menu, Node& window) {
    // A button 68 wide is moved 68 + 20 = 88 outwards from the window's edge, which leaves a gap
    // of 20 between them.
    constexpr float kSize = 68, kOutset = kSize + 20;
    menu.buttonPrev = kit::IconButton(window, "PreviousOffer", "chevron-left", kit::kBlue, kSize);
    menu.buttonNext = kit::IconButton(window, "NextOffer", "chevron-right", kit::kBlue, kSize);
    kit::Place(*menu.buttonPrev, Align::Left, {-kOutset, 0});
    kit::Place(*menu.buttonNext, Align::Right, {kOutset, 0});
    kit::Shortcut(kit::OnClick(*menu.buttonPrev, menu, &MenuOfferPopup::OnPrevOfferClicked), std::string(kUiPageLeft));
    kit::Shortcut(kit::OnClick(*menu.buttonNext, menu, &MenuOfferPopup::OnNextOfferClicked), std::string(kUiPageRight));
}

}  // namespace

void AddOfferPopup(MenuSceneParts& scene) {
    auto& menu = kit::BareMenu<MenuOfferPopup>(scene.popups);
    menu.audioClipOpen = Sounds().Get(sounds::kMenuOpen);
    kit::Scrim(menu, 0.8f);
    // The window is 892 by 507, so that a rim of 6 on each side leaves exactly 880 by 495 for the
    // poster.
    Node& window = kit::Window(menu, kPosterSize + 2 * kRim);
    kit::Panel(window);
    menu.imageOffer = kit::Fill(kit::Photo(window, "Poster"), Margins::All(kRim));

    AddTimePanel(menu);
    menu.initialSelectables = {AddActionButton(menu)};
    AddPageButtons(menu, window);
    kit::Place(kit::BackButton(menu, &MenuOfferPopup::OnBackClicked), Align::TopRight, Vec2{14});
    scene.manager.menuOfferPopup = menu;
}

}  // namespace fw::content
