/*
 * Lets scripts wait for menus and read what they show. The current menu comes from the
 * MenuManager, and its name is the class name of the menu object. WaitForMenu ticks the session
 * until the menu with that name has fully opened, and the state keys answer the menu, the spinner,
 * the header and the focus at the moment they are asked.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/menus.h"
#include "drive/vocabulary.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/rank_status.h"
#include "game/menu_framework/game_engine_focusable.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"

namespace fw::drive {
namespace {

/// What the header bar shows, which may lag behind the account while coins are counted.
Json HeaderTexts() {
    const MenuHeader* header = GetScene().Find<MenuHeader>();
    if (!header) return {};
    return fmt::format("rank {}, {} coins, {} cash", header->rankStatus->labelRank->Text(), header->labelCoins->Text(),
                       header->labelCash->Text());
}

/// The focus is marked as it is for a gamepad, or for the keyboard.
bool IsFocusMarked() {
    // The selected object alone is not enough: it must also carry a focusable whose own isSelected
    // flag is set.
    const Node* selected = GameEngineInput::selectedObject();
    const auto* focusable = selected ? selected->Get<GameEngineFocusable>() : nullptr;
    return focusable && focusable->isSelected;
}

}  // namespace

// Open is not enough: the fade-in must have reached full alpha, and the menu must take input or be
// showing its spinner. A menu that is still busy loading behind a spinner therefore counts as
// opened.
bool HasOpened(const GameEngineMenu& menu) {
    return menu.IsOpen() && menu.CanvasGroup().alpha >= 1 && (menu.IsInteractable() || menu.IsSpinnerActive());
}

GameEngineMenu* CurrentMenu() {
    const MenuManager* manager = MenuManager::Current();
    return manager ? manager->CurrentMenu.Get() : nullptr;
}

std::string CurrentMenuName() {
    const GameEngineMenu* menu = CurrentMenu();
    // Names the object's actual class, not the base class of the pointer. The null check comes
    // first, because typeid of a null object throws.
    return menu ? TypeName(typeid(*menu)) : "";
}

bool IsSpinnerShown() {
    // Looks at all the menus that the scene finds, not just the current one.
    return std::ranges::any_of(GetScene().FindAll<GameEngineMenu>(), &GameEngineMenu::IsSpinnerActive);
}

void WaitForMenu(Session& session, const std::string& className, float timeoutSeconds) {
    // The name is compared first: without a menu it is empty and does not match a class name, so
    // CurrentMenu() is not dereferenced while null.
    if (session.WaitUntil([&] { return CurrentMenuName() == className && HasOpened(*CurrentMenu()); }, timeoutSeconds))
        return;
    // Names the menu that is current after the timeout. This can be the awaited one, if it was
    // still fading in.
    throw StepFailure(fmt::format("{} did not open; the current menu is '{}'", className, CurrentMenuName()));
}

void AddMenuLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("wait-menu CLASS [SECONDS]", [](Session& session, const ScriptLine& line) {
        WaitForMenu(session, line.Text(0), line.SecondsOr(1, kDefaultTimeoutSeconds));
    });
    // Answers null without a menu, where CurrentMenuName would give an empty text.
    vocabulary.AddStateKey("menu", [] { return CurrentMenu() ? Json(CurrentMenuName()) : Json(); });
    vocabulary.AddStateKey("spinner", IsSpinnerShown);
    vocabulary.AddStateKey("header", HeaderTexts);
    vocabulary.AddStateKey("focusMarked", IsFocusMarked);
}

}  // namespace fw::drive
