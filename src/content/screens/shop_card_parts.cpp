#include "content/screens/shop_card_parts.h"

#include "game/account/currency_label_representation.h"

namespace fw::content {

using kit::Align;
using kit::Margins;

GameEngineShopItemPurchasableButton& ButtonFace(kit::NodeRef parent, std::string name, Color color, float textSize,
                                                std::string caption, std::string_view icon) {
    ui::Image& face = kit::Hidden(kit::Card(parent, std::move(name), color));
    // Otherwise the face would catch the pointer before the card's own button beneath it.
    face.takesHits = false;
    face.shape.outlineWidth = 1.5f;
    face.shape.outlineColor = kWhite.WithAlpha(0.22f);
    kit::AsRow(face, 8, Align::Center, Margins::Symmetric(10, 0));
    face.GetNode().Add<ui::Group>();
    if (!icon.empty()) kit::Icon(face, icon, textSize * 1.2f);

    auto& button = face.GetNode().Add<GameEngineShopItemPurchasableButton>();
    // Digits of equal width keep the caption from shifting when its numbers change.
    const auto steady = [](kit::TextLook& look) { look.style.evenDigits = true; };
    button.labelHint = kit::Label(face, kit::kHeading.Sized(textSize).With(steady), std::move(caption));
    button.labelHint->effects.shadowColor = kBlack.WithAlpha(0.28f);
    return button;
}

// The amount starts with the "CN" picture. The component receives both the text and the icon, so
// it can change either of them.
GameEnginePlayerAccountCurrencyLabelRepresentation& CurrencyLabel(kit::NodeRef parent, float textSize) {
    const kit::AmountParts amount = kit::Amount(parent, "CN", textSize);
    amount.label.color = kWhite;
    amount.label.effects.shadowColor = kBlack.WithAlpha(0.28f);
    auto& label = amount.node.Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    label.labelValue = amount.label;
    label.imageCurrency = amount.icon;
    return label;
}

void AddPriceFaces(ShopItemPurchasable& card, kit::NodeRef slot, float textSize) {
    card.buttonPurchase = ButtonFace(slot, "Price", kit::kOrange, textSize);
    card.buttonPurchase->price = CurrencyLabel(card.buttonPurchase, textSize * 1.15f);
    // The price joins the card's list of faces. The locked panel is no such button, so it stays
    // out of the list and has a field of its own.
    card.buttons.emplace_back(card.buttonPurchase);

    ui::Image& locked = kit::Hidden(kit::Well(slot, "Locked"));
    kit::AsRow(locked, 8);
    kit::Icon(locked, "lock", textSize * 1.2f, kit::kMuted);
    card.labelLockedText = kit::Label(locked, kit::kHeading.Sized(textSize));
    card.panelLocked = locked.GetNode();
}

Node& AddSalesBadges(GameEngineShopItem& card, kit::NodeRef parent) {
    Node& row = kit::Row(parent, 6, Align::Left).GetNode();
    // Both badges start without text. The pill is stored apart from its label, so that a badge can
    // be hidden as a whole.
    const kit::BadgeParts first = kit::Badge(row, "", kit::kRed), second = kit::Badge(row, "", kit::kGold);
    card.panelSalesText = first.pill.GetNode();
    card.labelSalesText = first.label;
    card.panelSalesText2 = second.pill.GetNode();
    card.labelSalesText2 = second.label;
    return row;
}

}  // namespace fw::content
