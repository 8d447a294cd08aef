#include "drive/race_series.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "drive/campaign_player.h"
#include "drive/menus.h"
#include "drive/stopwatch.h"
#include "drive/window_frames.h"
#include "engine/core/memory.h"
#include "engine/render/frame.h"
#include "engine/render/pictures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/font.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"

namespace fw::drive {
namespace {

/// Taps and waits without a race in between: far more than the longest way from one race to the next.
constexpr int kMostStepsBetweenRaces = 400;
/// The race whose memory the last one is held to: by then every screen has been met and the caches are full. Later
/// courses are new, but none may add for good.
constexpr int kSettledRace = 10;
/// On the map, long enough for it to be drawn a few times over.
constexpr float kMapSettleSeconds = 1;

int CountNodes(const std::vector<Node*>& nodes) {
    int count = int(nodes.size());
    for (const Node* node : nodes) count += CountNodes(node->Children());
    return count;
}

bool IsOnLevelMap() {
    return CurrentMenuName() == "MenuGameModeFreeRide" && !IsSpinnerShown();
}

/// One race's line. Its summary, while the course is still loaded, and the map after it, which every race returns to:
/// there each race leaves behind the same screen, and what it kept.
struct RaceMemory {
    Json line;
    double summaryMb = 0;
    double mapMb = 0;
};

RaceMemory AtSummary(int race) {
    const LevelDefinition* level = GameProfile::Instance()->selectedLevelDefinition();
    const MemoryUse memory = MeasureMemory();
    return {{{"race", race},
             {"level", level ? level->Key() : ""},
             {"summaryRssMb", memory.resident},
             {"summaryNodes", CountNodes(GetScene().TopLevelNodes())}},
            memory.resident};
}

void OnMap(RaceMemory& race) {
    const DeviceCopies copies = CountDeviceCopies();
    const MemoryUse memory = MeasureMemory();
    race.mapMb = memory.resident;
    race.line.update({{"rssMb", memory.resident},
                      {"heapInUseMb", memory.heapInUse},
                      {"heapHeldMb", memory.heapHeld},
                      {"nodes", CountNodes(GetScene().TopLevelNodes())},
                      {"deviceMeshes", copies.meshes},
                      {"deviceTextures", copies.textures},
                      {"pictures", Pictures().LoadedCount()},
                      {"glyphPagesMb", double(ui::Fonts().AtlasTexels() * sizeof(Color32)) / (1024 * 1024)}});
}

/// The last race held to the settled one, on the map and at the summary.
Json Verdict(const std::vector<RaceMemory>& races, double mostGrowth) {
    if (std::ssize(races) <= kSettledRace) return Json::object();
    const RaceMemory& settled = races[kSettledRace - 1];
    const RaceMemory& last = races.back();
    const auto later = std::span(races).subspan(kSettledRace - 1);
    const double highestSummary = std::ranges::max(later, {}, &RaceMemory::summaryMb).summaryMb;
    return {{"settledRssMb", settled.mapMb},
            {"lastRssMb", last.mapMb},
            {"growthSinceSettled", last.mapMb / settled.mapMb - 1},
            {"settledSummaryRssMb", settled.summaryMb},
            {"lastSummaryRssMb", last.summaryMb},
            {"highestSummaryRssMb", highestSummary},
            {"held", last.mapMb <= settled.mapMb * (1 + mostGrowth)}};
}

}  // namespace

Json RunRaceSeries(DriveOptions options, const RaceSeriesOptions& series,
                   const std::function<void(const Json&)>& report) {
    Window window({"Freewheel", options.game.width, options.game.height, options.game.fullscreen});
    Session session(options);
    int ticks = 0;
    session.afterTick = [&] {
        if (++ticks % series.drawEvery == 0) ShowNow(window);
    };
    CampaignPlayer player(session);
    player.ridesOnAfterTheMap = true;

    const Stopwatch stopwatch;
    std::vector<RaceMemory> races;
    bool awaitingMap = false;
    Json answer = {{"ok", true}};
    try {
        while (player.races < series.races || awaitingMap) {
            if (player.stepsSinceRace > kMostStepsBetweenRaces)
                throw StepFailure("no race came of it in the menu '" + CurrentMenuName() + "'");
            if (awaitingMap && IsOnLevelMap()) {
                session.Wait(kMapSettleSeconds);
                OnMap(races.back());
                report(races.back().line);
                awaitingMap = false;
                continue;
            }
            const int before = player.races;
            player.Step();
            if (player.races == before) continue;
            races.push_back(AtSummary(player.races));
            awaitingMap = true;
        }
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}, {"menu", CurrentMenuName()}};
    }
    session.afterTick = nullptr;

    answer["races"] = player.races;
    answer["wallSeconds"] = stopwatch.Seconds();
    answer.update(Verdict(races, series.mostGrowth));
    return answer;
}

}  // namespace fw::drive
