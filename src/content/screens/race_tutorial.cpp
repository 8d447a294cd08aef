/*
 * Fills the HUD's tutorial panel with a lesson card, hints for keyboard and gamepad, and rings
 * that can flash around a control. AddTutorialPanel makes the panel first, because the helpers
 * hang their nodes under hud.panelTutorial, and the pieces that change during a lesson end up in
 * the HUD's fields. The hints for the different devices are built together at the start; their
 * ShowWhile conditions then decide which of them is seen, so nothing is rebuilt when a device
 * comes or goes.
 */
#include "content/kit/sketch.h"
#include "content/screens/dialogs.h"
#include "content/screens/race_screen_parts.h"
#include "engine/ui/font.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/joypad.h"
#include "game/race/tutorial_text.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;

constexpr Vec2 kPanelSize{440, 150};
constexpr Vec2 kTeacherSize{96, 128};
// The card's text area is 150 - 10 - 10 = 130 high and the title takes 28 of it. That leaves 102,
// room for four rows of 25.
constexpr float kGoalHeight = 25;

// Looks the joypad up through the global game at each call, so the game has to exist whenever a
// hint's condition is asked.
const Joypad& Controls() {
    return *Global::global()->game->joypad;
}

// An empty mark gives an open ring, and any other a filled disc with that icon in white. The
// shapes are centred on {50, 50} although the image has 64 pixels a side, so their coordinates are
// not pixels.
SpritePtr Checkbox(Color color, std::string_view mark) {
    kit::Sketch box(64, 64);
    if (mark.empty()) return box.Ring({50, 50}, 41, 10, color).Finish();
    return box.Disc({50, 50}, 46, color).Icon(mark, {50, 50}, 76, kWhite).Finish();
}

void AddGoalRow(kit::NodeRef goals) {
    ui::Group& group = kit::Height(kit::Group(goals, "Goal"), kGoalHeight);
    auto& goal = group.GetNode().Add<TutorialText>();
    // The text starts at 28, which clears the slot of 20 for the checkbox and leaves a gap of 8.
    goal.labelText = kit::Fill(kit::Label(group, kit::kStrong.Sized(18).Left()), {.left = 28});
    Node& slot = kit::Place(kit::Area(group, "Slot"), Align::Left, {}, Vec2{20});
    goal.backgroundImage = kit::Picture(slot, "Checkbox");
}

void AddLessonCard(HUD& hud, const TexturePtr& teacherView) {
    ui::Image& card = kit::Place(Glass(hud.panelTutorial, "Lesson"), Align::TopLeft, {kEdge, -kEdge}, kPanelSize);
    ui::Image& stage = kit::Place(kit::Patch(card, "Stage", kit::kSky, 12), Align::Left, {11, 0}, kTeacherSize);
    kit::Photo(stage, "Teacher", {}, 12).texture = teacherView;

    // The stage ends at 11 + 96 = 107 and the text begins at 96 + 24 = 120, so 13 stay free
    // between them.
    Node& text = kit::Fill(kit::Area(card, "Text"), {kTeacherSize.x + 24, 12, 10, 10});
    hud.tutorialTitle = kit::Dock(kit::Label(text, kit::kHeading.Sized(22).Left().Colored(kit::kGold)), Align::Top, 28);
    ui::Image& gamepad = kit::Picture(text, "Gamepad", ui::IconSprite("gamepad-variant", kit::kMuted));
    hud.tutorialJoypadImage = kit::Place(gamepad, Align::TopRight, {}, Vec2{28});
    hud.panelTutorialContent = kit::Dock(kit::Column(text, 0), Align::Bottom, HUD::kGoalCount * kGoalHeight).GetNode();
    for (int goal = 0; goal < HUD::kGoalCount; ++goal) AddGoalRow(hud.panelTutorialContent);
}

/// The four keys in their inverted T.
void AddKeyCluster(kit::NodeRef parent, const std::array<std::string, 4>& upLeftDownRight) {
    auto& cluster = kit::Column(parent, 6, Align::Center);
    kit::KeyCap(kit::Row(cluster), upLeftDownRight[0], 26);
    auto& lower = kit::Row(cluster, 3);
    // Index 0 has been placed alone in the upper row. The other three follow from left to right,
    // so the array must keep the order up, left, down, right.
    for (size_t key = 1; key < upLeftDownRight.size(); ++key) kit::KeyCap(lower, upLeftDownRight[key], 26);
}

