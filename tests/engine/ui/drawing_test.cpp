/*
 * Checks how text is shaped, arranged and colored, and what the canvases draw. The text tests work
 * on the layout alone, one test reads the vertices of the draw list, and another reads pixels from
 * a captured frame. Positions are in the canvas's units, with y growing upwards.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "support/ui_test.h"

namespace fw::ui {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class DrawingTest : public UiTest {
protected:
    // Asks the screen layer for its draw list directly, so vertices can be checked without drawing
    // a frame.
    static DrawList Paint() {
        DrawList list;
        Service<ScreenLayer>().paint(list);
        return list;
    }

    static Image& AddImage(Node& parent, Rect rect, Color color) {
        auto& image = AddAt(parent, "Image", rect).Add<Image>();
        image.color = color;
        return image;
    }
};

TEST_F(DrawingTest, LinesBreakAtNewlinesThenBetweenWordsThenAnywhere) {
    const struct {
        const char* text;
        bool wrap;
        int lines;
    } cases[] = {{"", true, 1},
                 {"a\n\nb", false, 3},
                 {"pedal pedal pedal", false, 1},
                 {"pedal pedal", true, 2},
                 {"pedal             ", true, 1},
                 {"mmmmmmmm", true, 2}};
    // Each text is laid out in a box 80 wide. Spaces at the end of a line start no new one, and a
    // word too long for the box is broken inside.
    for (const auto& [text, wrap, lines] : cases)
        EXPECT_EQ(ShapedText(text, {.size = 20, .wrap = wrap}).Arrange({80, 500}).lineCount, lines) << text;
    EXPECT_GT(ShapedText("a   b", {}).Measure().x, ShapedText("a b", {}).Measure().x);
}

TEST_F(DrawingTest, ALongTextShrinksAndIsCutOnlyAsALastResort) {
    const ShapedText text("Grand Tournament", {.size = 40, .minSize = 20, .ellipsis = true});
    const float width = text.Measure().x;
    EXPECT_EQ(text.Arrange({width, 40}).fontSize, 40);

    const TextLayout shrunk = text.Arrange({width * 0.7f, 40});
    // 70 percent of the width calls for about 0.7 * 40 = 28, which is above the minimum, so
    // nothing is cut.
    EXPECT_NEAR(shrunk.fontSize, 27, 1);
    EXPECT_FALSE(shrunk.isCut);

    const TextLayout cut = text.Arrange({width * 0.3f, 40});
    // Here 12 would be needed, so the size stops at its minimum of 20 and the text is cut to the
    // width.
    EXPECT_EQ(cut.fontSize, 20);
    EXPECT_TRUE(cut.isCut);
    EXPECT_LE(cut.size.x, width * 0.3f);
}

TEST_F(DrawingTest, AClockWithEvenDigitsKeepsItsWidth) {
    const TextStyle style{.font = Font::Heading, .evenDigits = true};
    // Both texts have four digits and a point, but "1" is usually narrower than the others, so
    // equal widths need even digits.
    EXPECT_NEAR(ShapedText("11.17", style).Measure().x, ShapedText("40.08", style).Measure().x, 0.01f);
}

TEST_F(DrawingTest, ColorTagsNestAndCanBeEscapedOrSwitchedOff) {
    const StyledText styled = ParseMarkup("a<color=red>b<color=#00f>c</color>d</color>e");
    EXPECT_EQ(styled.characters, U"abcde");
    // Closing the inner tag returns to red and closing the outer one to no color at all.
    EXPECT_THAT(styled.colors, ElementsAre(std::nullopt, kRed, kBlue, kRed, std::nullopt));
    // A closing tag without an opening, an unknown color and an unfinished tag all stay in the
    // text as they are.
    EXPECT_EQ(ParseMarkup("1 < 2 </color><color=nope><color=").characters, U"1 < 2 </color><color=nope><color=");

    // The name already holds an escape, so escaping must cover that as well for the text to come
    // back unchanged.
    const std::string name = "<color=red>x &lt;";
    EXPECT_EQ(Label(EscapeMarkup(name), {.markup = true}).PlainText(), name);
    EXPECT_EQ(Label(name).PlainText(), name);
}

TEST_F(DrawingTest, IconsAndMissingLettersComeFromTheOtherFonts) {
    const TextLayout layout = ShapedText("AЖ李" + Icon("bike"), {.font = Font::Heading}).Arrange({300, 50});
    std::vector<Font> fonts;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        fonts.push_back(glyph.font);
        // Index 0 is the glyph for a missing letter.
        EXPECT_NE(glyph.index, 0u);
    }
    EXPECT_THAT(fonts, ElementsAre(Font::Heading, Font::BodyBold, Font::Fallback, Font::Icons));
    EXPECT_THROW(Icon("no-such-icon"), std::invalid_argument);
}

TEST_F(DrawingTest, GlyphsLieTexelOnPixelInAnyWindow) {
    AddAt(*canvas, "Text", {10.3f, 20.7f, 300, 50}).Add<Label>("H");
    for (const int width : {1024, 3840}) {
        GetScreen().Resize(width, width * 3 / 4);
        Tick();
        const DrawList list = Paint();
        ASSERT_EQ(list.Vertices().size(), 4u);
        const Vertex &low = list.Vertices()[0], &high = list.Vertices()[2];
        // The extent in texels must equal the extent in pixels, so the glyph is neither stretched
        // nor shrunk at either window size.
        const Vec2 texels = (high.uv - low.uv) * list.Batches()[0].state.texture->Size();
        EXPECT_LT(Distance(high.position - low.position, texels), 0.01f);
        // The label stands at 10.3 and 20.7, so its glyphs have to be moved onto whole pixels.
        EXPECT_LT(Distance(low.position, glm::round(low.position)), 0.01f);
    }
}

TEST_F(DrawingTest, AFrameShowsShapesMasksGroupsAndCanvasOrder) {
    Node& dialog = GetScene().AddNode("Dialog");
    // This canvas is created first, but its order of 1 must put it above the black image that
    // fills the other.
    ui::AddCanvas(dialog, 1);
    AddImage(dialog, {900, 0, 50, 50}, kBlue);
    AddImage(*canvas, {0, 0, 1136, 640}, kBlack);
    // The outline lies inside the rect: from y = 100 to 103 it is blue, and red begins at 104. The
    // pixel at 102, 102 is black because the corner is rounded away.
    AddImage(*canvas, {100, 100, 200, 100}, kRed).shape = {.radius = 30, .outlineWidth = 4, .outlineColor = kBlue};
    Node& window = AddAt(*canvas, "Window", {500, 100, 100, 100});
    window.Add<Mask>();
    // Half of the red over black gives the half red at x = 599; the mask ends the image just
    // before x = 600.
    window.Add<Group>().alpha = 0.5f;
    AddImage(window, {0, 0, 300, 300}, kRed);
    // A quarter of 100 is filled, so x = 24 is the last red column.
    AddImage(*canvas, {0, 400, 100, 20}, kRed).fillAmount = 0.25f;

    const TexturePtr frame = CaptureFrame();
    const struct {
        int x, y;
        Color color;
    } probes[] = {{920, 20, kBlue},   {200, 150, kRed},  {102, 102, kBlack}, {200, 99, kBlack},
                  {200, 100, kBlue},  {200, 103, kBlue}, {200, 104, kRed},   {599, 150, kRed.Shaded(0.5f)},
                  {600, 150, kBlack}, {24, 410, kRed},   {25, 410, kBlack}};
    for (const auto& [x, y, color] : probes) {
        EXPECT_NEAR(frame->Pixel(x, y).r, color.r, 0.02f) << x << ", " << y;
        EXPECT_NEAR(frame->Pixel(x, y).b, color.b, 0.02f) << x << ", " << y;
    }
}

TEST_F(DrawingTest, OnlyTextsThatCanBeReadAreListed) {
    Node& window = AddAt(*canvas, "Window", {0, 0, 200, 100});
    window.Add<Mask>();
    // The icon is left out of the listed text.
    AddBox(window, "Shown").Add<Label>(Icon("bike") + " RIDE");
    // Begins at y = 100, just where the masked window ends.
    AddAt(window, "Masked", {0, 100, 200, 100}).Add<Label>("masked");
    AddAt(*canvas, "Outside", {-300, 0, 200, 100}).Add<Label>("outside");
    Node& faded = AddBox(*canvas, "Faded");
    faded.Add<Group>().alpha = -1;
    faded.Add<Label>("faded");
    EXPECT_THAT(VisibleTexts(), ElementsAre("RIDE"));
}

TEST_F(DrawingTest, ANewerTweenReplacesTheOlderAlsoWhileTimeStands) {
    Time::SetScale(0);
    Image& image = AddImage(*canvas, {0, 0, 10, 10}, kBlack);
    TintTo(image, kRed, 1);
    PunchScale(image.GetNode(), Vec3(0.5f), 0.5f);
    Tick(3);
    EXPECT_NE(image.GetNode().LocalScale(), Vec3(1));
    TintTo(image, kBlue, 0.2f);
    // The second punch starts while the first still has the scale off its rest value. It must come
    // back to 1, not to the scale it met.
    PunchScale(image.GetNode(), Vec3(0.5f), 0.5f);
    Tick(90);
    EXPECT_EQ(image.color, kBlue);
    EXPECT_EQ(image.GetNode().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace fw::ui
