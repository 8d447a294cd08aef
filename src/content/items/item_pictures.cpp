/*
 * Supplies the pictures of items, currency stacks, leagues and country flags. Most are drawn from
 * flat shapes on a Sketch, with later shapes covering earlier ones; flags come from image files.
 * RegisterItemPictures ties names to makers and takes the league colours, rewards and flag codes
 * from the tables, so it needs them already read, with ranks and flags set.
 */
#include "content/items/item_pictures.h"

#include "content/items/game_tables.h"
#include "content/kit/sketch.h"
#include "content/kit/theme.h"
#include "engine/core/text.h"
#include "engine/render/pictures.h"

namespace fw::content {
namespace {

using kit::Sketch;

constexpr int kPixels = 192;
constexpr Color kCoinEdge = Color::Hex(0xE08A10);
constexpr Color kCoinShine = Color::Hex(0xFFF3B8);

/// An icon on a round, raised plate.
struct Emblem {
    std::string_view id;
    std::string_view icon;
    Color color;
};

// An id here becomes the picture's name after "items/", so it has to match what the picture is
// asked for by.
constexpr Emblem kEmblems[] = {
    {"cameras", "video", Color::Hex(0x1493A8)},
    {"premium_spin", "autorenew", kit::kPurple},
    {"gift_like", "thumb-up", kit::kBlue},
    {"gift_follow", "bell", kit::kBlue},
    {"gift_rate", "star", kit::kOrange},
    {"gift_link", "account-plus", kit::kBlue},
    {"reward", "trophy", kit::kOrange},
    {"played_tutorial", "school", kit::kBlue},
    {"opened_training", "timer", kit::kBlue},
    {"warmed_up", "fire", kit::kRed},
    {"mode_training", "timer", kit::kBlue},
    {"mode_tutorial", "school", kit::kPurple},
    {"mode_race_battle", "flag-checkered", kit::kOrange},
};

/// An icon in a speech bubble.
constexpr Emblem kChatBubbles[] = {
    {"chat_friendly", "emoticon-happy", kit::kBlue},
    {"chat_cheeky", "emoticon-tongue", kit::kOrange},
    {"chat_champion", "crown", kit::kPurple},
};

SpritePtr Plate(const Emblem& emblem) {
    Sketch plate(kPixels, kPixels);
    plate.Disc({50, 47}, 45, kit::kMuted).Disc({50, 52}, 45, kWhite).Disc({50, 52}, 39, emblem.color);
    // A darker copy 2.5 lower serves as the icon's shadow, so it is drawn before the white one.
    plate.Icon(emblem.icon, {50, 49.5f}, 52, emblem.color.Shaded(0.7f));
    return plate.Icon(emblem.icon, {50, 52}, 52, kWhite).Finish();
}

SpritePtr Bubble(const Emblem& emblem) {
    Sketch bubble(kPixels, kPixels);
    // The same outline twice: a grey one, then a white one 5 higher that leaves the grey as a
    // lower edge. The small square, turned by 45 degrees, makes the bubble's tail.
    for (const auto& [lift, color] : {std::pair{0.0f, kit::kMuted}, {5.0f, kWhite}})
        bubble.Slab({50, 53 + lift}, {88, 64}, 20, color).Slab({33, 22 + lift}, {22, 22}, 3, color, 45);
    return bubble.Icon(emblem.icon, {50, 58}, 54, emblem.color).Finish();
}

SpritePtr Present() {
    Sketch box(kPixels, kPixels);
    // The bow comes first, so that the lid hides the lower ends of its loops.
    box.Ring({37, 80}, 10, 7, kit::kGold).Ring({63, 80}, 10, 7, kit::kGold);
    box.Slab({50, 33}, {68, 54}, 5, kit::kRed.Shaded(0.85f)).Slab({50, 52}, {68, 8}, 0, kit::kRed.Shaded(0.65f));
    box.Slab({50, 63}, {80, 20}, 5, Color::Hex(0xFF6B6B));
    // The ribbon spans y = 6 to 73, from the box's foot to the lid's top. The darker strip across
    // it, at 49 to 53, carries on the lid's shadow, which the ribbon has just covered.
    return box.Slab({50, 39.5f}, {15, 67}, 0, kit::kGold).Slab({50, 51}, {15, 4}, 0, kCoinEdge).Finish();
}

void AddCoinStack(Sketch& sketch, Vec2 foot, int coins) {
    constexpr float kThickness = 8;
    for (int coin = 0; coin < coins; ++coin) {
        // Coins lean left and right by turns. `foot` is the middle of the lowest coin, not its
        // underside.
        const Vec2 center = foot + Vec2{coin % 2 * 2 - 1, kThickness * float(coin)};
        // One unit taller than the step between coins, so that neighbours overlap without a gap.
        sketch.Slab(center, {30, kThickness + 1}, 3.5f, kCoinEdge).Slab(center + Vec2{0, 1}, {27, 5}, 2.5f, kit::kGold);
    }
}

/// `size` is 1 to 5.
Sketch CoinPile(int size) {
    Sketch pile(kPixels, kPixels);
    // Bigger piles start lower to make room for their height: size 1 stands at 24, size 5 at 12.
    const float ground = 27 - 3 * float(size);
    // The back stack goes first, so the others can cover it. Size 3 has stacks of 5, 4 and 5 coins
    // at the back, right and left; size 1 has a single stack of 3.
    if (size >= 3) AddCoinStack(pile, {50, ground + 6}, 2 * size - 1);
    if (size >= 2) AddCoinStack(pile, {size >= 3 ? 78 : 70, ground}, size + 1);
    AddCoinStack(pile, {size >= 3 ? 22 : 36, ground}, size + 2);

    const Vec2 coin{size == 1 ? 62 : 51, ground + 13};
    pile.Disc(coin, 20, kCoinEdge.Shaded(0.85f)).Disc(coin, 18, kit::kGold).Disc(coin, 13.5f, Color::Hex(0xF7B024));
    pile.Icon("star", coin, 23, kCoinShine);
    return pile;
}

SpritePtr VideoCoins() {
    constexpr Vec2 kBadge{75, 72};
    return CoinPile(2).Disc(kBadge, 21, kWhite).Disc(kBadge, 17, kit::kRed).Icon("play", kBadge, 30, kWhite).Finish();
}

/// `size` is 1 to 4.
SpritePtr CashFan(int size) {
    constexpr Vec2 kNote{70, 40};
    const Color ink = kit::kGreen.Shaded(0.55f);
    Sketch fan(kPixels, kPixels);
    // Draws size + 1 notes from the back to the front. For size 4, `place` goes from 2 to -2, so
    // centres drop from y = 66 to 34 and tilts turn from 22 to -14 degrees. The last note lies on
    // top and is the one that bears the emblem.
    for (int below = size; below >= 0; --below) {
        const float place = float(below) - float(size) / 2;
        const Vec2 center{50, 50 + 8 * place};
        const float tilt = 9 * place + 4;
        fan.Slab(center, kNote + 3.0f, 6, ink, tilt).Slab(center, kNote, 5, kit::kGreen, tilt);
        fan.Slab(center, kNote - 10.0f, 3, kit::kGreen.Shaded(0.8f), tilt);
        if (below == 0) fan.Disc(center, 13, Color::Hex(0xD2F7DE)).Icon("flash", center, 22, ink);
    }
    return fan.Finish();
}

/// The rank's number goes in the middle, so that stays plain.
SpritePtr LeagueBadge(Color color) {
    const auto hexagon = [](float inradius) {
        return [inradius](Vec2 at) {
            // Folding by symmetry leaves one quarter, where two edges are enough: the upright one
            // and the one whose normal points 60 degrees up. The result is negative inside.
            // Corners lie at inradius / 0.866, so 42.5 reaches 49.1, just within the 50 given to
            // Shape.
            const Vec2 folded = glm::abs(at);
            return std::max(folded.x, glm::dot(folded, Vec2{0.5f, 0.866f})) - inradius;
        };
    };
    Sketch badge(128, 128);
    badge.Shape({50, 50}, 50, kWhite, hexagon(42.5f)).Shape({50, 50}, 46, Lerp(color, kWhite, 0.15f), hexagon(38.5f));
    return badge.Shape({50, 50}, 40, color.Shaded(0.72f), hexagon(32)).Finish();
}

SpritePtr LoadFlag(const std::string& code) {
    const std::filesystem::path folder = "/usr/share/iso-flags-png-320x240";
    constexpr Vec2 kMargin{12, 12};  // empty pixels round the flag, at half its size

    const TexturePtr texture = Texture::Load(folder / (code + ".png"));
    // A country without an image file gets a null sprite.
    if (!texture) return nullptr;
    texture->Resize(texture->Width() / 2, texture->Height() / 2);
    texture->filter = Texture::Filter::Mipmapped;
    SpritePtr flag = Sprite::FromTexture(texture);
    // Set after the resize, since the margin counts halved pixels: an image of 320 by 240 shrinks
    // to 160 by 120, of which 136 by 96 remain in view.
    flag->rect = Rect::FromCorners(kMargin, texture->Size() - kMargin);
    return flag;
}

}  // namespace

std::string LeaguePictureName(const League& league) {
    return "leagues/" + ToLower(league.name);
}

void RegisterItemPictures(const GameTables& tables) {
    PictureLibrary& pictures = Pictures();
    const auto add = [&](std::string_view id, PictureLibrary::Maker maker) {
        pictures.Register("items/" + std::string(id), std::move(maker));
    };
    // Capturing by reference is fine here, because the emblems are constants that last as long as
    // the program.
    for (const Emblem& emblem : kEmblems) add(emblem.id, [&emblem] { return Plate(emblem); });
    for (const Emblem& emblem : kChatBubbles) add(emblem.id, [&emblem] { return Bubble(emblem); });
    for (int size = 1; size <= 5; ++size)
        add("coins_" + std::to_string(size), [size] { return CoinPile(size).Finish(); });
    for (int size = 1; size <= 4; ++size) add("cash_" + std::to_string(size), [size] { return CashFan(size); });
    add("gift", Present);
    add("coins_video", VideoCoins);
    for (const GameEngineItemDefinition* reward : tables.rewards)
        if (reward->itemType == ItemType::VideoWatch)
            add(reward->itemID, [] { return Pictures().Get("items/coins_video"); });

    // Stacks borrow an item's picture, looked up when the maker runs.
    pictures.Register("stacks/CN", [] { return Pictures().Get("items/coins_3"); });
    pictures.Register("stacks/CA", [] { return Pictures().Get("items/cash_2"); });
    // Colours and leagues go by the same index, so there must be a league for each colour.
    for (size_t league = 0; league < tables.leagueColors.size(); ++league)
        pictures.Register(LeaguePictureName(tables.ranks->leagues[league]),
                          [color = tables.leagueColors[league]] { return LeagueBadge(color); });
    // Codes, like the league colours above, are copied into their makers, which then don't depend
    // on the tables.
    for (const std::string& code : tables.flags->countryFlags)
        pictures.Register(CountryFlags::PictureName(code), [code] { return LoadFlag(code); });
}

}  // namespace fw::content
