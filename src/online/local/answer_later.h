#pragma once

#include "engine/scene/runtime.h"

namespace fw::online {

/// Calls back in the next tick, as an outside service would. An empty callback is skipped.
template <class Callback, class... Args>
void AnswerLater(Callback callback, Args... args) {
    if (callback) Runtime::Current().Post([callback = std::move(callback), args...] { callback(args...); });
}

}  // namespace fw::online
