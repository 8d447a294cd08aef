// The cards of the shop's lists: packs, gifts and extras.

#include "content/screens/shop_card_parts.h"
#include "content/screens/shop_screens.h"
#include "engine/input/bindings.h"
#include "game/account/currency_label_representation.h"
#include "game/items/chat_message.h"
#include "game/services/shop/game_engine_shop_item_offer.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr Vec2 kCardSize{353, 218};  // three across, and two rows on the lowest screen
constexpr float kInset = 14;
constexpr float kTitleHeight = 46;
constexpr float kPictureWidth = 150;
constexpr float kSlotHeight = 52;
constexpr float kFaceTextSize = 21;

// Refers to nodes that belong to the card. Use it while the card is being filled and do not keep
// it.
struct CardFrame {
    Node& text;  // a column beside the picture
    Node& slot;  // for the button's faces
};

/// The whole card is one button: a title over a picture, with a text and the button's face beside that.
CardFrame AddFrame(GameEngineShopItem& card) {
    Node& root = card.GetNode();
    ui::BoxOf(root);
    kit::Size(root, kCardSize).Add<ui::Group>();
    ui::Image& face = kit::Card(root, "Buy");
    face.shape.topShade = kWhite.Shaded(0.92f);
    face.shape.bottomShade = kWhite.Shaded(0.55f);
    face.shape.outlineWidth = 2;
    face.shape.outlineColor = kWhite.WithAlpha(0.25f);
    card.imageBackround = face;

    // The band lies 2 inside the face, within the outline, so its upper corners are rounded by 2
    // less to run parallel to the card's. Its lower corners are square.
    ui::Image& band = kit::Patch(face, "Band", kit::kNavyDeep.WithAlpha(0.45f), {kit::kCardRadius - 2, 0});
    kit::Dock(band, Align::Top, kTitleHeight - 2, Margins::All(2));
    // The right margin keeps a long name clear of the corner, where AddInfoPanel puts its button.
    card.labelName = kit::Fill(kit::Label(band, kit::kHeading.Sized(22).Left()), {kInset, kTitleHeight, 0, 0});

    // Below the title 218 - 46 = 172 are left. The stage takes 150 and the 10 beneath it, so 12
    // stay free above.
    Node& stage = kit::Place(kit::Area(face, "Stage"), Align::BottomLeft, {6, 10}, Vec2{kPictureWidth});
    // Negative margins let the rays reach 10 beyond the stage on each side.
    kit::Fill(kit::Picture(stage, "Rays", kit::RaysPicture()), Margins::All(-10)).color.a = 0.45f;
    kit::Picture(stage, "Glow", kit::GlowPicture()).color.a = 0.4f;
    card.imagePreview = kit::Fill(kit::Picture(stage, "Picture"), Margins::All(12));
    card.labelImageText = kit::Dock(kit::Label(stage, kit::kHeading.OverPicture()), Align::Bottom, 34);
    kit::Dock(AddSalesBadges(card, stage), Align::Top, 26, {.left = 4});

    // The stage ends at 6 + 150 = 156 and this is 162, so text and slot keep 6 away from the
    // picture.
    constexpr float kLeft = kPictureWidth + 12;
    // The slot begins 16 above the card's lower edge and is 52 high, so it ends at 68. The text
    // stops at 52 + 20 = 72, and its column is 218 - 50 - 72 = 96 high.
    auto& text = kit::Fill(kit::Column(face, 2, Align::Center), {kLeft, kInset, kTitleHeight + 4, kSlotHeight + 20});
    Node& slot = kit::Dock(kit::Area(face, "Slot"), Align::Bottom, kSlotHeight, {kLeft, kInset, 0, kInset + 2});

    // The face itself becomes the button, so a press on the picture or the text counts too.
    // AddInfoPanel later hangs its shortcut on this same node.
    card.buttonAction = kit::AsButton(face);
    card.buttonAction->pressedScale = 0.975f;
    GameEngineFocusable& focus = kit::FocusOf(face);
    focus.overideStandardNavigation = true;
    return {text.GetNode(), slot};
}

ui::Label& Description(kit::NodeRef column) {
    return kit::Label(column, kit::kParagraph.Sized(17));
}

