/*
 * Chooses the monkey's next script lines by weighted chance. NextMove first deals with a quit
 * request and the arrival in a level, then may interrupt the game, and otherwise rides or works
 * the menus, depending on whether a bike obeys. Taps are counted by button name and make a button
 * less likely, while the last taps before a level are remembered as ways to a race. The draws
 * share one random stream, so adding or reordering a draw changes what a seed plays.
 */
#include "drive/monkey_mind.h"

#include <numeric>

#include <fmt/format.h>

#include "drive/gestures.h"
#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text_field.h"
#include "game/menu_framework/game_engine_menu.h"
#include "game/race/game.h"
#include "game/race/global.h"

namespace fw::drive {
namespace {

// The chances of a move.
constexpr float kInterruptionChance = 0.015f;
constexpr float kFidgetChance = 0.2f;
constexpr float kRecklessLevelChance = 0.2f;
constexpr float kSlipChance = 0.1f;  // of taking the bike from the pilot
constexpr float kRecklessSlipChance = 0.8f;
constexpr float kHasteChance = 0.15f;  // of going on while a menu is still sliding

// A button that was never tapped has an appeal of 1.
constexpr float kAppealOfWaiting = 0.15f;
constexpr float kAppealOfRacing = 5;
constexpr int kTapsBetweenRaces = 30;
constexpr size_t kTrailLength = 3;

constexpr const char* kDevices[] = {"gamepad", "keyboard", "touch"};
constexpr const char* kKeys[] = {"Up",    "Down", "Left", "Right",     "Return",   "Escape",
                                 "Space", "C",    "Tab",  "Backspace", "PageDown", "Left Shift"};
// "a" stands here twice, so it comes up in 2 of 12 picks.
constexpr const char* kPadButtons[] = {
    "a", "a", "b", "x", "y", "start", "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};
constexpr const char* kTexts[] = {"monkey",
                                  "banana123",
                                  "monkey@freewheel.example",
                                  " ",
                                  "<color=red>{}%s",
                                  "'; DROP TABLE players; --",
                                  "Ünï çödé 自転車",
                                  "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"};
// A minute, a quarter of an hour, four hours, just over a day and just over a week.
constexpr int kClockJumps[] = {60, 15 * 60, 4 * 3600, 25 * 3600, 8 * 24 * 3600};  // s

/// Buttons of one name are told apart by their order, since captions hold amounts and countdowns.
std::vector<std::string> NamesOf(const std::vector<ui::TapTarget>& targets) {
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const ui::TapTarget& target : targets) {
        const Node& node = target.selectable->GetNode();
        const auto* menu = node.GetInParents<GameEngineMenu>();
        // The number counts equal node names across all the menus in the list: a "Close" in menu A
        // and one in menu B become "A/Close/0" and "B/Close/1".
        names.push_back(fmt::format("{}/{}/{}", menu ? menu->GetNode().name : "", node.name, seen[node.name]++));
    }
    return names;
}

/// An index, drawn in proportion to its weight.
size_t Draw(Random& random, const std::vector<float>& weights) {
    // With weights 1, 0.5 and 0.15, a draw of 1.2 leaves 0.2 after the first and falls below zero
    // at the second, so the answer is 1. The last weight is never subtracted, so rounding cannot
    // lead past the end. The weights must not be empty.
    float rest = random.Real(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    size_t index = 0;
    while (index + 1 < weights.size() && (rest -= weights[index]) > 0) ++index;
    return index;
}

}  // namespace

Game* GameInHand() {
    const Global* global = Global::global();
    return global && global->game->localPlayerBiker && !global->game->ignoreControls() ? global->game.Get() : nullptr;
}

// The complement keeps the stream apart from the game's, which has the same seed.
MonkeyMind::MonkeyMind(uint64_t seed) : random(~seed) {}

MonkeyMind::Move MonkeyMind::NextMove(bool isKeptWaiting) {
    // Comes before any draw, so a quit takes nothing from the random stream.
    if (Runtime::Current().IsQuitRequested()) return {"restart"};
    // Noting the arrival empties the trail, so it happens once for a level that was reached by
    // taps.
    if (Global::global() && !trail.empty()) NoteArrivalInLevel();
    if (random.Chance(kInterruptionChance)) return Interrupt(!isKeptWaiting);
    return GameInHand() ? Ride() : WorkMenus();
}

void MonkeyMind::NoteArrivalInLevel() {
    waysToRace.insert(trail.begin(), trail.end());
    trail.clear();
    // Ways to a race fall back to their ordinary appeal until more than 30 further taps have been
    // made outside a level.
    tapsSinceRace = 0;
    isReckless = random.Chance(kRecklessLevelChance);
}

MonkeyMind::Move MonkeyMind::Ride() {
    // Usually nine moves in ten go to the pilot, in a reckless level only one in five. The rest
    // are split evenly between a fidget and a push of the stick.
    if (!random.Chance(isReckless ? kRecklessSlipChance : kSlipChance)) {
        const char* device = random.Pick(kDevices);
        return {fmt::format("ride-for {} {}", random.Int(4, 20), device)};
    }
    if (random.Chance(0.5f)) return Fidget();
    // Doubling stretches each component to between -2 and 2, so 0.6 becomes 1.2 and strong pushes
    // are common.
    const Vec2 stick = Vec2(random.InsideUnitSphere());
    return {fmt::format("stick {:.1f} {:.1f} {:.1f}", 2 * stick.x, 2 * stick.y, random.Real(0.2f, 3))};
}

MonkeyMind::Move MonkeyMind::WorkMenus() {
    Move move = random.Chance(kFidgetChance) ? Fidget() : TapButton(ui::TapTargets());
    move.push_back(Pause());
    return move;
}

float MonkeyMind::AppealOf(const std::string& button) const {
    // Counts for more than a fresh button's 1, however often this one has been tapped.
    if (tapsSinceRace > kTapsBetweenRaces && waysToRace.contains(button)) return kAppealOfRacing;
    const auto tapped = taps.find(button);
    // 1 when never tapped, 1/2 after one tap, 1/5 after four; it never reaches zero.
    return 1.0f / float(1 + (tapped == taps.end() ? 0 : tapped->second));
}

MonkeyMind::Move MonkeyMind::TapButton(const std::vector<ui::TapTarget>& targets) {
    const std::vector<std::string> names = NamesOf(targets);
    std::vector<float> appeals;
    appeals.reserve(names.size() + 1);
    for (const std::string& name : names) appeals.push_back(AppealOf(name));
    // Waiting is the last entry, so its index equals the number of targets. It also gives Draw
    // something to choose from when there is no target at all.
    appeals.push_back(kAppealOfWaiting);
    const size_t chosen = Draw(random, appeals);
    if (chosen == targets.size()) return {"wait 0.5"};

    ++taps[names[chosen]];
    // Taps inside a level, such as those in its menus, lead to no race and stay out of the trail.
    if (!Global::global()) {
        ++tapsSinceRace;
        trail.push_back(names[chosen]);
        if (trail.size() > kTrailLength) trail.pop_front();
    }
    const Vec2 pixel = PixelOfPoint(targets[chosen].point);
    Move move = {fmt::format("tap {} {}  # {}", pixel.x, pixel.y, names[chosen])};
    if (dynamic_cast<ui::TextField*>(targets[chosen].selectable))
        move.push_back(fmt::format("type \"{}\"", random.Pick(kTexts)));
    return move;
}

// Each draw has a statement of its own, because the order in which arguments are worked out is the compiler's choice.
MonkeyMind::Move MonkeyMind::Fidget() {
    enum Kind { kTapAnywhere, kDrag, kKey, kPad, kUnplug };
    // The weights stand in the order of Kind and add up to 11, so a drag comes up 3 times in 11
    // and a pad button 4 times.
    switch (Draw(random, {1, 3, 2, 4, 1})) {
        case kTapAnywhere: return {"tap " + AnyPixel()};
        case kDrag: {
            const std::string from = AnyPixel(), to = AnyPixel();
            return {fmt::format("drag {} {} {:.2f}", from, to, random.Real(0.05f, 0.6f))};
        }
        case kKey: return {fmt::format("key \"{}\"", random.Pick(kKeys))};
        case kPad: return {fmt::format("pad {}", random.Pick(kPadButtons))};
        default: return {"unplug"};
    }
}

MonkeyMind::Move MonkeyMind::Interrupt(bool mayRestart) {
    enum Kind { kGlanceAway, kPutAway, kClockJump, kRestart };
    // Drawn even when the kind chosen below has no use for it, so every interruption takes the
    // same draws.
    const std::string jump = fmt::format("clock +{}", random.Pick(kClockJumps));
    // A weight of 0 rules the restart out: the draw is at most 5, which the first three weights
    // use up. Otherwise it comes up once in six.
    switch (Draw(random, {2, 2, 1, mayRestart ? 1.0f : 0.0f})) {
        case kGlanceAway: return {"background", "wait 1", "foreground"};
        case kPutAway: return {"background", jump, "foreground"};
        case kClockJump: return {jump};
        default: return {"restart"};
    }
}

std::string MonkeyMind::AnyPixel() {
    const int x = random.Int(0, GetScreen().Width()), y = random.Int(0, GetScreen().Height());
    return fmt::format("{} {}", x, y);
}

std::string MonkeyMind::Pause() {
    return fmt::format("wait {:.2f}", random.Chance(kHasteChance) ? random.Real(0, 0.3f) : random.Real(0.5f, 1));
}

}  // namespace fw::drive
