#pragma once

// What the driver knows of the menus.

#include <string>

namespace fw {
class GameEngineMenu;
}

namespace fw::drive {

class Session;

/// A menu takes input from the end of its open animation on, unless it has put up a spinner by then.
bool HasOpened(const GameEngineMenu& menu);
/// Null in a scene without one.
GameEngineMenu* CurrentMenu();
/// The name of its class; empty without one.
std::string CurrentMenuName();
bool IsSpinnerShown();
/// Waits until a menu of that class is current and has opened. Throws a StepFailure when none does in time.
void WaitForMenu(Session& session, const std::string& className, float timeoutSeconds);

}  // namespace fw::drive
