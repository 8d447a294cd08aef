/*
 * Draws the avatars, offer posters, offer badges and news poster in code, and registers a maker
 * for each under the name it is served by. Poster lays the common ground of the wide pictures, and
 * its callers add tiles or steps to the right-hand column. Later shapes cover earlier ones, so the
 * order of drawing matters throughout. Positions aren't pixels: a badge 128 pixels wide has its
 * middle at x = 50, and y grows upwards.
 */
#include "content/hosted/hosted_pictures.h"

#include "content/kit/pictures.h"
#include "content/kit/sketch.h"
#include "content/kit/theme.h"
#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/render/pictures.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr int kBadgePixels = 128;
constexpr int kPosterWidth = 880;
constexpr int kPosterHeight = 495;
/// Where a poster's emblem stands, and the middle of the column beside it.
constexpr Vec2 kEmblem{22, 31};
constexpr float kColumn = 68;

constexpr Color kAvatarColors[] = {kSky, kGold, kGreen, Color::Hex(0xFF8FC1), kPurple, kOrange, Color::Hex(0x4FE0D2)};
constexpr Vec2 kHead{50, 52};

void Dome(Sketch& portrait, float radius, float brimHeight, Color color) {
    // The function is negative inside the shape. Taking the larger of the two distances keeps the
    // part of the disc that lies above the brim: with a brimHeight of 8, that is from y = 60 up.
    portrait.Shape(kHead, radius, color, [=](Vec2 at) { return std::max(Length(at) - radius, brimHeight - at.y); });
}

void Helmet(Sketch& portrait, Color color) {
    Dome(portrait, 29, 5, color);
    for (const float x : {38.0f, 50.0f, 62.0f})
        portrait.Line({x, 65}, {Lerp(x, 50, 0.2f), 73}, 3.5f, color.Shaded(0.7f));
}

void Cap(Sketch& portrait, Color color) {
    Dome(portrait, 26, 8, color);
    portrait.Line({18, 61}, {70, 61}, 6, color);
}

void BobbleHat(Sketch& portrait, Color color) {
    Dome(portrait, 26, 8, color);
    portrait.Line({28, 61}, {72, 61}, 9, kWhite).Disc({50, 82}, 7, kWhite);
}

void Headband(Sketch& portrait, Color color) {
    portrait.Line({30, 63}, {70, 63}, 8, color).Line({72, 63}, {86, 69}, 5, color).Line({72, 62}, {85, 55}, 5, color);
}

constexpr void (*kHats[])(Sketch&, Color) = {Helmet, Cap, BobbleHat, Headband};
/// The counts share no factor, so every hat meets every colour.
constexpr size_t kAvatarCount = std::size(kAvatarColors) * std::size(kHats);

// Index 9 gives background 9 % 7 = 2, hat 9 % 4 = 1, the cap, and hat colour 12 % 7 = 5. The shift
// of 3 isn't a multiple of 7, so a hat never has its background's colour slot.
SpritePtr Avatar(size_t index) {
    const auto color = [&](size_t shift) { return kAvatarColors[(index + shift) % std::size(kAvatarColors)]; };
    Sketch portrait(kBadgePixels, kBadgePixels, color(0));
    for (const float x : {20.0f, 50.0f, 80.0f}) portrait.Line({50, 24}, {x, -6}, 12, kNavy);
    portrait.Disc(kHead, 24, kNavy).Disc({42, 49}, 3.6f, kWhite).Disc({58, 49}, 3.6f, kWhite);
    kHats[index % std::size(kHats)](portrait, color(3));
    return portrait.Finish();
}

