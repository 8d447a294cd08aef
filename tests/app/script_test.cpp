/*
 * Feeds script text to RunScript and checks both sides: the answers it prints, one line per
 * command, and what the game notices. The fixture loads a stage whose Witness component writes
 * input and app events into `notes`, and Run collects the answers of one script. The same session
 * serves all the runs of a test, so what one run does to the game is still there in the next.
 */
#include "drive/script.h"

#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/kit/controls.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace fw::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what reaches the game.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& notes) : notes(notes) {}

    void OnUpdate() override {
        Input& input = GetInput();
        for (const char* action : {"Pump", "Camera", "Move Vertical"})
            if (input.Player().ButtonDown(action)) notes.emplace_back(action);
        for (const Keystroke& stroke : input.Keystrokes())
            if (!stroke.text.empty()) notes.push_back(stroke.text);
        // Just the end of a touch is noted, so a drag leaves one note with the place where it was
        // let go.
        for (const Touch& touch : input.Touches())
            if (touch.IsOver()) notes.push_back(fmt::format("lift {} {}", touch.position.x, touch.position.y));
    }
    void OnAppPause(bool paused) override { notes.emplace_back(paused ? "paused" : "resumed"); }
    void OnAppQuit() override { notes.emplace_back("quit"); }

private:
    std::vector<std::string>& notes;
};

class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        GetScene().Register("Stage", [this](Node& root) { root.AddChild("Witness").Add<Witness>(notes); });
        GetScene().Load("Stage");
        session.Tick();
    }

    bool Run(const std::string& text, AfterFailure afterFailure = AfterFailure::Stop) {
        std::istringstream script(text);
        std::ostringstream output;
        const bool succeeded = RunScript(session, script, output, afterFailure);
        // Each run replaces the answers, while `notes` goes on growing.
        answers = Split(Trim(output.str()), '\n');
        return succeeded;
    }

    LogCapture log;
    // Members die in reverse order, so the notes outlive `session`, should a Witness still write
    // to them while it ends.
    std::vector<std::string> notes;
    std::vector<std::string> answers;
    Session session{{}};
};

TEST_F(ScriptTest, LinesReachTheGameAsDeviceEvents) {
    EXPECT_TRUE(Run(R"(
        # A comment and a blank line get no answer.

        key "Left Shift"
        pad y 0.1
        stick 0 1 0.1
        type "a \"b\" #c"
        tap 10 0
        drag 0 0 100 719 0.2
        expect scene == Stage
        background
        foreground
        restart)"))
        << answers.back();
    EXPECT_EQ(answers, std::vector<std::string>(10, R"({"ok":true})"));
    // Script pixels count from the top and touches from the bottom of a screen 720 high, and a
    // touch lands in the middle of its pixel. `tap 10 0` arrives at x 10 + 0.5 and y 720 - 0.5 =
    // 719.5, and the drag that ends at 100 719 is lifted at 100.5 0.5.
    EXPECT_THAT(notes, ElementsAre("Pump", "Camera", "Move Vertical", "a \"b\" #c", "lift 10.5 719.5", "lift 100.5 0.5",
                                   "paused", "resumed", "quit"));
}

TEST_F(ScriptTest, ButtonsAreTappedByCaptionByNameAndWhereTheStateSays) {
    Node& canvas = GetScene().AddNode("Canvas");
    ui::AddCanvas(canvas, 1000);
    // The cover takes hits as well and is added first; each tap still has to reach the button.
    kit::Patch(canvas, "Cover", kBlack).takesHits = true;
    auto& button = kit::Place(kit::Button(canvas, "ButtonGo", "LET'S GO"), ui::Align::TopLeft);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    ASSERT_TRUE(Run("wait 0.1\nwait-text \"S GO\"\ntap \"LET'S GO\"\ntap ButtonGo\nstate")) << answers.back();
    const Json listed = ParseJson(answers.back())->at("buttons").at(0);
    EXPECT_EQ(listed["text"], "LET'S GO");
    EXPECT_LT(listed["y"], 100) << "pixels count from the top";
    EXPECT_TRUE(Run(fmt::format("tap {} {}", listed["x"].get<int>(), listed["y"].get<int>())));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScriptTest, ABadLineSaysWhatIsWrong) {
    const struct {
        std::string line, error;
    } cases[] = {{"dance", "no line 'dance'"},
                 {"wait", "usage: wait SECONDS"},
                 {"wait soon", "not a number"},
                 {"wait -1", "not a length of time"},
                 {"key Nothing", "no key 'Nothing'"},
                 {"type \"open", "closing quote"},
                 {"tap 5000 5", "off the screen"},
                 {"tap \"NOWHERE\"", "no button 'NOWHERE'"},
                 {"wait-text \"NEVER\" 0.1", "did not appear"},
                 {"expect weather == fine", "no key 'weather'"},
                 {"expect scene != Stage", "but it is"},
                 {"expect quit < 3", "but it is false"}};
    for (const auto& [line, error] : cases) {
        EXPECT_FALSE(Run(line)) << line;
        EXPECT_THAT(answers, ElementsAre(HasSubstr(error)));
    }
}

TEST_F(ScriptTest, AFailureEndsAFileButNotAConversation) {
    EXPECT_FALSE(Run("dance\nwait 0"));
    // `dance` fails and `wait 0` is not reached. With GoOn both lines are answered, yet the run as
    // a whole still counts as failed.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(Run("dance\nwait 0", AfterFailure::GoOn));
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ScriptTest, ACaughtExceptionFailsItsLine) {
    Runtime::Current().Post([] { throw std::runtime_error("flat tyre"); });
    EXPECT_FALSE(Run("wait 1"));
    EXPECT_THAT(answers, ElementsAre(HasSubstr("flat tyre")));
    // The list is kept outside the fixture, so this planned exception would otherwise be left for
    // a later check to find.
    CaughtExceptions().clear();
}

}  // namespace
}  // namespace fw::drive
