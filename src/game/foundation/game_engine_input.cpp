/*
 * Puts the devices and the UI's selection behind one set of queries. Button queries run through
 * AskPlayers and PlayersFor to FindPlayer, which yields a player only once MappingIsReady has set
 * the layer up. A scene load merely clears the ready flag, so the next update or player query does
 * the set-up, whichever comes first. The selection itself lives in the UI's event system, and
 * OnUpdate compares it with the one it saw last.
 */
#include "game/foundation/game_engine_input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/foundation/game_engine.h"

namespace fw {
namespace {

/// Ahead of the scroll views, which read `justSelectedObject`.
constexpr int kUpdateOrder = -100;

// A node without a button needs only to be active in the scene.
bool CanBeSelected(const Handle<Node>& node) {
    if (!node || !node->IsActiveInScene()) return false;
    const auto* button = node->Get<ui::Button>();
    return !button || button->interactable;
}

}  // namespace

void GameEngineInput::OnCreate() {
    GetScene().onLoaded.Add(this, [this](const std::string&) { mappingInitialized = false; });
}

int GameEngineInput::Order(Hook) const {
    return kUpdateOrder;
}

void GameEngineInput::OnUpdate() {
    Node* const selected = selectedObject();
    // Compared before lastSelectedObject is overwritten, or no change would ever show. Losing the
    // selection altogether leaves this null as well.
    justSelectedObject = selected == lastSelectedObject ? nullptr : selected;
    lastSelectedObject = selected;
    MappingIsReady();
}

bool GameEngineInput::MappingIsReady() {
    // While this is set, FindPlayer finds nobody: button queries answer false, axes 0, and a
    // pending set-up waits until it is cleared.
    if (forceDisabledMappedControllers) return false;
    if (mappingInitialized) return true;

    Input& input = GetInput();
    playersCount = Input::kPlayerCount;
    // This runs again after every scene load, and one subscription is enough.
    input.onGamepadConnected.RemoveAll(this);
    input.onGamepadDisconnected.RemoveAll(this);
    input.onGamepadConnected.Add(this, &GameEngineInput::OnControllerConnected);
    input.onGamepadDisconnected.Add(this, &GameEngineInput::OnControllerDisconnected);
    // Must be set before InitializePlayers, which comes back here through PlayersFor and
    // FindPlayer and would otherwise recurse without end. Listeners of onControllerConfigure can
    // query players for the same reason.
    mappingInitialized = true;
    InitializePlayers();
    onControllerConfigure.Raise();
    return true;
}

void GameEngineInput::InitializePlayers() {
    // This only switches devices off. A device that the build supports keeps whatever state it
    // has.
    for (InputPlayer* player : PlayersFor(kAnyPlayer)) {
        if (!hasMouse()) player->SetDeviceEnabled(DeviceKind::Mouse, false);
        if (!hasKeyboard()) player->SetDeviceEnabled(DeviceKind::Keyboard, false);
    }
}

void GameEngineInput::OnControllerConnected() {
    // The devices are settled again before listeners hear of the gamepad, so they see the players
    // as they will be used.
    InitializePlayers();
    onControllerConnected.Raise();
}

void GameEngineInput::OnControllerDisconnected() {
    LogInfo("GameEngineInput: Controller disconnected");
    InitializePlayers();
    onControllerDisconnected.Raise();
}

InputPlayer* GameEngineInput::FindPlayer(int playerId) {
    // MappingIsReady has to come first, because it fills in playersCount, which is 0 until then.
    return MappingIsReady() && playerId >= 0 && playerId < playersCount ? &GetInput().Player(playerId) : nullptr;
}

std::vector<InputPlayer*> GameEngineInput::PlayersFor(int playerId) {
    std::vector<InputPlayer*> players;
    // Ids run without gaps, so the first one without a player ends the loop. An id out of range,
    // or a layer that is not ready, gives an empty list.
    for (int id = 0; InputPlayer* player = FindPlayer(id); ++id)
        if (playerId == kAnyPlayer || playerId == id) players.push_back(player);
    return players;
}

// True as soon as one of the chosen players answers true, and false for an empty list. The action
// may be given by number or by name.
bool GameEngineInput::AskPlayers(ButtonQuery query, ActionRef action, int playerId) {
    return std::ranges::any_of(PlayersFor(playerId),
                               [&](const InputPlayer* player) { return (player->*query)(action); });
}

bool GameEngineInput::IsControllerConnected() {
    // Asked before the test switches are looked at, so that the set-up runs even when a switch
    // decides the answer. If both switches are set, testControllerConnected wins.
    const bool isReady = MappingIsReady();
    if (testControllerConnected) return true;
    return !testControllerNotConnected && isReady && !GetInput().Gamepads().empty();
}

int GameEngineInput::ConnectedControllersCount() {
    // Counts real gamepads, so it can be 0 while testControllerConnected makes
    // IsControllerConnected answer true.
    return IsControllerConnected() ? int(GetInput().Gamepads().size()) : 0;
}

bool GameEngineInput::PlayerHasControllerAssigned(int playerIndex) {
    const InputPlayer* player = FindPlayer(playerIndex);
    return player && player->HasGamepad();
}

std::optional<std::string> GameEngineInput::GetControllerName() {
    // The count is checked, not IsControllerConnected, because the test switch can answer true
    // with an empty list, and front() needs an element.
    if (ConnectedControllersCount() == 0) return std::nullopt;
    return GetInput().Gamepads().front().name;
}

float GameEngineInput::GetAxis(std::string_view axisName, int playerId) {
    // kAnyPlayer is -1, which FindPlayer rejects, so it reads as 0 here.
    const InputPlayer* player = FindPlayer(playerId);
    return player ? player->Axis(axisName) : 0;
}

bool GameEngineInput::GetButtonDown(Defs::GameEngineInputActionID action, int playerId) {
    return AskPlayers(&InputPlayer::ButtonDown, int(action), playerId);
}

bool GameEngineInput::GetButtonDown(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::ButtonDown, buttonName, playerId);
}

