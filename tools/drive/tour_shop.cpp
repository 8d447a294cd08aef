/*
 * Walks the shop and the wheel of fortune. The shop leg buys a bike, tries for a rider that costs
 * too much, then goes through the other pages and turns over two cards found by their titles. The
 * wheel leg goes from no spin, through a day's wait and a prize, to a premium spin bought in the
 * shop. What was bought or spent earlier decides what later taps bring up, so the order matters.
 */
#include <fmt/format.h>

#include "drive/gestures.h"
#include "drive/tour.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/selectable.h"
#include "game/services/shop/game_engine_shop_item.h"

namespace fw::drive {
namespace {

// Compares the whole title, passes over cards without a label, and returns the first match, or
// null if there is none.
const GameEngineShopItem* FindCard(const std::string& title) {
    for (const GameEngineShopItem* card : GetScene().FindAll<GameEngineShopItem>())
        if (card->labelName && card->labelName->PlainText() == title) return card;
    return nullptr;
}

/// Taps the button in the corner of the card with that title, which turns it over. Where the page is longer than
/// the screen, it is dragged until the card shows, as a player would.
void TapInfoOn(Tour& tour, const std::string& title) {
    constexpr int kMostDrags = 6;
    for (int drags = 0;; ++drags) {
        // Looked up again each round, so that no pointer to a card is kept while a drag and a wait
        // run.
        const GameEngineShopItem* card = FindCard(title);
        // A card outside a scroll area is treated like a missing one.
        const auto* page = card ? card->GetNode().GetInParents<ui::ScrollArea>() : nullptr;
        if (!page) throw StepFailure(fmt::format("there is no card '{}'", title));
        // Points count from the bottom of the screen.
        const Rect shown = page->Viewport().ScreenRect(), whole = ui::BoxOf(*card).ScreenRect();
        // With a viewport from 100 to 600, a card from 40 to 240 is below and one from 450 to 650
        // is above; one that just touches an edge is in view. A card taller than the viewport
        // never fits, and ends in the failure after the last drag.
        const bool isBelow = whole.Min().y<shown.Min().y, isAbove = whole.Max().y> shown.Max().y;
        if (!isBelow && !isAbove) {
            for (const ui::TapTarget& target : ui::TapTargets()) {
                const Node& button = target.selectable->GetNode();
                // Other cards can have an Info button too, so it must also sit under this card's
                // node.
                if (button.name == "Info" && button.IsBelow(card->GetNode()))
                    return Tap(tour.GetSession(), target.point);
            }
            throw StepFailure(fmt::format("the card '{}' has no button to turn it over", title));
        }
        // Tested after the look at the card, so the result of the sixth drag still counts.
        if (drags == kMostDrags) throw StepFailure(fmt::format("the card '{}' does not come into view", title));
        tour.Run(isBelow ? "drag 640 560 640 360 0.5\nwait 1" : "drag 640 360 640 560 0.5\nwait 1");
    }
}

}  // namespace

void TourShop(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Bikes\nwait-menu MenuShop");
    tour.Shoot();
    tour.Run("tap mudlark");
    tour.Shoot("MenuShop-bike-for-sale");
    tour.Run("tap Buy\nwait-menu MenuRewardPopup");
    tour.Shoot("MenuShop-bought");
    tour.Run("tap COLLECT\nwait 0.5\ntap phoenix");
    tour.Shoot("MenuShop-bike-locked");
    tour.Run("tap RIDERS\nwait 0.5\ntap poppy");
    tour.Shoot("MenuShop-riders");
    // Relies on the rider costing more than the player has left after the bike.
    tour.Run("tap shade\nwait 0.5\ntap Buy\nwait-text \"INSUFFICIENT CASH\" 2");
    tour.Shoot("MenuShop-insufficient-cash");

    // Each name gives both the tab's button and the picture, as CoinsTab and MenuShop-Coins.
    // Offers comes last and stays open for the cards below.
    for (const std::string page : {"Coins", "Cash", "Offers"}) {
        tour.Run("tap " + page + "Tab");
        tour.Shoot("MenuShop-" + page);
    }
    TapInfoOn(tour, "CHAMPION CHAT");
    tour.Shoot("MenuShop-chat-pack");
    TapInfoOn(tour, "HELMET CAMERAS");
    tour.Shoot("MenuShop-info");
}

void TourShopActions(Tour& tour) {
    // The popup is waited for by name, so the tour does not close it and the script taps Back
    // itself.
    tour.Run("tap PLAY\nwait-menu MenuOfferPopup\ntap Back\nwait-menu MenuGameMode");
    tour.Run("tap Shop\nwait-menu MenuShop\ntap OffersTab\nwait-button \"LIKE US\" 1");
    tour.Shoot("MenuShop-action-offers");
    tour.Run("drag 640 600 640 200 0.5");
    tour.Shoot("MenuShop-action-offers-link");
    tour.Run("tap Back\nwait-menu MenuGameMode\ntap Back\nwait-menu MenuMain");
}

void TourWheel(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Wheel\nwait-menu MenuWheelFortune");
    tour.Shoot("MenuWheelFortune-no-spin");
    // The clock moves on by 86400 seconds, one day, before the restart, so the new launch already
    // sees the next day and PLAY leads to the wheel.
    tour.Run("tap Back\nclock +86400\nrestart\nwait-text PLAY\ntap PLAY\nwait-menu MenuWheelFortune");
    tour.Shoot();
    tour.Run("tap Back\nwait-menu Dialog");
    tour.Shoot("MenuWheelFortune-question");
    // With Shoot's second, the picture is taken about a second and a half into the spin.
    tour.Run("tap SPIN\nwait 0.5");
    tour.Shoot("MenuWheelFortune-spinning");
    tour.Run("wait-menu MenuRewardPopup\nwait 1");
    tour.Shoot("MenuWheelFortune-prize");
    // Back is tapped once the spinner's state is false, for which it gets up to 3 seconds; with no
    // spin left it brings the video question.
    tour.Run("tap COLLECT\nwait-menu MenuWheelFortune\nwait-until spinner == false 3\ntap Back");
    tour.Run("wait-button \"YES, WATCH VIDEO\" 2");
    tour.Shoot("MenuWheelFortune-video-question");

    // A premium spin, bought in the shop, brings the wheel up in its other colours.
    tour.Run("tap \"NO, THANKS\"\nwait-menu MenuGameMode\ntap Shop\nwait-menu MenuShop\ntap OffersTab");
    tour.Run("tap \"PREMIUM SPIN\"\nwait-menu MenuRewardPopup\ntap COLLECT\nwait-menu MenuShop\ntap Back");
    // Nothing taps Wheel here: leaving the shop with the spin bought brings it up.
    tour.Run("wait-menu MenuWheelFortune 3\nwait-button SPIN 2");
    tour.Shoot("MenuWheelFortune-premium");
}

}  // namespace fw::drive