// It is a template so that the click is bound to the OnPurchaseClicked of the card's own class. It
// answers the text column, which is still empty and which the caller fills.
template <class Card>
Node& AddPurchaseFrame(Card& card) {
    const CardFrame frame = AddFrame(card);
    kit::OnClick(*card.buttonAction, card, &Card::OnPurchaseClicked);
    // This comes before the other faces are added to the list, so the price stands first in
    // card.buttons, followed by Owned and Uses.
    AddPriceFaces(card, frame.slot, kFaceTextSize);
    card.buttonOwn = ButtonFace(frame.slot, "Owned", kit::kNavy, kFaceTextSize, "", "check");
    // This face lies on the picture instead of in the slot, so it can be seen together with the
    // price or with Owned.
    card.buttonConsumable = ButtonFace(card.imagePreview, "Uses", kit::kNavy, 15);
    kit::Dock(*card.buttonConsumable, Align::Bottom, 38);
    card.buttons.insert(card.buttons.end(), {card.buttonOwn, card.buttonConsumable});
    return frame.text;
}

/// A sheet over the card, and the button in its corner that turns it over. With a gamepad a shoulder button does.
Node& AddInfoPanel(GameEngineShopItem& card) {
    ui::Image& panel = kit::Card(card, "InfoPanel", kit::kNavyDeep);
    panel.shape.outlineWidth = 2;
    panel.shape.outlineColor = kit::kQuiet.color;
    card.panelInfo = panel.GetNode();

    // The button is made after the panel and so lies over it. In the other order an open panel
    // would cover the button that has to close it.
    ui::Image& reach = kit::Place(kit::Patch(card, "Info", kClear), Align::TopRight, {4, 4}, Vec2{kit::kTouchSize});
    // The patch is unseen and serves as the touch area, so a finger need not meet the icon of 30
    // itself.
    reach.takesHits = true;
    kit::Icon(reach, "information", 30);
    auto& button = kit::OnClick(reach.GetNode().Add<ui::Button>(), card, &GameEngineShopItem::OnInfoClicked);
    // Moving the selection passes this button by, since the shoulder key below does its work.
    button.navigation.mode = ui::NavigationMode::None;

    // The handler sits on the card's main button, which is the node that takes the focus, and it
    // presses the info button from there.
    auto& shortcut = card.buttonAction->GetNode().Add<GameEngineKeyHandler>();
    shortcut.keys = {std::string(kUiPageRight)};
    shortcut.onKeyDown.Add(&button, &ui::Button::Click);
    // The key cap hangs on the focus mark of the card's button. AddFrame must have run before,
    // because the child is used without a test for null.
    kit::Place(kit::KeyCap(*card.buttonAction->GetNode().FindChild("Focus"), "RB", 24), Align::TopRight, {-52, -16});
    return panel.GetNode();
}

// The title has the height of the card's band as its right margin, which leaves the corner to the
// info button.
ui::Label& InfoTitle(kit::NodeRef panel) {
    return kit::Dock(kit::Label(panel, kit::kHeading.Sized(20).Left().Colored(kit::kGold)), Align::Top, 30,
                     {kInset, kTitleHeight, 4, 0});
}

void BuildExtraCard(Node& root) {
    auto& card = root.Add<ShopItemPurchasable>();
    card.labelDescription = Description(AddPurchaseFrame(card));
    Node& info = AddInfoPanel(card);
    card.labelInfoPanelHeader = InfoTitle(info);
    // The text starts below the title at 46 and keeps 14 to the other edges, which gives it 218 -
    // 46 - 14 = 158 in height.
    card.labelInfoPanelText = kit::Fill(kit::Label(info, kit::kParagraph), {kInset, kInset, kTitleHeight, kInset});
}

void BuildPhraseRow(Node& root) {
    // Only its outline is drawn: the grey of a pack that is not owned would swallow the text.
    kit::AsCard(root, kit::kMuted).shape = {.radius = 6, .hollow = true, .outlineWidth = 0.5f};
    kit::AsRow(root, 6, Align::Left, Margins::Symmetric(8, 0));
    auto& row = root.Add<ChatMessage>();
    // The message takes the width that is left over, which pushes the two icons of 20 to the right
    // end of the row.
    row.labelMessage = kit::Grow(kit::Label(root, kit::kStrong.Sized(17).Left()));
    row.imageAnimation = kit::Size(kit::Picture(root, "Animation", ui::IconSprite("human-handsup")), Vec2{20});
    row.imageAudio = kit::Size(kit::Picture(root, "Audio", ui::IconSprite("volume-high")), Vec2{20});
}

