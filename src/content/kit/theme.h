#pragma once

#include "engine/core/color.h"
#include "engine/ui/text_layout.h"

namespace fw::kit {

inline constexpr Color kNavy = Color::Hex(0x14213D);       // panels
inline constexpr Color kNavyDeep = Color::Hex(0x0B1428);   // what is sunk into a panel
inline constexpr Color kNavyLight = Color::Hex(0x24386A);  // what lies on one
inline constexpr Color kOrange = Color::Hex(0xFF8A1F);     // the one main action of a screen
inline constexpr Color kBlue = Color::Hex(0x3574E0);       // every other action
inline constexpr Color kGold = Color::Hex(0xFFD23F);       // coins
inline constexpr Color kGreen = Color::Hex(0x4CD37B);      // cash, and good news
inline constexpr Color kRed = Color::Hex(0xF0484E);
inline constexpr Color kPurple = Color::Hex(0x9B6BFF);  // spins and premium things
inline constexpr Color kSky = Color::Hex(0x5CC8FF);     // experience
inline constexpr Color kMuted = Color::Hex(0xA3B4D9);   // text of lesser rank

inline constexpr float kTouchSize = 56;  // the least width and height of anything that is tapped
inline constexpr float kMargin = 24;     // from the screen's edge, and inside a panel
inline constexpr float kGap = 12;        // between neighbours
inline constexpr float kPanelRadius = 20;
inline constexpr float kCardRadius = 14;
inline constexpr float kHeaderHeight = 76;
inline constexpr float kFocusReach = 8;  // how far the focus mark reaches beyond its control

/// How a label is set. Every style shrinks a text that does not fit its box, and then cuts it.
struct TextLook {
    ui::TextStyle style;
    Color color = kWhite;
    bool overPicture = false;  // gets a dark outline, to be read over anything

    template <class Change>
    constexpr TextLook With(Change change) const {
        TextLook copy = *this;
        change(copy);
        return copy;
    }
    constexpr TextLook Sized(float size) const {
        return With([=](TextLook& look) {
            look.style.size = size;
            look.style.minSize = size * 0.6f;
        });
    }
    constexpr TextLook Aligned(ui::Align alignment) const {
        return With([=](TextLook& look) { look.style.alignment = alignment; });
    }
    constexpr TextLook Left() const { return Aligned(ui::Align::Left); }
    constexpr TextLook Right() const { return Aligned(ui::Align::Right); }
    constexpr TextLook Colored(Color tint) const {
        return With([=](TextLook& look) { look.color = tint; });
    }
    constexpr TextLook Wrapped() const {
        return With([](TextLook& look) { look.style.wrap = true; });
    }
    /// Reads colour tags. Never for a player's name.
    constexpr TextLook WithMarkup() const {
        return With([](TextLook& look) { look.style.markup = true; });
    }
    constexpr TextLook OverPicture() const {
        return With([](TextLook& look) { look.overPicture = true; });
    }
};

inline constexpr TextLook kHeading =
    TextLook{{.font = ui::Font::Heading, .ellipsis = true, .lineHeight = 1.15f, .letterSpacing = 0.02f}}.Sized(26);
inline constexpr TextLook kDisplay = kHeading.Sized(64);
inline constexpr TextLook kTitle = kHeading.Sized(36);
inline constexpr TextLook kCaption = kHeading.Sized(17).Colored(kMuted);
inline constexpr TextLook kBody = TextLook{{.font = ui::Font::Body, .ellipsis = true, .lineHeight = 1.3f}}.Sized(22);
inline constexpr TextLook kParagraph = kBody.Wrapped();
inline constexpr TextLook kStrong = TextLook{{.font = ui::Font::BodyBold, .ellipsis = true}}.Sized(22);
inline constexpr TextLook kSmall = kBody.Sized(17).Colored(kMuted);

}  // namespace fw::kit
