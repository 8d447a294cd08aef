/*
 * Builds the touch controls: a steering stick on the left, and on the right two buttons over a
 * second stick. The buttons report to Joypad by calling a setter with PUSH_START on press and
 * PUSH_END on release. KeyboardFade sits on the same node as the Joypad and its ui::Group, so one
 * alpha fades all the controls together.
 */
#include "content/screens/race_screen_parts.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/joypad.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;

/// Fades the touch controls for a player who steers by the keys, until a finger steers again.
class KeyboardFade final : public Component {
    void OnLateUpdate() override {
        constexpr float kFadedAlpha = 0.25f, kFadeSeconds = 0.5f;
        const JoypadData& hands = GetNode().Require<Joypad>().data.front();
        // Decides only while the stick is deflected, so letting go keeps the last state instead of
        // making the controls flicker.
        if (hands.joyL != Vec2{}) isFaded = hands.runWithJoypad && !InLesson();
        float& alpha = GetNode().Require<ui::Group>().alpha;
        // A full unit of alpha takes 0.5 s, so the way from 1 to 0.25 takes 0.375 s.
        alpha = MoveTowards(alpha, isFaded ? kFadedAlpha : 1, kTickSeconds / kFadeSeconds);
    }

    // A lesson's hints point at the controls, so they stay in full view there.
    static bool InLesson() {
        const Global* global = Global::global();
        const Game* game = global ? global->game.Get() : nullptr;
        return game && game->isTutor;
    }

    bool isFaded = false;
};

void AddStick(Joypad& joypad) {
    ui::Image& base = ControlDisc(joypad, "Stick", kStickCenter, kStickSize);
    const std::pair<const char*, Align> arrows[] = {{"menu-up", Align::Top},
                                                    {"menu-down", Align::Bottom},
                                                    {"menu-left", Align::Left},
                                                    {"menu-right", Align::Right}};
    for (auto [icon, side] : arrows) kit::Place(kit::Icon(base, icon, 40, kWhite.WithAlpha(0.75f)), side);

    ui::Image& knob = kit::Size(kit::Card(base, "Knob", kWhite), Vec2{76});
    knob.shape.radius = ui::kFullyRound;
    knob.takesHits = false;
    joypad.joyBack = base.GetNode();
    joypad.joyFront = knob.GetNode();
}

struct Action {
    const char* name;
    const char* caption;
    const char* icon;
    // Only drawn on a key cap; it binds nothing.
    const char* key;
    Vec2 center;
    void (Joypad::*setCounter)(int);
};

void AddActionButton(Joypad& joypad, const Action& action) {
    ui::Image& disc = ControlDisc(joypad.joyButtonsR, action.name, action.center, kActionSize);
    disc.takesHits = true;
    auto& button = disc.GetNode().Add<ui::Button>();
    button.navigation.mode = ui::NavigationMode::None;
    button.pressedScale = 0.88f;
    // Copies the action, because the caller's is a temporary that is gone long before the first
    // press.
    button.onPress.Add(&joypad, [&joypad, action] { (joypad.*action.setCounter)(Joypad::PUSH_START); });
    button.onRelease.Add(&joypad, [&joypad, action] { (joypad.*action.setCounter)(Joypad::PUSH_END); });

    kit::AsColumn(disc, 0, Align::Center, {.bottom = 6}).expandWidth = false;
    kit::Icon(disc, action.icon, 42);
    kit::Label(disc, kit::kHeading.Sized(19), action.caption);
    auto& keyRow = kit::Height(kit::Row(disc), 24);
    kit::KeyCap(keyRow, action.key, 20);
    ShowWhile(keyRow, GameEngineInput::hasKeyboard);
}

}  // namespace

Joypad& AddJoypad(Node& layer) {
    auto& joypad = kit::Area(layer, "Joypad").Add<Joypad>();
    joypad.canvas = layer.GetInParents<ui::Canvas>();
    joypad.GetNode().Add<ui::Group>();
    joypad.GetNode().Add<KeyboardFade>();
    AddStick(joypad);

    // Between the two buttons, so that a finger which misses one still jumps above and pumps below.
    joypad.joyBackR = ControlDisc(joypad, "TrickStick", (kJumpCenter + kPumpCenter) / 2.0f, kStickSize).GetNode();
    joypad.joyFrontR = kit::Area(joypad.joyBackR, "Knob");

    // Comes after the trick stick so that the buttons lie over it where they overlap. Measured up
    // from the bottom, the stick covers 71 to 241, the pump 32 to 148 and the jump 164 to 280.
    // AddActionButton needs this node to exist.
    joypad.joyButtonsR = kit::Area(joypad, "Buttons");
    // Jump is button 2 and pump is button 1.
    AddActionButton(joypad, {"Jump", "JUMP", "chevron-double-up", "SPACE", kJumpCenter, &Joypad::SetButton2});
    AddActionButton(joypad, {"Pump", "PUMP", "chevron-double-down", "SHIFT", kPumpCenter, &Joypad::SetButton1});
    return joypad;
}

}  // namespace fw::content::race_screen
