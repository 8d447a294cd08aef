/*
 * Starts the game under test, and starts it anew from `settings` on the same files.
 */
#include "game/game_test.h"

namespace fw {

GameTest::GameTest() {
    settings.options.dataDir = files.Path();
    settings.firstScene.clear();
    RestartWithSettings();
}

void GameTest::RestartWithSettings() {
    // The clock is fetched while a runtime still exists, because the resets below end it.
    if (Runtime::Exists()) settings.clock = WallClock();
    runtime.reset();
    app.reset();
    app.emplace(settings);
}

void GameTest::RestartAs(const std::string& configuration) {
    settings.options.config = configuration;
    RestartWithSettings();
}

void GameTest::LoadScene(const std::string& name) {
    GetScene().Load(name);
    Tick(2);
}

}  // namespace fw
