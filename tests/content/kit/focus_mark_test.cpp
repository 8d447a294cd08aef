// The focus mark as the player sees it, at 1280 x 720.

#include <algorithm>

#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_quality.h"
#include "game/menus_front/options/menu_options.h"
#include "game/services/at_main_menu_test.h"

namespace fw {
namespace {

using kit::Align;

/// Two buttons outside any menu over a white picture, as the race's taunt and continue buttons are over the podium.
void BuildPodium(Node& node) {
    ui::AddCanvas(node, kit::kDialogOrder);
    kit::Patch(node, "Picture", kWhite);
    kit::Place(kit::Button(node, "Taunt", "TAUNT", kit::kSecondary), Align::BottomLeft, Vec2{kit::kMargin});
    kit::Place(kit::Button(node, "Continue", "CONTINUE", kit::kPrimary), Align::BottomRight,
               {-kit::kMargin, kit::kMargin});
}

class FocusMarkTest : public AtMainMenuTest {
protected:
    static Rect RectOf(kit::NodeRef control) { return ui::BoxOf(*control).ScreenRect(); }

    /// Whether, on each side of the control, some pixel near its edge shows the focus colour.
    static bool IsFramed(const Texture& frame, kit::NodeRef control) {
        constexpr float kReach = 10;  // units beyond the edge; neighbours stand 12 apart
        const float pixelsPerUnit = GetScreen().Size().x / 1136;
        const Rect rect = RectOf(control);
        const struct {
            Vec2 edge, outward;
        } sides[] = {{{rect.x, rect.Center().y}, {-1, 0}},
                     {{rect.Max().x, rect.Center().y}, {1, 0}},
                     {{rect.Center().x, rect.y}, {0, -1}},
                     {{rect.Center().x, rect.Max().y}, {0, 1}}};
        const Color cyan = Menu::kFocusColor;
        return std::ranges::all_of(sides, [&](const auto& side) {
            for (float units = 0.5f; units <= kReach; units += 0.5f) {
                const Vec2 at = side.edge + side.outward * units * pixelsPerUnit;
                const Color seen = frame.Pixel(int(at.x), int(at.y));
                if (Distance(Vec3(seen.r, seen.g, seen.b), Vec3(cyan.r, cyan.g, cyan.b)) < 0.08f) return true;
            }
            return false;
        });
    }

    /// Over a whole pulse of the mark, which lasts 0.79 s in a menu and 1.05 s elsewhere.
    void ExpectOnlyMarked(kit::NodeRef focused, kit::NodeRef other) {
        ASSERT_TRUE(GameEngineInput::IsKeyboardInUse());
        GameEngineInput::SelectObject(&*focused);
        for (int moment = 0; moment < 11; ++moment) {
            Tick(6);
            const TexturePtr frame = CaptureFrame();
            EXPECT_TRUE(IsFramed(*frame, focused)) << "at " << moment;
            EXPECT_FALSE(IsFramed(*frame, other)) << "at " << moment;
        }
    }

    static void PressKey(Key key) {
        for (const bool down : {true, false}) GetInput().Push(KeyEvent{key, down});
    }
};

TEST_F(FocusMarkTest, TellsTheFocusedChoiceFromTheOtherChosenOne) {
    GameEngineQuality::Instance()->SetQualityLevel(0);
    OpenMainMenu();
    auto& options = dynamic_cast<MenuOptions&>(Open(Manager().menuOptions));
    PressKey(Key::Down);
    Tick();
    // Both are orange, as chosen.
    ASSERT_EQ(options.imageQualityLow->color, options.imageSoundOn->color);
    ExpectOnlyMarked(options.imageQualityLow, options.imageSoundOn);
}

TEST_F(FocusMarkTest, IsTheSameOverABrightPictureOutsideAnyMenu) {
    OpenMainMenu();
    const Node& layer = Template<ui::Canvas>("Podium", BuildPodium).Instantiate().GetNode();
    PressKey(Key::Down);
    Tick();
    ExpectOnlyMarked(*layer.FindChild("Taunt"), *layer.FindChild("Continue"));
}

}  // namespace
}  // namespace fw
