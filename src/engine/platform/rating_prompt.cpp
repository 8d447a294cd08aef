/*
 * Keeps launch counts and prompt times in a JSON file and decides from them when a review prompt
 * may appear. Construction loads the file, adds this run and saves, so Ask already sees the
 * current launch. A request that passes goes out through onShow, and Answer then either leaves it
 * to return later or settles it until Reset.
 */
#include "engine/platform/rating_prompt.h"

#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace fw {
namespace {

constexpr const char* kCountsFile = "rating.json";

}  // namespace

RatingPrompt::RatingPrompt() : firstLaunch(DateTime::UtcNow()) {
    Load();
    ++launches;
    Save();
}

bool RatingPrompt::Ask(const RatingRequest& request) {
    const DateTime now = DateTime::UtcNow();
    // The first wait runs from the first launch, each later one from the last prompt.
    const DateTime due = lastPrompt ? *lastPrompt + TimeSpan::Hours(request.hoursBetweenPrompts)
                                    : firstLaunch + TimeSpan::Hours(request.hoursUntilFirstPrompt);
    if (isSettled || launches < request.launchesUntilPrompt || now < due) return false;

    // Stored before the listeners run, so that one may call Answer at once, and a run that ends
    // with the prompt open still starts the next wait.
    lastPrompt = now;
    reviewAddress = request.reviewAddress;
    Save();
    onShow.Raise(request);
    return true;
}

void RatingPrompt::Answer(RatingAnswer answer) {
    // Later has nothing to save, since Ask has already recorded the time.
    if (answer == RatingAnswer::Later) return;
    if (answer == RatingAnswer::Rate) GetPlatform().OpenAddress(reviewAddress);
    isSettled = true;
    Save();
}

void RatingPrompt::Reset() {
    // One rather than zero, because the constructor will not count this run again.
    launches = 1;
    firstLaunch = DateTime::UtcNow();
    lastPrompt.reset();
    isSettled = false;
    Save();
}

void RatingPrompt::Load() {
    const auto text = ReadFile(GetPlatform().FilesFolder() / kCountsFile);
    if (!text) return;
    try {
        const DataValue counts = DataValue::Parse(*text, kCountsFile);
        // The fields are set in turn, so an error part way keeps those already read and leaves the
        // rest as they were.
        launches = counts.Get<int>("launches");
        isSettled = counts.Get<bool>("settled");
        firstLaunch = DateTime::ParseIso8601(counts.Get<std::string>("firstLaunch")).value_or(firstLaunch);
        lastPrompt = DateTime::ParseIso8601(counts.Get<std::string>("lastPrompt", ""));
    } catch (const DataError& error) {
        LogWarning("RatingPrompt: {}", error.what());
    }
}

void RatingPrompt::Save() const {
    Json counts = {{"launches", launches}, {"settled", isSettled}, {"firstLaunch", firstLaunch.ToIso8601()}};
    if (lastPrompt) counts["lastPrompt"] = lastPrompt->ToIso8601();
    try {
        WriteFileAtomically(GetPlatform().FilesFolder() / kCountsFile, DumpJson(counts));
    } catch (const std::system_error& error) {
        LogWarning("RatingPrompt: {}", error.what());
    }
}

}  // namespace fw
