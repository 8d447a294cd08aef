/*
 * Draws the kit's pictures in code and gives them out by key. RegisterPictures ties each key to a
 * drawing function, and the small accessors only look a key up, so registration has to come first.
 * Badges and figures are composed with Sketch from shapes laid over one another in call order,
 * while the white lights are computed pixel by pixel from an alpha function.
 */
#include "content/kit/pictures.h"

#include "content/kit/sketch.h"
#include "content/kit/theme.h"
#include "engine/render/pictures.h"

namespace fw::kit {
namespace {

constexpr int kPixels = 192;
// Sketch positions run from 0 to 100 with y upwards, whatever the number of pixels.
constexpr Vec2 kMiddle{50};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

SpritePtr Token(Color face, Color edge, std::string_view icon, Color iconColor) {
    Sketch token(kPixels, kPixels);
    // The darker disc sits 6 lower than the face and shows below it as the coin's thickness.
    // Together they reach from 47 - 45 = 2 to 53 + 45 = 98, just inside the picture. The icon gets
    // its own shadow, 3 lower.
    token.Disc({50, 47}, 45, edge.Shaded(0.8f)).Disc({50, 53}, 45, face).Disc({50, 53}, 35, Lerp(face, edge, 0.6f));
    return token.Icon(icon, {50, 50}, 56, edge.Shaded(0.8f)).Icon(icon, {50, 53}, 56, iconColor).Finish();
}

SpritePtr Banknotes() {
    constexpr Vec2 kNote{86, 52};
    constexpr float kTilt = 12;
    const Color ink = kGreen.Shaded(0.62f);
    Sketch notes(kPixels, kPixels);
    notes.Slab({51, 43}, kNote, 8, ink, kTilt).Slab({49, 54}, kNote, 8, kGreen, kTilt);
    notes.Slab({49, 54}, kNote - 13.0f, 4, kGreen.Shaded(0.8f), kTilt).Disc({49, 54}, 17, Color::Hex(0xD2F7DE));
    return notes.Icon("flash", {49, 54}, 28, ink).Finish();
}

SpritePtr StickPortrait() {
    Sketch portrait(kPixels, kPixels, Color::Hex(0x6FC3F7));
    // The body and arms end below 0, so the picture's border cuts them off like a portrait.
    portrait.Line({50, 40}, {50, -10}, 13, kNavy)
        .Line({50, 24}, {22, -4}, 11, kNavy)
        .Line({50, 24}, {78, -4}, 11, kNavy);
    portrait.Disc({50, 55}, 24, kNavy).Disc({43, 52}, 3.6f, kWhite).Disc({58, 52}, 3.6f, kWhite);
    // The cap is a signed distance, negative inside: a circle of radius 26 centred 4 below the
    // shape's middle, cut off below that middle. This leaves a dome 22 high that ends at y = 83.
    portrait.Shape({50, 61}, 27, kOrange, [](Vec2 at) { return std::max(Length(at + Vec2{0, 4}) - 26, -at.y); });
    return portrait.Line({30, 63}, {82, 63}, 6, kOrange).Finish();
}

SpritePtr SpokedWheel() {
    Sketch wheel(kPixels, kPixels);
    for (int spoke = 0; spoke < 10; ++spoke)
        wheel.Line(kMiddle, kMiddle + Heading(36.0f * spoke) * 38.0f, 1.8f, kMuted);
    wheel.Ring(kMiddle, 43, 9, kWhite).Disc(kMiddle, 8, kOrange);
    // The mark near the rim breaks the symmetry. Without it the wheel would look the same after
    // every 36 degrees, and its turning would be hard to see.
    return wheel.Line(kMiddle + Vec2{-7, 27}, kMiddle + Vec2{7, 27}, 8, kOrange).Finish();
}

SpritePtr PointingHand() {
    Sketch hand(kPixels, kPixels);
    // Twelve navy copies, each moved 3.5 outwards, leave an outline of about that width around the
    // white hand drawn last.
    for (int step = 0; step < 12; ++step)
        hand.Icon("cursor-pointer", kMiddle + Heading(30.0f * step) * 3.5f, 90, kNavy);
    return hand.Icon("cursor-pointer", kMiddle, 90, kWhite).Finish();
}

/// A white picture whose alpha is a function of the offset from its middle, which is 1 at the edge.
SpritePtr Light(int pixels, float (*alpha)(Vec2)) {
    auto texture = std::make_shared<Texture>(pixels, pixels);
    // Adding 0.5 samples pixel centres, which keeps the picture symmetrical: with 64 pixels the
    // offsets run from -0.984 to 0.984.
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            texture->SetPixel(x, y, kWhite.WithAlpha(alpha((Vec2(x, y) + 0.5f) * (2.0f / pixels) - 1.0f)));
    return Sprite::FromTexture(texture);
}

float Glow(Vec2 at) {
    // Full in the middle, half at 0.5 and nothing from 1 on, so the corners of the square stay
    // empty.
    return SmoothStep(1, 0, Length(at));
}
float Spark(Vec2 at) {
    // The square roots pull the shape in between the axes: {0.25, 0} is fully opaque, while {0.25,
    // 0.25} is already empty.
    return Clamp01(4 * (1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))));
}
float Rays(Vec2 at) {
    // The sine makes twelve rays. Its swing grows with the distance, so a ray's soft edge keeps
    // one width from the middle outwards, about 1/96 of the half picture, or 1.3 pixels at 256.
    return Glow(at) * Clamp01(0.5f + 8 * Length(at) * std::sin(12 * std::atan2(at.y, at.x)));
}

}  // namespace

SpritePtr CurrencyPicture(std::string_view code) {
    return Pictures().Get("currencies/" + std::string(code));
}

// Any other code, SF and SP included, answers white, which changes nothing when used as a tint.
Color CurrencyColor(std::string_view code) {
    if (code == "CN") return kGold;
    if (code == "CA") return kGreen;
    return code == "XP" ? kSky : kWhite;
}

SpritePtr DefaultAvatar() {
    return Pictures().Get("kit/avatar");
}
SpritePtr SpinnerPicture() {
    return Pictures().Get("kit/spinner");
}
SpritePtr FingerPicture() {
    return Pictures().Get("kit/finger");
}
SpritePtr GlowPicture() {
    return Pictures().Get("kit/glow");
}
SpritePtr SparkPicture() {
    return Pictures().Get("kit/spark");
}
SpritePtr RaysPicture() {
    return Pictures().Get("kit/rays");
}

void RegisterPictures() {
    PictureLibrary& pictures = Pictures();
    // The accessors above repeat these keys as literals, so a key has to change in both places.
    pictures.Register("currencies/CN", [] { return Token(kGold, Color::Hex(0xF09A12), "star", Color::Hex(0xFFF3B8)); });
    pictures.Register("currencies/CA", Banknotes);
    pictures.Register("currencies/SF", [] { return Token(kOrange, kRed, "autorenew", kWhite); });
    pictures.Register("currencies/SP", [] { return Token(kPurple, Color::Hex(0x6A35D9), "autorenew", kWhite); });
    pictures.Register("currencies/XP", [] { return Token(kSky, kBlue, "chevron-double-up", kWhite); });
    pictures.Register("kit/avatar", StickPortrait);
    pictures.Register("kit/spinner", SpokedWheel);
    pictures.Register("kit/finger", PointingHand);
    pictures.Register("kit/glow", [] { return Light(64, Glow); });
    pictures.Register("kit/spark", [] { return Light(64, Spark); });
    pictures.Register("kit/rays", [] { return Light(256, Rays); });
}

}  // namespace fw::kit
