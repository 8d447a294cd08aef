/*
 * Runs coroutines piece by piece: co_await stores a Wait in the promise, and Advance resumes the
 * coroutine once that wait is over.
 */
#include "engine/scene/routine.h"

#include <memory>

#include "engine/scene/game_time.h"
#include "engine/scene/scheduler.h"

namespace fw {

Wait NextFrame() {
    return Until([] { return true; });
}

Wait Seconds(float scaledSeconds) {
    return Until([due = Time::Now() + scaledSeconds] { return IsDue(due, Time::Now()); });
}

Wait UnscaledSeconds(float seconds) {
    return Until([due = Time::UnscaledNow() + seconds] { return IsDue(due, Time::UnscaledNow()); });
}

Wait Until(std::function<bool()> condition) {
    // The frame is taken at the call, so even a condition that already holds ends the wait no
    // sooner than the next frame.
    return {[frame = Time::Frame(), condition = std::move(condition)] { return Time::Frame() > frame && condition(); }};
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

bool Routine::Advance() {
    promise_type& promise = coroutine.promise();
    // Before the first run no condition is set, and the coroutine starts without waiting.
    if (promise.wait.isOver && !promise.wait.isOver()) return true;
    promise.wait = {};
    coroutine.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return !coroutine.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    // The inner routine starts at once; if it ends without a wait, the outer one carries on in the
    // same tick.
    if (!inner.Advance()) return {.isNeeded = false};
    // std::function needs a copyable callable and a Routine can only be moved, hence the shared
    // pointer.
    return await_transform(Wait{[inner = std::make_shared<Routine>(std::move(inner))] { return !inner->Advance(); }});
}

}  // namespace fw
