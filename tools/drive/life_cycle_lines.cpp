/*
 * Gives scripts control over time and over the game's life cycle, and adds state keys for the
 * scene, the clock, a requested quit and the last opened address. The actions work on the session
 * or the wall clock; the state keys read the running game and the platform when asked.
 */
#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace fw::drive {
namespace {

void Wait(Session& session, const ScriptLine& line) {
    session.Wait(line.Seconds(0));
}

void MoveClock(Session&, const ScriptLine& line) {
    // Moves the clock without a tick, unlike Wait: "clock +3600" jumps an hour ahead while the
    // game itself does not run.
    WallClock().Advance(TimeSpan::Seconds(line.Number(0)));
}

void Minimise(Session& session, const ScriptLine&) {
    session.Game().SetInBackground(true);
}

void Restore(Session& session, const ScriptLine&) {
    session.Game().SetInBackground(false);
    // One tick lets the game run in the foreground before the next line of the script.
    session.Tick();
}

void Restart(Session& session, const ScriptLine&) {
    session.Restart();
}

}  // namespace

void AddLifeCycleLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("wait SECONDS", Wait);
    vocabulary.AddAction("clock +SECONDS", MoveClock);
    vocabulary.AddAction("background", Minimise);
    vocabulary.AddAction("foreground", Restore);
    vocabulary.AddAction("restart", Restart);

    vocabulary.AddStateKey("scene", [] { return GetScene().Name(); });
    // Whole seconds only, as the fraction is cut off.
    vocabulary.AddStateKey("now", [] { return DateTime::UtcNow().WithoutFraction().ToIso8601(); });
    vocabulary.AddStateKey("quit", [] { return Runtime::Current().IsQuitRequested(); });
    vocabulary.AddStateKey("address", [] {
        const std::vector<std::string>& opened = GetPlatform().OpenedAddresses();
        // Only the latest address is shown, and null before the first one, since back() needs a
        // list that is not empty.
        return opened.empty() ? Json() : Json(opened.back());
    });
}

}  // namespace fw::drive
