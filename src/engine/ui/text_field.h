#pragma once

#include <string>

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

    void ReadKeyboard();
    void Replace(size_t begin, size_t end, std::u32string_view insertion);
    void Show();
    void ShowCaret();

    std::u32string characters;
    size_t caretIndex = 0;
    Handle<Graphic> caret;
    double lastEditTime = 0;
    int64_t editingSince = 0;  // frame
    bool editing = false;
};

}  // namespace fw::ui
