/*
 * Drives a session with lines that a MonkeyMind thinks up, until the asked game minutes have
 * passed or something throws. A transcript records and runs each line, while an observer hooked to
 * the session's ticks counts menus and races and throws when the game stays stuck. RunMonkey turns
 * such an exception into the answer. The observer's waiting flag also feeds back into the choice
 * of the next move.
 */
#include "drive/monkey.h"

#include <deque>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/menus.h"
#include "drive/monkey_mind.h"
#include "drive/vocabulary.h"
#include "engine/scene/game_time.h"
#include "engine/ui/inspection.h"
#include "game/race/game.h"

namespace fw::drive {
namespace {

constexpr int kTicksBetweenLooks = 6;
constexpr float kSecondsBetweenLooks = float(kTicksBetweenLooks) / kTicksPerSecond;
/// With a spinner, or with nothing to tap or ride. A player has given up long before.
constexpr float kLongestWaitSeconds = 45;
constexpr size_t kLinesInAFailure = 20;

/// Looks over the monkey's shoulder.
class Observer {
public:
    void AfterTick() {
        // Looks fall on ticks 6, 12, 18 and so on; the ticks between them only add to Minutes.
        if (++ticks % kTicksBetweenLooks != 0) return;
        if (CurrentMenu()) menus.insert(CurrentMenuName());
        CountRaces();
        TimeWaits();
    }

    float Minutes() const { return float(ticks) / kTicksPerSecond / 60; }
    bool IsKeptWaiting() const { return waitSeconds > 0; }

    Json Summary() const {
        return {{"menus", menus},
                {"races", races},
                {"finishes", finishes},
                {"exceptions", CaughtExceptions().size()},
                {"longestSpinner", double(RoundToInt(longestSpinner * 10)) / 10}};
    }

private:
    // A race counts when a Game other than the remembered one comes into hand. A spell without
    // control does not count it twice, because the handle stays until endRun passes kRacing.
    void CountRaces() {
        if (Game* ridden = GameInHand(); ridden && ridden != race.Get()) {
            race = ridden;
            ++races;
        } else if (race && race->endRun > Game::kRacing) {
            race = nullptr;
            ++finishes;
        }
    }

    void TimeWaits() {
        const bool spins = IsSpinnerShown();
        spinnerSeconds = spins ? spinnerSeconds + kSecondsBetweenLooks : 0;
        longestSpinner = std::max(longestSpinner, spinnerSeconds);

        // Without a spinner, a bike in hand or a single tap target is enough to go on. Spinners
        // and dead ends share one clock: 30 s of the first and then 16 s of the second fail too.
        const bool isHeldUp = spins || (!GameInHand() && ui::TapTargets().empty());
        waitSeconds = isHeldUp ? waitSeconds + kSecondsBetweenLooks : 0;
        if (waitSeconds > kLongestWaitSeconds)
            throw StepFailure(
                fmt::format("{} in the menu '{}'", spins ? "a spinner never ends" : "a dead end", CurrentMenuName()));
    }

    int ticks = 0;
    std::set<std::string> menus;
    Handle<Game> race;  // the one under way
    int races = 0, finishes = 0;
    float spinnerSeconds = 0, longestSpinner = 0, waitSeconds = 0;
};

/// Runs lines and keeps them.
class Transcript {
public:
    explicit Transcript(const std::filesystem::path& record) {
        if (record.empty()) return;
        file.open(record);
        if (!file) throw StepFailure("cannot write " + record.string());
    }

    void Run(Session& session, const std::string& line) {
        if (file.is_open()) file << line << std::endl;  // flushed, to outlast a crash
        // Kept before it runs, so that the line that fails is the last one in the answer.
        lastLines.push_back(line);
        if (lastLines.size() > kLinesInAFailure) lastLines.pop_front();
        vocabulary.Run(session, ScriptLine(line));
        session.FailOnNewExceptions();
    }

    const std::deque<std::string>& LastLines() const { return lastLines; }

private:
    Vocabulary vocabulary;
    std::ofstream file;
    std::deque<std::string> lastLines;
};

}  // namespace

Json RunMonkey(const DriveOptions& options, const MonkeyOptions& monkey) {
    // Opened before the session starts and outside the try, so an unwritable record throws to the
    // caller.
    Transcript transcript(monkey.record);
    Observer observer;
    Session session(options);
    session.afterTick = [&] { observer.AfterTick(); };
    MonkeyMind mind(options.seed);

    Json answer = {{"ok", true}};
    try {
        // Run as a line, so that the recording holds the rate too.
        transcript.Run(session, fmt::format("fail-rate {}", monkey.failRate));
        while (observer.Minutes() < monkey.minutes)
            for (const std::string& line : mind.NextMove(observer.IsKeptWaiting())) transcript.Run(session, line);
    } catch (const std::exception& failure) {
        answer = {{"ok", false},
                  {"error", failure.what()},
                  {"seed", options.seed},
                  {"minute", observer.Minutes()},
                  {"lastLines", transcript.LastLines()}};
    }
    // Both outcomes get the counts.
    answer.update(observer.Summary());
    return answer;
}

}  // namespace fw::drive
