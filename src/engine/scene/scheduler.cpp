/*
 * Advances timers, then routines, then tweens, once per tick. Work that has ended is marked by
 * clearing its entry's owner.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/guard.h"

namespace fw {
namespace {

void FireIfDue(OwnedWork<Scheduler::Timer>::Entry& entry) {
    Scheduler::Timer& timer = entry.work;
    const double now = Time::Now();
    if (!IsDue(timer.due, now)) return;

    timer.due += timer.period;
    // Missed firings are skipped, not made up for: with period 1, due at 10 and now 13.5, the next
    // is at 14.5.
    if (IsDue(timer.due, now)) timer.due = now + timer.period;
    // A period of 0 means a single firing. It is ended before the callback, so a throw cannot make
    // it fire again.
    if (timer.period == 0) entry.owner = nullptr;
    Guarded(entry.name.c_str(), timer.callback);
}

void AdvanceTween(OwnedWork<Scheduler::RunningTween>::Entry& entry) {
    auto& [tween, elapsed] = entry.work;
    // Elapsed time includes the delay: with delay 1 and duration 2, elapsed 2 is halfway.
    elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!IsDue(tween.delay, elapsed)) return;

    const bool finished = IsDue(tween.delay + tween.duration, elapsed);
    // The end value is exactly 1 whatever the easing, and a duration of 0 finishes here without a
    // division.
    const float progress = finished ? 1 : Eased(tween.ease, float(elapsed - tween.delay) / tween.duration);
    if (finished) entry.owner = nullptr;
    if (tween.apply) tween.apply(progress);
    if (finished && tween.onFinished) tween.onFinished();
}

}  // namespace

void Scheduler::Run() {
    timers.ForEach(FireIfDue);
    routines.ForEach(Advance);
    tweens.ForEach([](auto& entry) { Guarded("tween", [&] { AdvanceTween(entry); }); });
}

void Scheduler::Advance(OwnedWork<Routine>::Entry& routine) {
    // Stays false if Advance throws, so a failed routine is ended and not resumed.
    bool hasMore = false;
    Guarded("routine", [&] { hasMore = routine.work.Advance(); });
    if (!hasMore) routine.owner = nullptr;
}

}  // namespace fw
