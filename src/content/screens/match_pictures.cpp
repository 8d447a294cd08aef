/*
 * Draws the match screens' pictures in code, so that they need no image files.
 * RegisterMatchPictures files each drawing function under a name, and the public getters ask for
 * the picture by the same name, so registration has to come first.
 */
#include "content/screens/match_pictures.h"

#include "content/kit/pictures.h"
#include "content/kit/sketch.h"
#include "content/kit/theme.h"
#include "engine/render/pictures.h"

namespace fw::content {
namespace {

using kit::Sketch;

// One row for each portrait. Registration and StrangerPictures both take their count from this
// table, so a new row needs no other change.
constexpr struct {
    Color background, helmet;
} kStrangers[] = {
    {Color::Hex(0xFFB3A7), kit::kBlue},   {Color::Hex(0xFFE08A), kit::kRed},    {Color::Hex(0xA8E6B5), kit::kPurple},
    {Color::Hex(0xC9B5FF), kit::kGold},   {Color::Hex(0x9FE3E8), kit::kOrange}, {Color::Hex(0xFFC2E0), kit::kGreen},
    {Color::Hex(0xD5DEEF), kit::kOrange}, {Color::Hex(0xFFCB94), kit::kSky},
};

std::string StrangerName(size_t index) {
    return "match/stranger" + std::to_string(index);
}

SpritePtr Stranger(size_t index) {
    const auto [background, helmet] = kStrangers[index];
    // The head shifts with the index, to 46, 50 or 54, so that neighbours differ: index 4 gives 4
    // % 3 = 1 and so 50.
    const Vec2 head{46 + 4 * float(index % 3), 55};
    Sketch portrait(128, 128, background);
    portrait.Line(head, {50, -10}, 13, kit::kNavy).Line({50, 24}, {22, -4}, 11, kit::kNavy);
    portrait.Line({50, 24}, {78, -4}, 11, kit::kNavy).Disc(head, 24, kit::kNavy);
    // The helmet is where this distance is negative: within 27 of the head's centre and more than
    // 7 above it. At (0, 20) it is max(-7, -13) = -7, inside; at (0, 0) it is max(-27, 7) = 7,
    // outside, so the face stays free.
    portrait.Shape(head, 30, helmet, [](Vec2 at) { return std::max(Length(at) - 27, 7 - at.y); });
    return portrait.Text("?", head - Vec2{0, 8}, 26, kWhite).Finish();
}

SpritePtr UnknownCourse() {
    Sketch view(320, 220, Color::Hex(0x8FD3FF));
    view.Disc({80, 54}, 7, Color::Hex(0xFFF3B8)).Line({14, 55}, {30, 55}, 6, kWhite).Disc({22, 58}, 4.5f, kWhite);
    view.Disc({18, -8}, 48, Color::Hex(0x7CC98A)).Disc({84, -20}, 56, Color::Hex(0x63BA6E));
    // The trail shares the hill's centre and so follows its curve: its top is at -70 + 83 = 13,
    // below the crest at -70 + 94 = 24.
    view.Disc({46, -70}, 94, Color::Hex(0x8ED65C)).Ring({46, -70}, 83, 8, Color::Hex(0xE3B778));
    return view.Icon("bike", {46, 23}, 24, kit::kNavy).Finish();
}

SpritePtr Pot() {
    const Color iron = Color::Hex(0x34497F);
    const SpritePtr coin = kit::CurrencyPicture("CN");
    Sketch pot(256, 256);
    // The coins come first, so that the body and the rim cover their lower parts and they seem to
    // lie in the pot.
    for (const Vec2& at : {Vec2{50, 82}, {36, 76}, {64, 77}, {26, 68}, {74, 68}, {43, 69}, {58, 69}})
        pot.Stamp(*coin->texture, at, 23);
    pot.Line({30, 14}, {26, 6}, 9, kit::kNavy).Line({70, 14}, {74, 6}, 9, kit::kNavy);
    // The smaller iron slab leaves a navy outline, 3 wide at the sides and 5 at the bottom.
    pot.Slab({50, 35}, {86, 56}, 27, kit::kNavy).Slab({50, 37}, {80, 50}, 24, iron);
    return pot.Slab({50, 60}, {86, 13}, 6.5f, kit::kNavy).Slab({50, 61}, {82, 9}, 4.5f, Color::Hex(0x5871B0)).Finish();
}

}  // namespace

SpritePtr UnknownCoursePicture() {
    return Pictures().Get("match/course");
}

std::vector<SpritePtr> StrangerPictures() {
    std::vector<SpritePtr> pictures;
    for (size_t i = 0; i < std::size(kStrangers); ++i) pictures.push_back(Pictures().Get(StrangerName(i)));
    return pictures;
}

SpritePtr PotPicture() {
    return Pictures().Get("match/pot");
}

void RegisterMatchPictures() {
    Pictures().Register("match/course", UnknownCourse);
    Pictures().Register("match/pot", Pot);
    // The index is captured by value, because the function may be called after the loop variable
    // is gone.
    for (size_t i = 0; i < std::size(kStrangers); ++i)
        Pictures().Register(StrangerName(i), [i] { return Stranger(i); });
}

}  // namespace fw::content
