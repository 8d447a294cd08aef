#pragma once

// What is only looked at.

#include "content/kit/placement.h"
#include "content/kit/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw::kit {

/// A flat, rounded patch of colour. Pointers pass through it.
ui::Image& Patch(NodeRef parent, std::string name, Color color, ui::Corners radius = 0);
/// The navy sheet that a screen's content lies on.
ui::Image& Panel(NodeRef parent, std::string name = "Panel");
/// A raised tile on a panel or on the backdrop.
ui::Image& Card(NodeRef parent, std::string name = "Card", Color color = kNavyLight);
/// The same look on a node that exists, such as a template's top node.
ui::Image& AsCard(NodeRef node, Color color = kNavyLight);
/// A sunken field inside a panel or a card.
ui::Image& Well(NodeRef parent, std::string name = "Well");
/// A hairline across a column.
ui::Image& Divider(NodeRef parent);

ui::Label& Label(NodeRef parent, const TextLook& look, std::string text = {});
/// One of the Material Design Icons, by name: "bike", "lock".
ui::Label& Icon(NodeRef parent, std::string_view name, float size, Color color = kWhite);

/// A picture that fits inside its box. It draws nothing until it has a sprite.
ui::Image& Picture(NodeRef parent, std::string name, SpritePtr sprite = {});
/// One that covers its box and is cut to its rounded corners.
ui::Image& Photo(NodeRef parent, std::string name, SpritePtr sprite = {}, ui::Corners radius = kCardRadius);
/// A player's round picture.
ui::Image& Avatar(NodeRef parent, float size);
ui::Image& Flag(NodeRef parent, float width = 36);

struct BadgeParts {
    ui::Image& pill;
    ui::Label& label;
};

/// A short text on a pill that fits itself around it.
BadgeParts Badge(NodeRef parent, std::string text, Color color = kRed, float height = 26);

struct AmountParts {
    Node& node;
    ui::Image& icon;
    ui::Label& label;
};

/// A currency's picture with a number beside it. `currency` is "CN", "CA", "SF", "SP" or "XP".
AmountParts Amount(NodeRef parent, std::string_view currency, float textSize = 26);

struct BarParts {
    ui::Image& frame;
    ui::Image& fill;  // stretched inside the frame and pivoted at the left: set its width or its right anchor
};

BarParts Bar(NodeRef parent, Color color = kOrange, float height = 16);

/// A key or a gamepad button, as hints show it.
ui::Image& KeyCap(NodeRef parent, std::string text, float height = 32);

}  // namespace fw::kit
