/*
 * Test base that loads the menu scene, waits until the main screen's text is visible, and offers
 * shortcuts for pushing popups and reading the screen. Derived tests call OpenMainMenu themselves,
 * so they can prepare server data beforehand.
 */
#pragma once

#include <algorithm>

#include "engine/ui/inspection.h"
#include "game/account/account_test.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

/// A new player at the main menu, logged in.
class AtMainMenuTest : public AccountTest {
protected:
    void OpenMainMenu() {
        LoadScene("Menu");
        ASSERT_TRUE(RunUntil([] { return Shows("LET'S RIDE"); }));
        Settle();
    }

    static MenuManager& Manager() { return *MenuManager::Current(); }
    static bool Shows(const std::string& text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }

    template <class Popup>
    Popup& Open(const Handle<Popup>& popup) {
        Manager().PushMenu(popup);
        RunFor(0.5f);
        return *popup;
    }
};

}  // namespace fw
