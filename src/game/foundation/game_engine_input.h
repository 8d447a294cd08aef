#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/bindings.h"
#include "engine/input/devices.h"
#include "game/foundation/defs.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

class InputPlayer;

/// The one place where the game reads its devices and moves the UI's selection.
/// Player ids count from 0 and are not the race's slots; an unknown id answers false or 0.
class GameEngineInput : public GameEngineSingleton<GameEngineInput> {
public:
    static constexpr TemplateAttribute kTemplate{};
    static constexpr int kAnyPlayer = -1;

    static inline StaticEvent<> onControllerConnected;
    static inline StaticEvent<> onControllerDisconnected;
    /// The layer has set itself up, as it does again after every scene load.
    static inline StaticEvent<> onControllerConfigure;

    bool forceDisabledMappedControllers = false;
    bool testControllerConnected = false;
    bool testControllerNotConnected = false;

    Handle<Node> lastSelectedObject;
    Handle<Node> justSelectedObject;  // set only in the frame in which the selection changes

    bool IsReady() { return MappingIsReady(); }
    /// The keyboard does not count.
    bool IsControllerConnected();
    int ConnectedControllersCount();
    int PlayersCount() const { return playersCount; }
    bool PlayerHasControllerAssigned(int playerIndex);
    std::optional<std::string> GetControllerName();
    static bool IsKeyboardConnected() { return false; }
    /// The keyboard, on a build that has one, was used after the last tap or click. It steers the menus then, and
    /// still counts as no controller.
    static bool IsKeyboardInUse();

    /// There is no axis of any player.
    float GetAxis(std::string_view axisName, int playerId);
    bool GetButton(std::string_view buttonName, int playerId = kAnyPlayer);
    bool GetButtonDown(std::string_view buttonName, int playerId = kAnyPlayer);
    bool GetButtonDown(Defs::GameEngineInputActionID action, int playerId = kAnyPlayer);
    bool GetButtonUp(std::string_view buttonName, int playerId = kAnyPlayer);
    bool GetNegativeButton(std::string_view buttonName, int playerId = kAnyPlayer);
    bool GetNegativeButtonDown(std::string_view buttonName, int playerId = kAnyPlayer);
    bool GetNegativeButtonUp(std::string_view buttonName, int playerId = kAnyPlayer);
    bool IsAnyButtonDown(int playerId = kAnyPlayer);

    void SetCategoryActive(std::string_view category, bool active, int playerId = kAnyPlayer);
    void EnableLayoutForJoystick(int categoryId, int layoutId, bool enable, int playerId);

    static const std::vector<Touch>& touches();
    static int touchCount() { return int(touches().size()); }
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool hasTouch();
    static bool hasMouse();
    static bool hasKeyboard();

    static Node* selectedObject();
    static void SetSelectedObject(Node* target) { SelectObject_(target); }
    /// Clears the selection first, so that the target hears of it even when it was selected already.
    static void SelectObject_(Node* target);
    static void SelectObject(Node* target) { SelectObject_(target); }
    /// Selects the first that is active and is not a disabled button.
    static void SelectObject(const std::vector<Handle<Node>>& objects);
    void Select(Node* target, bool nextFrame);
    static bool IsObjectSelected(const Node* target, bool includeChildren);
    static void SendNavigationEvents(bool send);

private:
    using ButtonQuery = bool (InputPlayer::*)(ActionRef) const;

    void OnCreate() override;
    void OnUpdate() override;
    int Order(Hook) const override;

    bool MappingIsReady();
    void InitializePlayers();
    void OnControllerConnected();
    void OnControllerDisconnected();
    std::vector<InputPlayer*> PlayersFor(int playerId);
    InputPlayer* FindPlayer(int playerId);
    bool AskPlayers(ButtonQuery query, ActionRef action, int playerId);
    Routine SelectNextFrame(Handle<Node> target);

    bool mappingInitialized = false;
    int playersCount = 0;
};

}  // namespace fw
