#pragma once

#include <string>

#include "engine/input/input_event.h"
#include "engine/ui/selectable.h"

namespace fw::ui {

class Label;

/// One line of text to edit. A click, a submit or BeginEditing gives it the keyboard; Enter, Escape or losing the
/// selection takes it away. Put the label, left-aligned, alone under a node with a Mask: it slides to show the caret.
class TextField final : public Selectable {
public:
    TextField() { pressedScale = 1; }

    Required<Label> label;
    Handle<Graphic> placeholder;  // shown while the text is empty
    bool isPassword = false;
    int characterLimit = 0;  // 0 for none

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    /// Enter was pressed; follows onEndEdit.
    Event<const std::string&> onSubmitted;

    std::string Text() const;
    void SetText(std::string_view value);

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnClick(const PointerEvent& event) override;
    void OnSubmit() override { BeginEditing(); }
    void OnDeselect() override { EndEditing(); }

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;

    void PressKey(Key key);
    void MoveCaret(size_t index);
    void Replace(size_t begin, size_t end, std::u32string_view insertion);
    void Show();
    void ShowCaret();
    /// How much wider the text is than its box.
    float Overhang() const;

    std::u32string characters;
    size_t caretIndex = 0;
    Handle<Graphic> caret;
    float slide = 0;  // units by which the label is moved to the left
    double lastEditTime = 0;
    int64_t editingSince = 0;  // frame
    bool editing = false;
};

}  // namespace fw::ui