/// Rays around an emblem on the left, and a heading on the right.
Sketch Poster(Color color, const std::string& icon, const std::string& heading, const std::string& line) {
    // The sine changes sign 18 times round the circle, which leaves nine rays. Multiplying by the
    // length and dividing by the count keeps the value close to a true distance near a ray's edge,
    // so edges are equally sharp near the emblem and far from it.
    constexpr float kRays = 9;
    Sketch poster(kPosterWidth, kPosterHeight, color.Shaded(0.8f));
    poster.Shape(kEmblem, 100, color,
                 [](Vec2 at) { return Length(at) * std::sin(kRays * std::atan2(at.y, at.x)) / kRays; });
    poster.Disc(kEmblem - Vec2{0, 1}, 16, kNavy.WithAlpha(0.35f)).Disc(kEmblem, 16, kWhite).Disc(kEmblem, 14.5f, kNavy);
    poster.Icon(icon, kEmblem, 19, kGold);
    poster.Slab({kColumn, 31.5f}, {54, 37}, 2.5f, kNavy);
    // The chained calls end in a reference to the local sketch; without the move, it would be
    // copied.
    return std::move(
        poster.Text(ToUpper(heading), {kColumn, 44}, 4.5f, kWhite).Text(line, {kColumn, 38.5f}, 2.4f, kMuted));
}

SpritePtr OfferPoster(const DataValue& offer) {
    constexpr float kTilePitch = 20;
    Sketch poster = Poster(offer.Get<Color>("color"), offer.Get<std::string>("icon"), offer.Get<std::string>("name"),
                           offer.Get<std::string>("description"));
    const auto contents = offer["contents"].Members();
    // Centres the row of tiles on the column: two stand at x = 58 and 78, three at 48, 68 and 88.
    float x = kColumn - kTilePitch * float(contents.size() - 1) / 2;
    for (const auto& [currency, amount] : contents) {
        poster.Slab({x, 25}, {17, 18}, 1.6f, kNavyLight).Stamp(*CurrencyPicture(currency)->texture, {x, 27.5f}, 10);
        poster.Text(FormatGrouped(amount.As<int>()), {x, 19.5f}, 4.2f, CurrencyColor(currency));
        x += kTilePitch;
    }
    return poster.Finish();
}

SpritePtr OfferBadge(const DataValue& offer) {
    const Color color = offer.Get<Color>("color");
    Sketch badge(kBadgePixels, kBadgePixels);
    // The dark disc sits 5 lower than the white one, and the rim that stays visible makes the
    // badge look raised.
    badge.Disc({50, 47}, 46, color.Shaded(0.6f)).Disc({50, 52}, 46, kWhite).Disc({50, 52}, 41, color);
    return badge.Icon(offer.Get<std::string>("icon"), {50, 53}, 54, kGold).Finish();
}

SpritePtr WeeklyCupsPoster() {
    Sketch poster = Poster(kOrange, "trophy", "Weekly cups", "Every pot you win lifts you up the board.");
    const struct {
        const char* place;
        float x, height;
        Color color;
    } steps[] = {{"2", kColumn - 12, 11, kMuted}, {"1", kColumn, 16, kGold}, {"3", kColumn + 12, 8, kOrange}};
    // The steps share a foot at y = 17, and a number stands 4 below its step's top: the step of
    // height 16 ends at 33 and has its number at 29.
    for (const auto& [place, x, height, color] : steps)
        poster.Slab({x, 17 + height / 2}, {11, height}, 1, color).Text(place, {x, 13 + height}, 5.5f, kNavy);
    return poster.Finish();
}

}  // namespace

void RegisterHostedPictures() {
    for (size_t index = 0; index < kAvatarCount; ++index)
        Pictures().Register("avatars/" + std::to_string(index), [index] { return Avatar(index); });
    for (const DataValue& offer : DataValue::Load("server/offers.json")["offers"].Elements()) {
        const std::string name = "offers/" + offer.Get<std::string>("id");
        // The maker owns a copy of the offer, as the loop's reference is gone when the picture is
        // drawn.
        Pictures().Register(name, [offer] { return OfferPoster(offer); });
        Pictures().Register(name + "_button", [offer] { return OfferBadge(offer); });
    }
    Pictures().Register("newsfeed/weekly_cups", WeeklyCupsPoster);
}

}  // namespace fw::content