bool GameEngineInput::GetButton(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::Button, buttonName, playerId);
}

bool GameEngineInput::GetButtonUp(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::ButtonUp, buttonName, playerId);
}

bool GameEngineInput::GetNegativeButton(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::NegativeButton, buttonName, playerId);
}

bool GameEngineInput::GetNegativeButtonDown(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::NegativeButtonDown, buttonName, playerId);
}

bool GameEngineInput::GetNegativeButtonUp(std::string_view buttonName, int playerId) {
    return AskPlayers(&InputPlayer::NegativeButtonUp, buttonName, playerId);
}

bool GameEngineInput::IsAnyButtonDown(int playerId) {
    return std::ranges::any_of(PlayersFor(playerId), &InputPlayer::AnyButtonDown);
}

void GameEngineInput::SetCategoryActive(std::string_view category, bool active, int playerId) {
    for (InputPlayer* player : PlayersFor(playerId)) player->SetCategoryEnabled(category, active);
}

void GameEngineInput::EnableLayoutForJoystick(int categoryId, int layoutId, bool enable, int playerId) {
    if (InputPlayer* player = FindPlayer(playerId)) player->SetGamepadLayoutEnabled(categoryId, layoutId, enable);
}

const std::vector<Touch>& GameEngineInput::touches() {
    return GetInput().Touches();
}

Vec2 GameEngineInput::mousePosition() {
    return GetInput().MousePosition();
}

bool GameEngineInput::GetMouseButton(int button) {
    return GetInput().Mouse().IsHeld(MouseButton(button));
}

bool GameEngineInput::GetMouseButtonDown(int button) {
    return GetInput().Mouse().WentDown(MouseButton(button));
}

bool GameEngineInput::GetMouseButtonUp(int button) {
    return GetInput().Mouse().WentUp(MouseButton(button));
}

bool GameEngineInput::hasTouch() {
    return GameEngine::buildConfiguration().touchSupported();
}

bool GameEngineInput::hasMouse() {
    return GameEngine::buildConfiguration().mouseSupported();
}

bool GameEngineInput::hasKeyboard() {
    return GameEngine::buildConfiguration().keyboardSupported();
}

bool GameEngineInput::IsKeyboardInUse() {
    return hasKeyboard() && GetInput().IsKeyboardInUse();
}

Node* GameEngineInput::selectedObject() {
    return ui::Events().Selected();
}

void GameEngineInput::SelectObject_(Node* target) {
    const Handle<Node> wanted = target;  // losing the selection runs callbacks, which may destroy it
    ui::Events().Select(nullptr);
    ui::Events().Select(wanted);
}

void GameEngineInput::SelectObject(const std::vector<Handle<Node>>& objects) {
    const auto first = std::ranges::find_if(objects, CanBeSelected);
    // If no candidate qualifies, the present selection stays as it is.
    if (first != objects.end()) SelectObject_(*first);
}

void GameEngineInput::Select(Node* target, bool nextFrame) {
    if (nextFrame)
        StartRoutine(SelectNextFrame(target));
    else
        SelectObject_(target);
}

// The target is held by a handle across the wait, since the node may be destroyed before the next
// frame.
Routine GameEngineInput::SelectNextFrame(Handle<Node> target) {
    co_await NextFrame();
    SelectObject_(target);
}

bool GameEngineInput::IsObjectSelected(const Node* target, bool includeChildren) {
    const Node* selected = selectedObject();
    // Without this check a null target would count as selected whenever nothing is.
    if (!selected || !target) return false;
    return includeChildren ? selected->IsBelow(*target) : selected == target;
}

void GameEngineInput::SendNavigationEvents(bool send) {
    ui::Events().sendNavigationEvents = send;
}

}  // namespace fw
