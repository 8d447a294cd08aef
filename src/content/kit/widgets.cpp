/*
 * Builds the passive pieces of the interface: surfaces, labels, pictures and small groups of
 * these. The functions add a node under the parent, or dress a given one, and answer references so
 * that the caller can go on setting what was made; such a reference holds only as long as its
 * node. Patch is the base of Well, Divider, Picture and Photo, and Badge and KeyCap put a Label on
 * a Patch through WrapAround.
 */
#include "content/kit/widgets.h"

#include "content/kit/pictures.h"
#include "engine/ui/font.h"

namespace fw::kit {
namespace {

/// A pill or a cap that is at least as wide as it is high, and widens with its text.
ui::Label& WrapAround(ui::Image& face, const TextLook& look, std::string text, float height) {
    // The padding grows with the height: a pill 26 high keeps 0.32 * 26 = 8.32 free on each side
    // of its text.
    AsRow(face, 0, Align::Center, Margins::Symmetric(height * 0.32f, 0));
    Size(face, Vec2{height});
    // Comes after Size, which asks for a square: the height stays, while the width is left to the
    // content.
    LayoutOf(face).SetPreferredWidth(ui::kNoSize);
    // In a row the row sizes it.
    if (!face.GetNode().Parent()->Get<ui::StackLayout>()) FitContent(face, true, false);
    return Label(face, look, std::move(text));
}

}  // namespace

ui::Image& Patch(NodeRef parent, std::string name, Color color, ui::Corners radius) {
    auto& image = Area(parent, std::move(name)).Add<ui::Image>();
    image.color = color;
    image.shape.radius = radius;
    image.takesHits = false;
    return image;
}

ui::Image& Panel(NodeRef parent, std::string name) {
    // Built without Patch, so takesHits keeps the image's default instead of being turned off.
    // AsCard does the same.
    auto& panel = Area(parent, std::move(name)).Add<ui::Image>();
    panel.color = kNavy;
    panel.shape = {.radius = kPanelRadius,
                   .bottomShade = kWhite.Shaded(0.85f),
                   .outlineWidth = 2,
                   .outlineColor = Color::Hex(0x2F467F),
                   .shadowColor = kBlack.WithAlpha(0.35f),
                   .shadowOffset = {0, -6},
                   .shadowBlur = 18};
    return panel;
}

ui::Image& Card(NodeRef parent, std::string name, Color color) {
    return AsCard(Area(parent, std::move(name)), color);
}

ui::Image& AsCard(NodeRef node, Color color) {
    ui::BoxOf(*node);
    auto& card = node->Add<ui::Image>();
    card.color = color;
    card.shape = {.radius = kCardRadius,
                  .bottomShade = kWhite.Shaded(0.84f),
                  .shadowColor = kBlack.WithAlpha(0.32f),
                  .shadowOffset = {0, -4}};
    return card;
}

ui::Image& Well(NodeRef parent, std::string name) {
    return Patch(parent, std::move(name), kNavyDeep.WithAlpha(0.8f), kCardRadius);
}

ui::Image& Divider(NodeRef parent) {
    return Height(Patch(parent, "Divider", kMuted.WithAlpha(0.2f)), 2);
}

ui::Label& Label(NodeRef parent, const TextLook& look, std::string text) {
    auto& label = Area(parent, "Label").Add<ui::Label>(std::move(text), look.style);
    label.color = look.color;
    // Outline and shadow follow the text size, but the outline is at least 1.5 wide: size 17 would
    // give 1.28 and takes 1.5, size 26 gives 1.95.
    if (look.overPicture)
        label.effects = {.shadowColor = kNavyDeep.WithAlpha(0.6f),
                         .shadowOffset = {0, -look.style.size * 0.08f},
                         .outlineColor = kNavy,
                         .outlineWidth = std::max(1.5f, look.style.size * 0.075f)};
    return label;
}

ui::Label& Icon(NodeRef parent, std::string_view name, float size, Color color) {
    const TextLook look{{.font = ui::Font::Icons, .size = size, .lineHeight = 1}, color};
    return Named(Size(Label(parent, look, ui::Icon(name)), Vec2{size}), "Icon");
}

ui::Image& Picture(NodeRef parent, std::string name, SpritePtr sprite) {
    // White leaves the sprite's own colours untinted.
    ui::Image& picture = Patch(parent, std::move(name), kWhite);
    picture.sprite = std::move(sprite);
    picture.hideWhenEmpty = picture.preserveAspect = true;
    return picture;
}

ui::Image& Photo(NodeRef parent, std::string name, SpritePtr sprite, ui::Corners radius) {
    ui::Image& photo = Patch(parent, std::move(name), kWhite, radius);
    photo.sprite = std::move(sprite);
    photo.hideWhenEmpty = photo.cropToFill = true;
    return photo;
}

ui::Image& Avatar(NodeRef parent, float size) {
    ui::Image& avatar = Size(Photo(parent, "Avatar", DefaultAvatar(), ui::kFullyRound), Vec2{size});
    // A twenty-fourth of the size, kept within 2 and 5: 48 gives 2, 96 gives 4, and from 120 up it
    // stays at 5.
    avatar.shape.outlineWidth = Clamp(size / 24, 2.0f, 5.0f);
    return avatar;
}

ui::Image& Flag(NodeRef parent, float width) {
    return Size(Photo(parent, "Flag", {}, 4), {width, width * 0.75f});
}

BadgeParts Badge(NodeRef parent, std::string text, Color color, float height) {
    ui::Image& pill = Patch(parent, "Badge", color, ui::kFullyRound);
    // Weighs the channels by how bright they look, to pick a text colour that stands out. {1, 0.8,
    // 0.2} gives 0.3 + 0.48 + 0.02 = 0.8 and takes navy; {0.9, 0.3, 0.3} gives 0.48 and takes
    // white.
    const bool isLight = color.r * 0.3f + color.g * 0.6f + color.b * 0.1f > 0.66f;
    const TextLook look = kHeading.Sized(height * 0.6f).Colored(isLight ? kNavy : kWhite);
    return {pill, WrapAround(pill, look, std::move(text), height)};
}

AmountParts Amount(NodeRef parent, std::string_view currency, float textSize) {
    // Gap and icon scale with the text: at size 26 they are 6.5 and 32.5.
    Node& row = Named(Row(parent, textSize * 0.25f), "Amount").GetNode();
    ui::Image& icon = Size(Picture(row, "Currency", CurrencyPicture(currency)), Vec2{textSize * 1.25f});
    return {row, icon, Label(row, kHeading.Sized(textSize).Colored(CurrencyColor(currency)), "0")};
}

BarParts Bar(NodeRef parent, Color color, float height) {
    constexpr float kRim = 2;
    ui::Image& frame = Height(Patch(parent, "Bar", kNavyDeep, ui::kFullyRound), height);
    ui::Image& fill = Patch(frame, "Fill", color, ui::kFullyRound);
    fill.shape.bottomShade = kWhite.Shaded(0.8f);
    // Starts as a full bar. With the pivot on the left edge a change of width moves only the right
    // end. The margin leaves a rim of 2 visible, so a frame 16 high holds a fill 12 high.
    fill.GetBox().SetPivot({0, 0.5f}).Stretch(Margins::All(kRim));
    return {frame, fill};
}

ui::Image& KeyCap(NodeRef parent, std::string text, float height) {
    ui::Image& cap = Patch(parent, "Key", Color::Hex(0xEEF2FA), height * 0.22f);
    // The shadow sits 3 below the cap and reads as the side of a raised key.
    cap.shape.shadowColor = Color::Hex(0x8494B8);
    cap.shape.shadowOffset = {0, -3};
    WrapAround(cap, kHeading.Sized(height * 0.52f).Colored(kNavy), std::move(text), height);
    return cap;
}

}  // namespace fw::kit
