/*
 * Restyles the focus highlight of every focusable below the menu each time it opens, inactive ones
 * included, so flash values set on them before are overwritten.
 */
#include "game/menu_framework/menu.h"

#include "engine/ui/image.h"

namespace fw {

void Menu::OnMenuOpening() {
    GameEngineMenu::OnMenuOpening();
    for (auto* focusable : GetNode().GetAllInChildren<GameEngineFocusable>(Inactive::Include)) {
        focusable->flashMin = 0.5f;
        focusable->flashSpeed = 8;
        focusable->flashMultiplier = 0.5f;
        for (Node* object : focusable->FocusObjects())
            if (auto* image = object ? object->Get<ui::Image>() : nullptr) image->color = kFocusColor;
    }
}

}  // namespace fw
