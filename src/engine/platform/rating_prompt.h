#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace fw {

struct RatingRequest {
    std::string title;
    std::string message;
    std::string reviewAddress;
    int launchesUntilPrompt = 0;
    double hoursUntilFirstPrompt = 0;
    double hoursBetweenPrompts = 0;
};

enum class RatingAnswer { Rate, Later, Never };

/// Decides when to ask the player for a review, by counts that it keeps in the files folder: Service<RatingPrompt>().
class RatingPrompt {
public:
    /// Counts this run as a launch.
    RatingPrompt();

    /// Raises `onShow` if the request's conditions are met, and answers whether it did.
    bool Ask(const RatingRequest& request);
    /// For whoever draws the prompt. Rate opens the review page; after Rate or Never it is not shown again.
    void Answer(RatingAnswer answer);
    /// Starts the counts afresh, with this run as the first launch.
    void Reset();

    Event<const RatingRequest&> onShow;

private:
    void Load();
    void Save() const;

    int launches = 0;
    DateTime firstLaunch;
    std::optional<DateTime> lastPrompt;
    bool isSettled = false;
    std::string reviewAddress;
};

}  // namespace fw
