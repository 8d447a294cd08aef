/*
 * Builds the popup that announces a challenge from another player: the sender's card on the left,
 * the event's on the right and two buttons below. The helpers create the widgets and store them in
 * the menu's fields; name, event and price start without text. The popup also gets its sound and
 * two other menus found in the scene, and is entered in the scene's manager.
 */
#include "content/screens/event_screens.h"
#include "content/screens/player_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_race/events/menu_online_challenges.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;
using Popup = MenuChallengeRequest;

// Shared by the sender's card and the ignore button, so that the two line up. The event card
// starts one gap further right.
constexpr float kSenderWidth = 270;

void AddSender(Popup& menu, kit::NodeRef cards) {
    ui::Image& card = kit::Dock(kit::Card(cards, "Sender", kit::kRed), Align::Left, kSenderWidth);
    card.shape.bottomShade = kWhite.Shaded(0.55f);
    menu.imageProfile = kit::Place(kit::Avatar(card, 140), Align::Top, {0, -22});
    menu.rankStatus = kit::Place(RankBadge(menu.imageProfile, 60), Align::BottomLeft, {-22, -8});
    menu.imageCountry = kit::Place(kit::Flag(menu.imageProfile, 48), Align::BottomRight, {16, 2});
    menu.labelName = kit::Dock(kit::Label(card, kit::kStrong.Sized(28)), Align::Bottom, 36, {14, 14, 0, 44});
    kit::Dock(kit::Label(card, kit::kBody.Sized(19), "wants to race you!"), Align::Bottom, 26, {.bottom = 18});
    // The whole card is a button, so a click anywhere on it leads to the sender's profile.
    kit::OnClick(kit::AsButton(card), menu, &Popup::OnPlayerProfileClicked).pressedScale = 0.98f;
}

void AddEvent(Popup& menu, kit::NodeRef cards) {
    constexpr float kPlateHeight = 88;
    ui::Image& card = kit::Fill(kit::Card(cards, "Event"), {.left = kSenderWidth + kit::kGap});
    // The picture leaves free the 88 units at the bottom that the plate takes.
    menu.imageEvent = kit::Fill(kit::Photo(card, "Logo", {}, {kit::kCardRadius, 0}), {.bottom = kPlateHeight});
    auto& plate =
        kit::Dock(kit::Column(card, 2, Align::Center), Align::Bottom, kPlateHeight, Margins::Symmetric(12, 0));
    menu.labelEvent = kit::Label(plate, kit::kHeading.Sized(30));
    auto& fee = kit::Row(plate);
    kit::Label(fee, kit::kCaption, "ENTRY FEE");
    menu.labelPrice = kit::Amount(fee, "CN", 24).label;
}

}  // namespace

void AddChallengePopup(MenuSceneParts& scene) {
    auto& menu = kit::Popup<Popup>(scene.popups, "CHALLENGE!", {740, 460});
    menu.menuOnlineChallenges = scene.Find<MenuOnlineChallenges>();
    menu.menuProfilePopup = scene.Find<MenuPlayerProfilePopup>();
    menu.audioChallengeReceived = Sounds().Get(sounds::kChallenge);
    scene.manager.menuChallengeRequest = menu;

    // Leaves room for the 60 of the button row and a gap of 20.
    Node& cards = kit::Fill(kit::Area(kit::Body(menu), "Cards"), {.bottom = 80});
    AddSender(menu, cards);
    AddEvent(menu, cards);
    auto& row = kit::Dock(kit::Row(kit::Body(menu), kit::kGap), Align::Bottom, 60);
    menu.buttonIgnore = kit::OnClick(kit::Button(row, "Ignore", "IGNORE", kit::kQuiet.Sized(kSenderWidth)), menu,
                                     &Popup::OnIgnoreClicked);
    // Ignore has a fixed width; this button grows into the rest of the row.
    menu.buttonAccept =
        kit::OnClick(kit::Grow(kit::Button(row, "Accept", "ACCEPT", kit::kPrimary)), menu, &Popup::OnAcceptClicked);
    // Going back counts as ignoring the challenge, as there is no third outcome here.
    kit::BackButton(menu, &Popup::OnIgnoreClicked);
    menu.AddInitialSelectable(menu.buttonAccept);
}

}  // namespace fw::content
