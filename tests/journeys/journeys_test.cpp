// Every .txt file in this folder is a driver script and a test. A first line "# options: --config tv" sets it up.

#include <sstream>

#include <gtest/gtest.h>

#include "drive/command_line.h"
#include "drive/script.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace fw::drive {
namespace {

constexpr std::string_view kOptionsPrefix = "# options:";

std::filesystem::path JourneysFolder() {
    return ProgramFolder() / "journeys";
}

// Directory order is unspecified, so the names are sorted to keep the test order stable.
std::vector<std::string> JourneyNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(JourneysFolder()))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

DriveOptions OptionsOf(const std::string& script) {
    if (!script.starts_with(kOptionsPrefix)) return {};
    // Takes the rest of the first line. Without a newline, find gives npos and substr stops at the
    // end of the text.
    return ParseDriveOptions(script.substr(kOptionsPrefix.size(), script.find('\n') - kOptionsPrefix.size()));
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, Succeeds) {
    const std::string text = ReadFile(JourneysFolder() / (GetParam() + ".txt")).value();
    std::istringstream script(text);
    std::ostringstream answers;
    const LogCapture log;
    {
        // The inner scope ends the session before the caught exceptions are compared, so those
        // raised while it shuts down count too.
        Session session(OptionsOf(text));
        // On failure the message is the last answer, cut from where its JSON begins.
        EXPECT_TRUE(RunScript(session, script, answers, AfterFailure::Stop))
            << answers.str().substr(answers.str().rfind("{\"ok\""));
    }
    // The exchange empties the shared list, which keeps one journey's exceptions out of the next.
    EXPECT_EQ(std::exchange(CaughtExceptions(), {}), std::vector<std::string>{});
    if (HasFailure())
        for (const auto& line : log.Lines()) std::cerr << line.message << '\n';
}

// File names become test names, and googletest accepts just letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Scripts, Journey, testing::ValuesIn(JourneyNames()),
                         [](const auto& journey) { return journey.param; });

}  // namespace
}  // namespace fw::drive
