/*
 * Measures how fast a level runs in a real window. RunBench waits for the main menu, then loads
 * and rides the level until one FrameLog, shared by the rides, holds enough seconds. MeasureRace
 * hangs the drawing and timing on the session's afterTick hook while a Pilot rides. The log is
 * then boiled down to one JSON answer.
 */
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "drive/level_start.h"
#include "drive/pilot.h"
#include "drive/race_commands.h"
#include "drive/stopwatch.h"
#include "drive/vocabulary.h"
#include "drive/window_frames.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/ui/inspection.h"
#include "game/race/game.h"
#include "game/race/global.h"

namespace fw::drive {
namespace {

// Starts during static initialisation, before main, so bootMs includes reading the command line.
const Stopwatch sinceProcessStart;

/// The frames drawn while the race ran.
struct FrameLog {
    std::vector<double> milliseconds;
    double totalSeconds = 0;
    int64_t triangles = 0, drawCalls = 0;

    void Add(double frameMilliseconds, FrameStats stats) {
        milliseconds.push_back(frameMilliseconds);
        totalSeconds += frameMilliseconds / 1000;
        triangles += stats.triangles;
        drawCalls += stats.drawCalls;
    }
    int64_t Count() const { return int64_t(milliseconds.size()); }
    double Percentile(int percent) {
        // Rounds down to a place in the sorted order: of 200 frames the 99th percentile is place
        // 199 * 99 / 100 = 197, the third slowest. There must be at least one frame. nth_element
        // reorders the log, which is why this method is not const.
        const auto place = milliseconds.begin() + (Count() - 1) * percent / 100;
        std::ranges::nth_element(milliseconds, place);
        return *place;
    }
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

/// Rides the loaded level until it is over or the log is long enough. Of the intro it draws just enough to have every
/// shader compiled.
void MeasureRace(Session& session, Window& window, float seconds, FrameLog& frames) {
    const Game& game = *Global::global()->game;
    Stopwatch frame;
    session.afterTick = [&] {
        if (game.isGameRunning()) {
            const FrameStats stats = ShowNow(window);
            frames.Add(frame.Milliseconds(), stats);
        } else if (game.intro == Game::kGo) {
            ShowNow(window);
        }
        // Restarted after the drawing, so a frame's time spans the next tick and its picture.
        frame = {};
    };
    Pilot pilot(session);
    pilot.RideUntil(
        [&] { return frames.totalSeconds >= seconds || game.end != 0 || game.tutorStep == Game::kTutorialCompleted; });
    // The hook refers to locals of this function and must not outlive them.
    session.afterTick = nullptr;
}

}  // namespace

Json RunBench(DriveOptions options, const std::string& key, float seconds) {
    Window window({"Freewheel", options.game.width, options.game.height, options.game.fullscreen});
    Session session(options);
    if (!session.WaitUntil([] { return !ui::TapTargets().empty(); }, kDefaultTimeoutSeconds))
        throw StepFailure("the main menu shows no buttons");
    ShowNow(window);
    const double bootMs = sinceProcessStart.Milliseconds();

    // A fast machine gets through the level in less time than is asked for, and rides it again.
    FrameLog frames;
    std::optional<double> loadMs;
    // `seconds` must be above 0, or there is no load time and no frame to average below.
    while (frames.totalSeconds < seconds) {
        SelectLevel(session, key);
        const Stopwatch loading;
        LoadSelectedLevel(session);
        ShowNow(window);
        // The first load alone counts; a later one may find things already in memory.
        if (!loadMs) loadMs = loading.Milliseconds();

        const int64_t before = frames.Count();
        MeasureRace(session, window, seconds, frames);
        // A ride without a frame adds no time, so the loop would never end.
        if (frames.Count() == before) throw StepFailure("the race did not start");
    }
    // 600 frames in 10 s make 60 fps. The triangles and draw calls are whole-number averages per
    // frame, rounded down.
    return {{"fps", double(frames.Count()) / frames.totalSeconds},
            {"p99FrameMs", frames.Percentile(99)},
            {"peakRssMb", PeakMegabytes()},
            {"bootMs", bootMs},
            {"loadMs", *loadMs},
            {"triangles", frames.triangles / frames.Count()},
            {"drawCalls", frames.drawCalls / frames.Count()}};
}

}  // namespace fw::drive
