#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace fw {

/// A bare runtime on a virtual clock. The test fails if the frame loop catches an exception, and prints the log
/// when it fails.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Tick(int count = 1);
    void RunFor(float seconds);
    /// Ticks until the condition holds, and answers whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);
    /// Quits and starts an empty runtime at the same date.
    void RestartRuntime(uint64_t seed = 1);

    LogCapture log;
    std::optional<Runtime> runtime;
};

}  // namespace fw
