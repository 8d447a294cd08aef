/*
 * Marks the element that holds the input selection and steers where directional moves go next.
 * OnCreate gathers the graphics and focus objects, and UpdateSelectedState switches them between
 * normal and focused. The mark depends on a controller or keyboard being in use, so an element can
 * hold the selection without showing it; OnUpdate brings the two back in step and flashes the
 * marked element.
 */
#include "game/menu_framework/game_engine_focusable.h"

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_menu.h"

namespace fw {
namespace {

/// The authored list, or else the node's own T, or else every T below it.
template <class T>
std::vector<Handle<T>> ToHighlight(const Node& node, bool highlight, const std::vector<Handle<T>>& authored) {
    // An authored list is taken even with the highlight off; the node is searched only when the
    // highlight is on and the list is empty.
    if (!highlight || !authored.empty()) return authored;
    if (T* own = node.Get<T>()) return {own};
    const std::vector<T*> below = node.GetAllInChildren<T>();
    return {below.begin(), below.end()};
}

template <class T>
void Paint(const std::vector<Handle<T>>& graphics, Color color) {
    for (T* graphic : graphics)
        if (graphic) graphic->color = color;
}

}  // namespace

bool GameEngineFocusable::MarksFocus() {
    // Asked first, so that the input instance is not reached for while the game shuts down.
    if (Runtime::Current().IsQuitting()) return false;
    return GameEngineInput::Instance()->IsControllerConnected() || GameEngineInput::IsKeyboardInUse();
}

// Accepts null, so callers may pass on a search result unchecked. An element that is not
// interactable still counts if its own focusable allows it.
bool GameEngineFocusable::IsSelectable(const ui::Selectable* candidate) {
    if (!candidate || !candidate->GetNode().IsActiveInScene()) return false;
    if (candidate->interactable) return true;
    const auto* focusable = candidate->GetNode().Get<GameEngineFocusable>();
    return focusable && focusable->selectableIfNotInteractable;
}

void GameEngineFocusable::FocusSelectable(ui::Selectable& target) {
    GameEngineInput::SelectObject(&target.GetNode());
}

// The order of the list is the priority: the first candidate that can be selected gets the focus.
// Null tells the caller that none could.
ui::Selectable* GameEngineFocusable::FocusNextSelectable(const Selectables& candidates) {
    for (ui::Selectable* candidate : candidates) {
        if (!IsSelectable(candidate)) continue;
        FocusSelectable(*candidate);
        return candidate;
    }
    return nullptr;
}

void GameEngineFocusable::FocusAutoSelectable(Vec2 direction) {
    if (selectable) FocusNextSelectable({selectable->FindNearest(direction)});
}

void GameEngineFocusable::InvokeButtonClick(ui::Button& button) {
    ui::Submit(button.GetNode());
}

void GameEngineFocusable::OnCreate() {
    selectable = GetNode().Get<ui::Selectable>();
    // Explicit mode leaves the choice of the next element to OnMove. It is set before the mode is
    // saved, so savedNavigation holds the overridden one.
    if (selectable && overideStandardNavigation) selectable->navigation = {ui::NavigationMode::Explicit};
    if (selectable) savedNavigation = selectable->navigation.mode;
    texts = ToHighlight(GetNode(), highlightText, highlightTextObjects);
    images = ToHighlight(GetNode(), highlightImage, highlightImageObjects);
    focusObjects = FocusObjects();
}

std::vector<Handle<Node>> GameEngineFocusable::FocusObjects() const {
    if (!activateFocusObject || !activableObjects.empty()) return activableObjects;
    // With no authored objects, a child named "Focus" serves as the frame, so renaming that child
    // loses the mark.
    if (Node* frame = GetNode().FindChild("Focus")) return {frame};
    return {};
}

void GameEngineFocusable::OnEnable() {
    // The element may already hold the selection when it is enabled, so it takes up the mark here
    // by itself.
    if (!isSelected && GameEngineInput::selectedObject() == &GetNode())
        Select();
    else
        UpdateSelectedState();
}

void GameEngineFocusable::OnUpdate() {
    // The keyboard comes into use, or a tap puts it away, while the element holds the selection.
    if (GameEngineInput::selectedObject() == &GetNode() && isSelected != MarksFocus()) {
        // Only the mark goes; the input selection stays, which lets Select bring the mark back
        // once MarksFocus is true again.
        if (isSelected)
            OnDeselect();
        else
            Select();
    }
    if (!isSelected) return;
    flashTime += Time::Delta();
    Flash();
}

void GameEngineFocusable::OnDisable() {
    // Cleared so that OnEnable can select the element again if it still holds the selection.
    isSelected = false;
    UpdateSelectedState();
}

void GameEngineFocusable::OnDestroy() {
    if (auto* menu = GetNode().GetInParents<GameEngineMenu>()) menu->RemoveInitialSelectable(selectable);
}

void GameEngineFocusable::Select() {
    // Under touch the element is only repainted as normal, and onSelect is not raised.
    if (MarksFocus()) {
        isSelected = true;
        onSelect.Raise();
        flashTime = 1;
        Flash();
    }
    UpdateSelectedState();
}

void GameEngineFocusable::OnDeselect() {
    if (*GameEngine::isQuitting) return;
    isSelected = false;
    UpdateSelectedState();
}

void GameEngineFocusable::OnMove(ui::Direction direction) {
    if (disableNavigation || !overideStandardNavigation) return;
    // The entries must follow the order of ui::Direction, as its value is the index: left, up,
    // right, down.
    const struct {
        const Selectables& targets;
        bool nearestOtherwise;
    } ways[] = {{left, leftAuto}, {up, upAuto}, {right, rightAuto}, {down, downAuto}};
    const auto& way = ways[int(direction)];
    // The nearest element is tried only when no listed target can take the focus and that
    // direction allows it.
    if (!FocusNextSelectable(way.targets) && way.nearestOtherwise) FocusAutoSelectable(ui::VectorOf(direction));
}

void GameEngineFocusable::UpdateSelectedState() {
    // Tests MarksFocus again, so a selected element is painted as normal once neither controller
    // nor keyboard is in use.
    const bool highlighted = isSelected && MarksFocus();
    for (Node* object : focusObjects)
        if (object) object->SetActive(highlighted);
    Paint(texts, highlighted ? colorFocus : colorNormal);
    Paint(images, highlighted ? colorFocus : colorNormal);
}

void GameEngineFocusable::Flash() {
    // The sine is moved into 0..1 before flashMin is added, so a flashMin of 0.2 and a multiplier
    // of 0.5 swing the alpha between 0.1 and 0.6.
    const float alpha = (flashMin + 0.5f * (std::sin(flashTime * flashSpeed) + 1)) * flashMultiplier;
    if (flashFocusText) Paint(texts, colorFocus.WithAlpha(alpha));
    if (flashFocusImage) Paint(images, colorFocus.WithAlpha(alpha));
    if (!flashFocusObject) return;
    for (Node* object : focusObjects)
        if (auto* image = object ? object->Get<ui::Image>() : nullptr) image->color.a = alpha;
}

// The argument is ignored: an inactive selectable is answered too, and null if the node has none.
ui::Selectable* GameEngineFocusableSelect::GetFocusable(bool /*ifActiveOnly*/) {
    return GetNode().Get<ui::Selectable>();
}

}  // namespace fw
