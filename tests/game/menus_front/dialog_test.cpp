/*
 * Opens dialogs in a scene that holds little more than a menu manager, and judges them by what a
 * player would see and could tap. A test instantiates a dialog template, sets its texts and
 * callbacks, pushes it on the manager and lets time run before it reads the interface back. What a
 * dialog does over time shows up after a RunFor, so the lengths of those waits are part of what is
 * checked.
 */
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/screens/dialogs.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "game/foundation/game_engine_input.h"
#include "game/game_test.h"
#include "game/menus_front/base/dialog_tutor.h"

namespace fw {
namespace {

using testing::ElementsAre;

class DialogTest : public GameTest {
protected:
    // The builder has to be registered before LoadScene asks for it by name. It is also what fills
    // in manager, so the handle is of use once the scene has loaded.
    DialogTest() {
        GetScene().Register("Menus", [this](Node& root) {
            const kit::MenuScene scene = kit::AddMenuScene(root);
            manager = scene.manager;
            manager->intialMenu = kit::BareMenu<Menu>(scene.screens);
        });
        LoadScene("Menus");
    }

    // Lists node names, not captions: the button captioned YES appears as Right. The order is that
    // of ui::TapTargets(), and ElementsAre compares it too.
    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ui::TapTarget& target : ui::TapTargets()) names.push_back(target.selectable->GetNode().name);
        return names;
    }

    Handle<MenuManager> manager;
};

TEST_F(DialogTest, ShowsCaptionedButtonsAndIsGoneAfterAClosingOne) {
    // Held by handle, because the test outlives the dialog and asks at the end whether it is gone.
    const Handle<Dialog> dialog = content::DialogTemplate().Instantiate();
    std::string pressed;
    dialog->labelButtonLeft->SetText("NO");
    dialog->labelButtonRight->SetText("YES");
    dialog->onLeftButton = [&](Dialog&) { pressed += 'L'; };
    dialog->onRightButton = [&](Dialog&) { pressed += 'R'; };
    // The right button now reports without closing, and closing reports as the left button, so one
    // dialog can go through both paths in turn.
    dialog->dontCloseOnRightClick = dialog->onCloseIsLeft = true;
    manager->PushMenu(dialog);
    RunFor(0.5f);
    EXPECT_THAT(Buttons(), ElementsAre("Left", "Right", "Back"));

    dialog->OnRightButtonClicked();
    EXPECT_EQ(manager->CurrentMenu, dialog.Get());
    dialog->OnCloseClicked();
    // A second close while the dialog is still leaving must not report again: the record has to be
    // RL, not RLL.
    dialog->OnCloseClicked();
    RunFor(0.5f);
    EXPECT_EQ(pressed, "RL");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(manager->CurrentMenu, manager->intialMenu.Get());
}

TEST_F(DialogTest, TheTeachersButtonsWaitForHisLinesAndThenTakeTheFocus) {
    // What had the focus beneath stays selectable, and a gamepad would have pressed it.
    Node& beneath = GetScene().AddNode("Beneath");
    beneath.Add<ui::Button>();
    GameEngineInput::SelectObject(&beneath);
    DialogTutor& dialog = content::DialogTutorTemplate(nullptr).Instantiate();
    // The empty line in the middle must be passed over without leaving an empty text on screen.
    dialog.texts = {"A", "", "B"};
    dialog.labelButtonRight->SetText("GOT IT");
    manager->PushMenu(&dialog);
    RunFor(0.45f);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("A"));
    EXPECT_THAT(Buttons(), ElementsAre());
    // At 0.45 s the first line stands alone with no button; by 0.95 s in all, the rest must be
    // there.
    RunFor(0.5f);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("A", "B", "GOT IT"));
    EXPECT_THAT(Buttons(), ElementsAre("Right"));
    EXPECT_EQ(GameEngineInput::selectedObject(), dialog.panelButtonRight.Get());
}

TEST_F(DialogTest, TheEnterKeyShowsBesideTheTeachersButtonWhileTheKeyboardIsInUse) {
    DialogTutor& dialog = content::DialogTutorTemplate(nullptr).Instantiate();
    dialog.texts = {"A"};
    dialog.labelButtonRight->SetText("GOT IT");
    manager->PushMenu(&dialog);
    RunFor(1);
    const auto& focus = dialog.panelButtonRight->Require<GameEngineFocusable>();
    ASSERT_EQ(GameEngineInput::selectedObject(), dialog.panelButtonRight.Get());

    // A gamepad marks the focus too, but has no Enter.
    const auto press = [](Key key) {
        return [key] { GetInput().Push(KeyEvent{key, true}), GetInput().Push(KeyEvent{key, false}); };
    };
    const auto click = [] {
        GetInput().Push(MouseButtonEvent{{40, 40}, true}), GetInput().Push(MouseButtonEvent{{40, 40}, false});
    };
    const auto connectGamepad = [] { GameEngineInput::Instance()->testControllerConnected = true; };
    // X does nothing in a menu, and the tutor's one button has no neighbour for a stick to move the focus to.
    constexpr int kPad = 3;
    const auto onPad = [](std::vector<InputEvent> events) {
        // Captured by value, since the step runs long after the parameter is gone.
        return [events] {
            GetInput().Push(PadConnectionEvent{kPad, true});
            for (const InputEvent& event : events) GetInput().Push(event);
        };
    };
    const auto pressOnPad =
        onPad({PadButtonEvent{kPad, PadButton::X, true}, PadButtonEvent{kPad, PadButton::X, false}});
    const auto lean = [&](float x, float y) {
        return onPad({PadAxisEvent{kPad, PadAxis::LeftX, x}, PadAxisEvent{kPad, PadAxis::LeftY, y}});
    };
    // The rows are one continuous run: each starts from what the last one left, so their order
    // matters. Once the gamepad is connected, for example, a click hides ENTER but no longer takes
    // the mark off the focus.
    const struct {
        const char* step;
        std::function<void()> act;
        bool marked, keyShown;
    } steps[] = {{"by the mouse", [] {}, false, false},
                 {"a key", press(Key::Down), true, true},
                 {"a click", click, false, false},
                 {"another key", press(Key::S), true, true},
                 {"a gamepad", connectGamepad, true, true},
                 {"a click with the gamepad", click, true, false},
                 {"a key after the click", press(Key::Down), true, true},
                 {"a gamepad's button", pressOnPad, true, false},
                 {"a key after the button", press(Key::Up), true, true},
                 {"a worn stick that rests off its centre", lean(0.3f, -0.4f), true, true},
                 {"the stick pushed", lean(0, -1), true, false},
                 {"a key after the stick", press(Key::Down), true, true},
                 {"the stick let go", lean(0, 0), true, true}};
    for (const auto& [step, act, marked, keyShown] : steps) {
        act();
        RunFor(0.1f);
        EXPECT_EQ(focus.isSelected, marked) << step;
        // The bool compares as 0 or 1, so a hint shown twice fails as well.
        EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), "ENTER"), keyShown) << step;
    }
}

}  // namespace
}  // namespace fw
