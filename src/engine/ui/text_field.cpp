/*
 * Holds the text as code points and edits it at caretIndex while the field has the keyboard.
 * Keystrokes read in OnUpdate go through PressKey or Replace, and edits and caret moves end in
 * Show, which hands the text to the label and places the caret. Replace alone alters the
 * characters, so the limit, the filter and onValueChanged apply to typing and SetText alike.
 * BeginEditing and EndEditing also switch the input's shared isTyping flag.
 */
#include "engine/ui/text_field.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw::ui {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kCaretWidthUnits = 2;
constexpr float kBlinkSeconds = 1;

bool IsPrintable(char32_t character) {
    return character >= ' ' && character != U'\x7F';
}

}  // namespace

std::string TextField::Text() const {
    return EncodeUtf8(characters);
}

void TextField::SetText(std::string_view value) {
    Replace(0, characters.size(), DecodeUtf8(value));
}

void TextField::BeginEditing() {
    if (editing || !interactable || !IsRunning()) return;
    // Selecting comes first: if another field loses the selection by it, that field's EndEditing
    // clears the shared isTyping, so the flag has to be set afterwards.
    Select();
    editing = true;
    editingSince = Time::Frame();
    GetInput().isTyping = true;
    caretIndex = characters.size();
    Show();
}

void TextField::EndEditing() {
    if (!std::exchange(editing, false)) return;
    GetInput().isTyping = false;
    Show();
    onEndEdit.Raise(Text());
}

void TextField::OnClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Box& box = label->GetBox();
    // Taken before BeginEditing, whose Show may slide the label and so change what lies under the
    // pointer.
    const float x = box.ToLocal(event.position).x - box.LocalRect().x;
    BeginEditing();

    const auto offsetOf = [this](size_t index) { return label->Shaped().OffsetOf(int(index)); };
    caretIndex = 0;
    while (caretIndex < characters.size() && (offsetOf(caretIndex) + offsetOf(caretIndex + 1)) / 2 < x) ++caretIndex;
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::OnUpdate() {
    if (!editing) return;
    caret->SetEnabled(Repeat(float(Time::UnscaledNow() - lastEditTime), kBlinkSeconds) < kBlinkSeconds / 2);
    // Enter or Tab may have brought the keyboard here, and must not be read a second time.
    if (Time::Frame() == editingSince || !AcceptsInput()) return;
    for (const Keystroke& stroke : GetInput().Keystrokes()) {
        // A key earlier in the same frame may have ended the editing; the remaining strokes are
        // then not for this field.
        if (!editing) break;
        if (stroke.text.empty())
            PressKey(stroke.key);
        else
            Replace(caretIndex, caretIndex, DecodeUtf8(stroke.text));
    }
}

void TextField::PressKey(Key key) {
    const size_t before = caretIndex > 0 ? caretIndex - 1 : 0;
    const size_t after = std::min(caretIndex + 1, characters.size());
    switch (key) {
        case Key::Backspace: return Replace(before, caretIndex, {});
        case Key::Delete: return Replace(caretIndex, after, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(characters.size());
        case Key::Escape: return EndEditing();
        case Key::Tab:
            if (auto* next = dynamic_cast<TextField*>(FindNearest(VectorOf(Direction::Down)))) next->BeginEditing();
            return;
        case Key::Return:
        case Key::KeypadEnter: EndEditing(); return onSubmitted.Raise(Text());
        default: return;
    }
}

void TextField::MoveCaret(size_t index) {
    caretIndex = index;
    Show();
}

void TextField::Replace(size_t begin, size_t end, std::u32string_view insertion) {
    const std::u32string previous = characters;
    // Erasing first makes room under the limit for what replaces it.
    characters.erase(begin, end - begin);
    for (char32_t character : insertion) {
        const bool isFull = characterLimit > 0 && characters.size() >= size_t(characterLimit);
        if (!isFull && IsPrintable(character)) characters.insert(begin++, 1, character);
    }
    MoveCaret(begin);
    if (characters != previous) onValueChanged.Raise(Text());
}

void TextField::Show() {
    if (!label) return;
    lastEditTime = Time::UnscaledNow();
    // With markup on, typed tags could vanish from the label, and caret offsets would no longer
    // match the characters.
    label->SetMarkup(false);
    label->SetText(EncodeUtf8(isPassword ? std::u32string(characters.size(), kPasswordDot) : characters));
    if (placeholder) placeholder->SetEnabled(characters.empty());
    ShowCaret();
}

void TextField::ShowCaret() {
    Box& box = label->GetBox();
    const float caretOffset = editing ? label->Shaped().OffsetOf(int(caretIndex)) : 0;
    const float needed = std::max(caretOffset + kCaretWidthUnits - box.Width(), 0.0f);
    // With a box of 100, a text of 200 and the caret at 150, needed is 52 and the overhang 102: a
    // slide of 0 becomes 52, while 80 stays. The upper bound keeps the caret from leaving on the
    // left and a gap from opening at the right.
    const float newSlide = editing ? Clamp(slide, needed, std::max(needed, std::min(caretOffset, Overhang()))) : 0;
    // Moves by the difference between the old and new slide, which preserves the label's own
    // offset.
    box.SetAnchoredPosition(box.AnchoredPosition() + Vec2(std::exchange(slide, newSlide) - newSlide, 0));

    if (editing && !caret) {
        caret = AddBox(label->GetNode(), "Caret").Add<Image>();
        caret->takesHits = false;
    }
    if (!caret) return;
    caret->color = label->color;
    caret->SetEnabled(editing);
    caret->GetBox().Place(Align::Left, {caretOffset, 0}, {kCaretWidthUnits, label->Style().size});
}

float TextField::Overhang() const {
    return label->PreferredWidth() + kCaretWidthUnits - label->GetBox().Width();
}

}  // namespace fw::ui