/// The keys stand where the stick would be, or beside it when it is drawn.
void AddKeyHint(HUD& hud) {
    // Two copies are built, one for each place. At most one shows, because hasTouch can equal only
    // one of the two values.
    for (const bool besideStick : {false, true}) {
        // Both discs are kStickSize wide, so moving the centre by kStickSize + 30 leaves a gap of
        // 30 between the stick and the keys.
        const Vec2 center = kStickCenter + Vec2{besideStick ? kStickSize + 30 : 0, 0};
        ui::Image& disc = ControlDisc(hud.panelTutorial, "Keys", center, kStickSize);
        kit::AsColumn(disc, 10, Align::Center, {.bottom = 14});
        AddKeyCluster(disc,
                      {ui::Icon("arrow-up"), ui::Icon("arrow-left"), ui::Icon("arrow-down"), ui::Icon("arrow-right")});
        kit::Label(disc, kit::kHeading.Sized(17), "or  W A S D");
        // The flag is captured by value, since the condition is still asked after the loop has
        // ended.
        ShowWhile(disc, [besideStick] {
            return GameEngineInput::hasKeyboard() && !HasGamepad() && Controls().hasTouch == besideStick;
        });
    }
}

/// A gamepad's controls stand in the places of the touch controls, which is where the lessons' texts point.
void AddGamepadHints(HUD& hud) {
    Node& hints = kit::Area(hud.panelTutorial, "GamepadHints");
    ShowWhile(hints, HasGamepad);
    ui::Image& stick = ControlDisc(hints, "Stick", kStickCenter, kStickSize);
    kit::AsColumn(stick, 4, Align::Center).expandWidth = false;
    kit::Icon(stick, "gamepad-variant", 72);
    kit::Label(stick, kit::kHeading.Sized(19), "LEFT STICK");

    Node& buttons = kit::Area(hints, "Buttons");
    // This area lies inside the hints, so the two buttons need both a gamepad and
    // showControlsRight, while the stick needs the gamepad alone.
    ShowWhile(buttons, [] { return Controls().showControlsRight; });
    for (auto [caption, letter, center] : {std::tuple{"JUMP", "A", kJumpCenter}, {"PUMP", "X", kPumpCenter}}) {
        ui::Image& disc = ControlDisc(buttons, caption, center, kActionSize);
        kit::AsColumn(disc, 6, Align::Center).expandWidth = false;
        PadButton(disc, letter, 44);
        kit::Label(disc, kit::kHeading.Sized(19), caption);
    }
}

// The ring is 20 wider than its control, 10 on each side, so that it frames the control. It starts
// disabled, and whoever flashes it has to enable it.
ui::Image& AddFlashRing(HUD& hud, Vec2 center, float size) {
    ui::Image& ring = ControlDisc(hud.panelTutorial, "Flash", center, size + 20);
    ring.color = kit::kOrange;
    ring.shape = {.radius = ui::kFullyRound, .hollow = true, .outlineWidth = 11};
    ring.SetEnabled(false);
    return ring;
}

}  // namespace

void AddTutorialPanel(HUD& hud, const TexturePtr& teacherView) {
    hud.panelTutorial = kit::Area(hud, "Tutorial");
    AddLessonCard(hud, teacherView);
    AddKeyHint(hud);
    AddGamepadHints(hud);
    // Makes two full sets of rings. The two rings of one hint lie kHintCount entries apart in the
    // array and at the same place on the screen, so the array needs room for twice kHintCount.
    for (const size_t first : {0, HUD::kHintCount}) {
        hud.tutorialflashImages[first + HUD::kStickHint] = AddFlashRing(hud, kStickCenter, kStickSize);
        hud.tutorialflashImages[first + HUD::kJumpHint] = AddFlashRing(hud, kJumpCenter, kActionSize);
        hud.tutorialflashImages[first + HUD::kPumpHint] = AddFlashRing(hud, kPumpCenter, kActionSize);
    }
    // The order gives the index its meaning: 0 is the open ring, 1 the check and 2 the cross.
    hud.checkboxImages = {Checkbox(kit::kMuted, {}), Checkbox(kit::kPositive.color, "check"),
                          Checkbox(kit::kRed, "close")};
    hud.templateDialog = DialogLessonTemplate();
}

}  // namespace fw::content::race_screen
