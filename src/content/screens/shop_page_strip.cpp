/*
 * Shows a row of thumbnails for the cards of a carousel and keeps the two in step. In each late
 * update the strip reads the carousel, makes the thumbnails anew if the cards have been replaced,
 * and copies the state of each card to its thumbnail. Input goes the other way: a click on a
 * thumbnail or a move to the left or right on the strip scrolls the carousel, and the next update
 * shows the result. PageStrip builds the strip and links its focus with the carousel's.
 */
#include "content/screens/shop_page_strip.h"

#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/services/shop/shop_items.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

/// Stands for one card.
class Thumbnail final : public Component {
public:
    Handle<ShopItemCharacterBike> card;
    Required<ui::Image> picture;
    Required<Node> lock, tick;

    // Takes the lock from the card's own locked panel, so the two agree from one update to the
    // next. The picture's colour depends on the lock and has to be set after it.
    void Show(bool isCurrent) const {
        ui::Image& face = kit::FaceOf(*this);
        face.color = isCurrent ? kit::kBlue : kit::kNavyLight;
        face.shape.outlineWidth = isCurrent ? 3 : 0;
        lock->SetActive(card->panelLocked->IsActive());
        tick->SetActive(card->ShowsOwned());
        picture->sprite = card->Item().itemSprite;
        picture->color = lock->IsActive() ? kWhite.Shaded(0.45f) : kWhite;
    }
};

void BuildThumbnail(Node& root) {
    kit::Grow(kit::AsCard(root)).shape.radius = 10;
    // A thumbnail answers to clicks only. For keys and gamepad the strip is one single stop.
    root.Add<ui::Button>().navigation.mode = ui::NavigationMode::None;
    auto& thumbnail = root.Add<Thumbnail>();
    thumbnail.picture = kit::Fill(kit::Picture(root, "Picture"), Margins::All(3));
    thumbnail.lock = kit::Place(kit::Icon(root, "lock", 18, kit::kGold), Align::BottomRight, {-3, 3}).GetNode();
    ui::Image& disc = kit::Patch(root, "Owned", kit::kPositive.color, ui::kFullyRound);
    kit::Icon(kit::Place(disc, Align::BottomRight, {-3, 3}, Vec2{18}), "check", 14);
    thumbnail.tick = disc.GetNode();
}

class Strip final : public Component, public ui::SelectionHandler {
public:
    Required<GameEngineSnapScrollView> carousel;
    Required<Node> row;

private:
    void OnMove(ui::Direction direction) override {
        // Moves are ignored while the strip is disabled, so the carousel does not scroll then.
        if (!GetNode().Require<ui::Selectable>().AcceptsInput()) return;
        if (direction == ui::Direction::Left) carousel->ScrollPrev(false);
        if (direction == ui::Direction::Right) carousel->ScrollNext(false);
    }

    // The strip keeps its last look while a closing shop has no cards.
    void OnLateUpdate() override {
        const Node* current = carousel->GetActiveChild(carousel->selectedPage);
        if (!current) return;
        // This has to come before the loop, which follows the card handle of each thumbnail. After
        // the shop has replaced its cards, the old handles no longer lead to a card.
        if (carousel->GetActiveChild(0) != firstCard) Rebuild();
        for (const Thumbnail* thumbnail : thumbnails) {
            Node& card = thumbnail->card->GetNode();
            thumbnail->Show(&card == current);
            KeepFocusOnScreen(card, &card == current);
        }
    }

    void Rebuild() {
        const Template<Thumbnail> recipe{"Thumbnail", BuildThumbnail};
        // The list is emptied before the nodes are destroyed, so it holds no dead thumbnail and
        // the page numbers below start at 0 again. Destroying them at once keeps old and new ones
        // from sharing the row.
        for (const Thumbnail* old : std::exchange(thumbnails, {})) old->GetNode().DestroyNow();
        firstCard = carousel->GetActiveChild(0);
        for (auto* card : carousel->content().GetAllInChildren<ShopItemCharacterBike>()) {
            Thumbnail& thumbnail = recipe.Instantiate(row);
            thumbnail.card = card;
            thumbnail.GetNode().name = card->Item().itemID;
            // The page is the number of thumbnails made so far, captured by value before this one
            // is added: 0 for the first card, 1 for the second. The cards must therefore be found
            // in the order of the carousel's pages.
            thumbnail.GetNode().Require<ui::Button>().onClick.Add(this, [this, page = int(thumbnails.size())] {
                GameEngineAudio::Instance()->Click();
                carousel->ScrollTo(page, true);
            });
            thumbnails.emplace_back(thumbnail);
        }
    }

    // Only the current card can be used. If the focus is on a card that has scrolled away, it
    // moves to the strip, from where up leads back to the carousel.
    void KeepFocusOnScreen(Node& card, bool isCurrent) const {
        card.Require<ui::Group>().interactable = isCurrent;
        if (!isCurrent && GameEngineInput::IsObjectSelected(&card, true)) GameEngineInput::SelectObject(&GetNode());
    }

    std::vector<Handle<Thumbnail>> thumbnails;
    Handle<Node> firstCard;  // another one means that the shop has built the cards anew
};

}  // namespace

// Expects a finished carousel, since it reads the view and sets the focus links on both sides. It
// answers the selectable, so the caller can link further neighbours to the strip.
ui::Selectable& PageStrip(kit::NodeRef parent, const kit::CarouselParts& carousel) {
    Node& node = kit::Area(parent, "Strip");
    auto& strip = node.Add<Strip>();
    strip.carousel = carousel.view;
    ui::StackLayout& row = kit::Row(node, 6);
    row.expandHeight = true;
    strip.row = row.GetNode();

    // The strip's OnMove requires this component on the same node.
    auto& selectable = node.Add<ui::Selectable>();
    GameEngineFocusable& focus = kit::AddFocus(node, 10);
    focus.overideStandardNavigation = true;
    // The two links belong together: up leads from the strip to the carousel, and down leads from
    // the carousel to the strip.
    focus.up = {carousel.selectable};
    kit::FocusOf(carousel.node).down = {selectable};
    return selectable;
}

}  // namespace fw::content
