#pragma once

#include <vector>

#include "engine/ui/handlers.h"
#include "engine/ui/selectable.h"
#include "game/foundation/defs.h"

namespace fw {

namespace ui {
class Image;
class Label;
}  // namespace ui

using Selectables = std::vector<Handle<ui::Selectable>>;

/// Highlights the selectable on its node while a gamepad or the keyboard holds it, and can steer its moves by lists
/// of targets.
class GameEngineFocusable : public Component, public ui::SelectionHandler {
public:
    bool disableNavigation = false;          // set while a popup covers the menu
    bool overideStandardNavigation = false;  // moves follow the lists below; read at creation
    bool selectableIfNotInteractable = false;
    Selectables up, down, left, right;  // tried in order
    /// Where no listed target can be selected, take the nearest selectable that way.
    bool upAuto = false, downAuto = false, leftAuto = false, rightAuto = false;
    Handle<ui::Selectable> selectable;

    /// Each list that is left empty while its switch is on is found at creation.
    bool highlightText = true;
    std::vector<Handle<ui::Label>> highlightTextObjects;
    bool highlightImage = false;
    std::vector<Handle<ui::Image>> highlightImageObjects;
    bool activateFocusObject = false;
    std::vector<Handle<Node>> activableObjects;

    Color colorNormal = Defs::kGameEngineFocusDefaultColorNormal;
    Color colorFocus = Defs::kGameEngineFocusDefaultColorFocus;
    bool flashFocusText = true;
    bool flashFocusImage = true;
    bool flashFocusObject = true;
    float flashMin = Defs::kGameEngineFocusDefaultFlashMin;
    float flashSpeed = Defs::kGameEngineFocusDefaultFlashSpeed;  // rad/s
    float flashMultiplier = Defs::kGameEngineFocusDefaultFlashMultiplier;

    bool isSelected = false;
    /// The mode to return to when navigation resumes; none until the element has been created or suspended.
    std::optional<ui::NavigationMode> savedNavigation;
    Event<> onSelect;

    /// A gamepad is connected, or the keyboard is in use: the selection is shown.
    static bool MarksFocus();
    static bool IsSelectable(const ui::Selectable* candidate);
    static void FocusSelectable(ui::Selectable& target);
    /// Selects and answers the first candidate that can be selected.
    static ui::Selectable* FocusNextSelectable(const Selectables& candidates);
    void FocusAutoSelectable(Vec2 direction);
    static void InvokeButtonClick(ui::Button& button);

    /// Each makes `next` the only target that way; null clears it.
    void SetNavigationUp(ui::Selectable* next) { up = Only(next); }
    void SetNavigationDown(ui::Selectable* next) { down = Only(next); }
    void SetNavigationLeft(ui::Selectable* next) { left = Only(next); }
    void SetNavigationRight(ui::Selectable* next) { right = Only(next); }

    void Select();
    void UpdateSelectedState();
    /// The nodes that are shown with the highlight.
    std::vector<Handle<Node>> FocusObjects() const;

    void OnSelect() override { Select(); }
    void OnDeselect() override;
    void OnMove(ui::Direction direction) override;

private:
    static Selectables Only(ui::Selectable* next) { return next ? Selectables{next} : Selectables{}; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Flash();

    std::vector<Handle<ui::Label>> texts;
    std::vector<Handle<ui::Image>> images;
    std::vector<Handle<Node>> focusObjects;
    float flashTime = 0;  // s
};

/// On a list's entry: names the element that receives the selection when the entries are linked.
class GameEngineFocusableSelect : public Component {
public:
    virtual ui::Selectable* GetFocusable(bool ifActiveOnly);
};

}  // namespace fw
