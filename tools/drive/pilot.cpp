/*
 * Plays a loaded level to its end through the input that a player has. RideUntil repeats Step,
 * which works the menu while the game ignores the controls, and otherwise passes the route
 * follower's intent through interfere to the controls. Each step ends in a tick, so the next
 * decision sees what the last one did. Whatever ends the ride, the controls are released and a
 * borrowed gamepad is disconnected.
 */
#include "drive/pilot.h"

#include "drive/gestures.h"
#include "drive/vocabulary.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"
#include "engine/ui/selectable.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/menus_front/base/dialog_tutor.h"
#include "game/menus_race/race/menu_prepare.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/ride/player_biker.h"

namespace fw::drive {
namespace {

constexpr float kLongestRideSeconds = 400;
/// Long enough to have seen it.
constexpr float kGlanceSeconds = 1.5f;

bool IsLevelRunning() {
    const Global* global = Global::global();
    return global && global->game->localPlayerBiker;
}

/// Return goes down in the tick in which a tap's release would click, so that a ride by keys takes the ticks that
/// one by taps does.
void PressReturnAsATapWould(Session& session) {
    constexpr int kTapTicks = 2;  // from a tap's press to its release
    session.Tick(kTapTicks);
    GetInput().Push(KeyEvent{Key::Return, true});
    session.Tick(kTapTicks);
    // Only queued here; the tick that ends Step comes after it.
    GetInput().Push(KeyEvent{Key::Return, false});
}

}  // namespace

Pilot::Pilot(Session& session, RideDevice device) : session(session), device(device), controls(device) {
    // The wait must come first, because the next line reaches through Global.
    if (!session.WaitUntil(IsLevelRunning, kDefaultTimeoutSeconds)) throw StepFailure("no level is loaded");
    game = Global::global()->game;
}

bool Pilot::IsDone() const {
    if (!game) return true;
    const GameEngineMenu* menu = game->global->menuManager->CurrentMenu;
    // Being past the race is not enough: the ride goes on until the menu has finished opening.
    return game->endRun > Game::kAwaitSummary && menu && menu->IsOpen();
}

bool Pilot::Ride() {
    return RideUntil([this] { return IsDone(); });
}

bool Pilot::RideUntil(const std::function<bool()>& condition) {
    const bool borrowsGamepad = device == RideDevice::Gamepad && GetInput().Gamepads().empty();
    if (borrowsGamepad) ConnectGamepad(session);
    // IsDone is asked before every step, since Step needs a game. The limit counts steps, and one
    // that waits in a menu takes several ticks, so a ride can outlast 400 s.
    for (int steps = TicksIn(kLongestRideSeconds); steps > 0 && !IsDone() && !condition(); --steps) Step();
    // Asked again, because the loop may have ended for another reason.
    const bool holds = condition();

    // Let go while the gamepad is still connected.
    controls.Release();
    if (borrowsGamepad) DisconnectGamepad(session);
    return holds;
}

void Pilot::Step() {
    if (game->ignoreControls()) {
        controls.Release();
        WorkMenu();
    } else {
        RideIntent intent = follower.Decide(*game);
        if (interfere) interfere(intent);
        controls.Hold(*game, intent);
    }
    session.Tick();
}

void Pilot::WorkMenu() {
    const GameEngineMenu* menu = game->global->menuManager->CurrentMenu;
    const MenuPrepare& prepare = *game->hud->menuPrepare;
    if (menu == &prepare) {
        if (game->intro <= Game::kFlyBy && game->timer > kGlanceSeconds) PressWithin(prepare.buttonSkip->GetNode());
        if (game->intro == Game::kNoIntro || game->intro == Game::kCountdown)
            PressWithin(prepare.buttonStart->GetNode());
    } else if (const Handle<DialogTutor> dialog = game->hud->dialog; dialog && menu == dialog.Get()) {
        // The wait runs the game, which may close the dialog meanwhile, hence the second check of
        // the handle.
        session.Wait(kGlanceSeconds);
        if (dialog) PressWithin(dialog->GetNode());
    }
}

void Pilot::PressWithin(const Node& node) {
    const Node* focus = ui::Events().Selected();
    const auto* pressable = focus && focus->IsBelow(node) ? focus->Get<ui::Selectable>() : nullptr;
    if (device == RideDevice::Keyboard && pressable && pressable->AcceptsInput())
        return PressReturnAsATapWould(session);
    TapWithin(node);
}

void Pilot::TapWithin(const Node& node) {
    // Only the first target with a caption is tapped. If there is none yet, nothing happens and a
    // later step tries again.
    for (const ui::TapTarget& target : ui::TapTargets())
        if (target.selectable->GetNode().IsBelow(node) && !target.caption.empty()) return Tap(session, target.point);
}

}  // namespace fw::drive