void BuildChatPackCard(Node& root) {
    auto& card = root.Add<ShopItemChatPack>();
    card.labelDescriptionChat = Description(AddPurchaseFrame(card));

    // The component sits on the panel's own node, so it is switched on and off together with
    // panelInfo.
    auto& info = AddInfoPanel(card).Add<PanelInfoChat>();
    info.label = InfoTitle(info);
    const kit::ListParts list = kit::List(info, "Phrases", 0);
    kit::Fill(list.node, {6, kTitleHeight, 33, 5});
    list.content.Require<ui::StackLayout>().SetPadding({});
    info.scrollView = list.view;
    info.scrollRect = list.area;
    // Only the recipe is stored here. The list stays empty until rows are made from it.
    info.templateChatMessage = {"PhraseRow", BuildPhraseRow};
}

/// Strikes out what a pack would hold without its bonus, and hides that for a pack which has none.
class BonusLine final : public Component {
    // It looks again in each late update, so a card that is given other contents needs no call to
    // bring the line up to date.
    void OnLateUpdate() override {
        const auto& card = GetNode().Require<ShopItemPurchasableCurrency>();
        // Two steps up from the label are the badge's pill and then the row, which also holds the
        // struck-out amount. Another nesting in BuildCurrencyCard would hide the wrong node.
        card.labelFree->GetNode().Parent()->Parent()->SetActive(!card.labelFree->Text().empty());
    }
};

void BuildCurrencyCard(Node& root) {
    auto& card = root.Add<ShopItemPurchasableCurrency>();
    Node& text = AddPurchaseFrame(card);
    card.labelTotalCoins = kit::Label(text, kit::kTitle.Sized(46).OverPicture());

    auto& bonus = kit::Row(text, 8);
    card.labelBaseCoins = kit::Label(bonus, kit::kHeading.Sized(18).Colored(kWhite.WithAlpha(0.8f)));
    // The strike is a child of the label and anchored to both its sides at half height, so it
    // follows the width of the text. It is 6 wider than the label, 3 at each end, and 2 thick.
    kit::Patch(card.labelBaseCoins, "Strike", kit::kRed, 1)
        .GetBox()
        .SetAnchors({0, 0.5f}, {1, 0.5f})
        .SetSizeDelta({6, 2});
    card.labelFree = kit::Badge(bonus, "", kit::kGold).label;
    // It belongs on the root: on the row that it hides, it would stop being updated and could not
    // show the row again.
    root.Add<BonusLine>();
}

void BuildOfferCard(Node& root) {
    auto& card = root.Add<GameEngineShopItemOffer>();
    const CardFrame frame = AddFrame(card);
    kit::OnClick(*card.buttonAction, card, &GameEngineShopItemOffer::OnButtonClicked);
    // The amount stands in the text column here, because the slot is taken up by the faces for the
    // different kinds of offer.
    card.price = CurrencyLabel(frame.text, 34);
    card.labelDescription = kit::Label(frame.text, kit::kParagraph.Sized(16));

    // The call puts the new face into card.buttons and answers the face itself, so one line both
    // lists it and fills its own field. The faces lie on top of one another in the slot and start
    // hidden.
    const auto face = [&](const char* name, const char* caption, std::string_view icon) -> auto& {
        return *card.buttons.emplace_back(ButtonFace(frame.slot, name, kit::kPositive.color, 20, caption, icon));
    };
    card.buttonVideo = face("Video", "WATCH", "play-circle");
    card.buttonLikeFacebook = face("Like", "LIKE", "thumb-up");
    card.buttonTwitter = face("Follow", "FOLLOW", "bell");
    card.buttonRate = face("Rate", "RATE", "star");
    // This face and the next start with an icon alone. Their labels exist all the same, so a
    // caption can be set later.
    card.buttonLinkFacebook = face("Link", "", "account-plus");
    card.buttonGrantable = face("Gift", "", "gift");
}

}  // namespace

// Ties the builders to the keys under which the cards are made, so it has to run before the first
// card is asked for. The last four keys equal the component type that their builder adds to the
// root.
void RegisterShopCards() {
    Templates().Register("ShopItemCharacterBike", BuildShowcaseCard);
    Templates().Register("ShopItemPurchasable", BuildExtraCard);
    Templates().Register("ShopItemChatPack", BuildChatPackCard);
    Templates().Register("ShopItemPurchasableCurrency", BuildCurrencyCard);
    Templates().Register("GameEngineShopItemOffer", BuildOfferCard);
}

}  // namespace fw::content
