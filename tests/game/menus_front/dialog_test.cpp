#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/screens/dialogs.h"
#include "engine/ui/inspection.h"
#include "game/foundation/game_engine_input.h"
#include "game/game_test.h"
#include "game/menus_front/base/dialog_tutor.h"

namespace fw {
namespace {

using testing::ElementsAre;

class DialogTest : public GameTest {
protected:
    DialogTest() {
        GetScene().Register("Menus", [this](Node& root) {
            const kit::MenuScene scene = kit::AddMenuScene(root);
            manager = scene.manager;
            manager->intialMenu = kit::BareMenu<Menu>(scene.screens);
        });
        LoadScene("Menus");
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ui::TapTarget& target : ui::TapTargets()) names.push_back(target.selectable->GetNode().name);
        return names;
    }

    Handle<MenuManager> manager;
};

TEST_F(DialogTest, ShowsCaptionedButtonsAndIsGoneAfterAClosingOne) {
    const Handle<Dialog> dialog = content::DialogTemplate().Instantiate();
    std::string pressed;
    dialog->labelButtonLeft->SetText("NO");
    dialog->labelButtonRight->SetText("YES");
    dialog->onLeftButton = [&](Dialog&) { pressed += 'L'; };
    dialog->onRightButton = [&](Dialog&) { pressed += 'R'; };
    dialog->dontCloseOnRightClick = dialog->onCloseIsLeft = true;
    manager->PushMenu(dialog);
    RunFor(0.5f);
    EXPECT_THAT(Buttons(), ElementsAre("Left", "Right", "Back"));

    dialog->OnRightButtonClicked();
    EXPECT_EQ(manager->CurrentMenu, dialog.Get());
    dialog->OnCloseClicked();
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
    dialog.texts = {"A", "", "B"};
    dialog.labelButtonRight->SetText("GOT IT");
    manager->PushMenu(&dialog);
    RunFor(0.45f);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("A"));
    EXPECT_THAT(Buttons(), ElementsAre());
    RunFor(0.5f);
    // This build has a keyboard, whose Enter would press it.
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("A", "B", "GOT IT", "ENTER"));
    EXPECT_THAT(Buttons(), ElementsAre("Right"));
    EXPECT_EQ(GameEngineInput::selectedObject(), dialog.panelButtonRight.Get());
}

}  // namespace
}  // namespace fw
