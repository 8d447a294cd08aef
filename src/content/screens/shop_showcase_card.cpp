// The card of a bike or a rider: one page of a carousel.

#include "content/screens/menu_widgets.h"
#include "content/screens/player_widgets.h"
#include "content/screens/shop_card_parts.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;
using Card = ShopItemCharacterBike;

// The showroom is inset by this much on three sides, and its corner radius is smaller by the same
// amount, which keeps its corners parallel to the panel's.
constexpr float kRim = 5;
// Sets the height of the button slot and, with 10 added, the space that the text column leaves
// free for it.
constexpr float kButtonHeight = 62;

/// This card has room to show its info all the time.
class InfoAtStart final : public Component {
    void OnStart() override { GetNode().Require<Card>().ShowInfoPanel(); }
};

// The texture is the target of one of the shop's turntable cameras, so the picture moves with the
// stage and no card needs a model of its own.
ui::Image& LiveView(kit::NodeRef stage, std::string name, const TexturePtr& view) {
    ui::Image& picture = kit::Photo(stage, std::move(name));
    picture.texture = view;
    return picture;
}

void AddShowroom(Card& card, kit::NodeRef panel) {
    ui::Image& wall = kit::Patch(panel, "Showroom", kWhite, kit::kPanelRadius - kRim);
    kit::Fill(wall, {kRim, kShowcaseDetailsWidth, kRim, kRim});
    wall.shape.topShade = {0.5f, 0.52f, 0.66f};
    wall.shape.bottomShade = {0.16f, 0.2f, 0.36f};
    card.imageBackround = wall;

    // The mask holds the rays, the glow and the two views. The badges and the corner hang on the
    // wall instead, outside the mask.
    auto& stage = kit::Area(wall, "Stage").Add<ui::Mask>();
    kit::TurningRays(stage, 800, kWhite.WithAlpha(0.3f));
    kit::Place(kit::Picture(stage, "Glow", kit::GlowPicture()), Align::Center, {}, Vec2{620}).color.a = 0.6f;
    card.bikeRawImage = LiveView(stage, "BikeView", Service<TurntableViews>().bike);
    card.characterRawImage = LiveView(stage, "RiderView", Service<TurntableViews>().rider);

    kit::Place(AddSalesBadges(card, wall), Align::TopLeft, {16, -16}, {300, 26});
    Node& corner = kit::Place(kit::Area(wall, "Corner"), Align::TopRight, {-14, -14}, Vec2{72});
    // Medallion returns the inner label. The card gets its parent, so that hiding the lock or the
    // stamp takes the disc away too.
    card.buttonLocked = *kit::Medallion(corner, "lock", 72).GetNode().Parent();
    ui::Label& tick = kit::Medallion(corner, "check", 72);
    card.stampSelected = *tick.GetNode().Parent();
    tick.color = kWhite;
    kit::FaceOf(card.stampSelected).color = kit::kPositive.color;
}

void AddHeading(Card& card, kit::NodeRef column) {
    auto& row = kit::Height(kit::Row(column, 8), 46);
    card.labelName = kit::Grow(kit::Label(row, kit::kTitle.Sized(40).Left()));
    card.buttonOwn = ButtonFace(row, "Owned", kit::kNavyLight, 16, "", "check");
    card.buttonOwn->labelHint->color = kit::kGreen;
    kit::Height(*card.buttonOwn, 32);
    card.buttons.emplace_back(card.buttonOwn);

    card.labelDescription = kit::Label(column, kit::kCaption.Left().Colored(kit::kGold));
    card.labelInfoPanelText =
        kit::Height(kit::Label(column, kit::kParagraph.Sized(18).Left().Colored(kit::kMuted)), 50);
}

// Buy and Select fill the same slot. Buy is a clear patch that carries the price faces and takes
// the click, while Select has a visible face.
void AddButtons(Card& card, kit::NodeRef parent) {
    Node& slot = kit::Dock(kit::Area(parent, "Buttons"), Align::Bottom, kButtonHeight);
    ui::Image& reach = kit::Patch(slot, "Buy", kClear);
    AddPriceFaces(card, kit::Area(reach, "Faces"), 26);
    card.buttonAction = kit::OnClick(kit::AsButton(reach), card, &Card::OnPurchaseClicked);

    // The card paints this face with the set's colours, so they must not tint it a second time.
    ui::Button& select = kit::Fill(kit::Button(slot, "Select", "", kit::kPositive.Sized(300, kButtonHeight)));
    select.colors = {.normal = kit::kPositive.color, .disabled = kit::kNavyLight};
    // The button's own tint goes to the clear patch, which leaves the face to the card.
    select.tintTarget = reach;
    card.buttonSelect = kit::OnClick(select, card, &Card::OnSelectClicked);
    card.selectSound = Sounds().Get(sounds::kSelect);

    // Automatic search is switched on for down alone; no neighbours are listed for the other
    // directions.
    for (ui::Button* button : {card.buttonAction.Get(), &select}) {
        GameEngineFocusable& focus = kit::FocusOf(*button);
        focus.overideStandardNavigation = focus.downAuto = true;
    }
    card.finger = kit::Place(PointingFinger(slot, 60), Align::Right, {-30, -18});
}

}  // namespace

// The Card goes on the root before InfoAtStart, which requires it on the same node. The parts are
// then built and handed to the card's fields.
void BuildShowcaseCard(Node& root) {
    ui::BoxOf(root);
    root.Add<ui::Group>();
    auto& card = root.Add<Card>();
    root.Add<InfoAtStart>();
    ui::Image& panel = kit::Fill(kit::Panel(root), Margins::Symmetric(2, 0));
    panel.shape.shadowColor = kClear;
    AddShowroom(card, panel);

    // The showroom ends kShowcaseDetailsWidth from the right. The details are two margins narrower
    // and docked one margin in, so one margin remains on either side of them.
    Node& details = kit::Dock(kit::Area(panel, "Details"), Align::Right, kShowcaseDetailsWidth - 2 * kit::kMargin,
                              {0, kit::kMargin, 14, 22});
    // The column stops 72 above the bottom: 62 for the buttons and 10 as a gap.
    auto& column = kit::Fill(kit::Column(details, 0, Align::Center), {.bottom = kButtonHeight + 10});
    AddHeading(card, column);
    // Stays empty here. The card receives it together with the template for the attribute bars.
    card.panelAttributes = kit::Column(column, 0).GetNode();
    card.templatePanelAttribute = AttributeBarTemplate();
    AddButtons(card, details);
}

}  // namespace fw::content
