#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace fw::ui {

/// What is drawn behind a text's glyphs. Lengths are in units.
struct TextEffects {
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -2};
    Color outlineColor = kBlack;
    float outlineWidth = 0;
};

/// A text or an icon (see Icon), rasterised at its size on the screen. Unlike other graphics it takes no hits unless
/// told to. In a layout it prefers the size of its text.
class Label : public Graphic, public Measurable {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    TextEffects effects;

    const std::string& Text() const { return text; }
    /// Cheap: the text is shaped only when it is drawn or measured.
    void SetText(std::string_view value);
    /// The text as it reads, without tags and icons.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFont(Font font);
    void SetFontSize(float size);
    void SetAlignment(Align alignment);
    void SetWrap(bool wrap);
    void SetMarkup(bool markup);

    /// The width of the unwrapped text, and its height at the box's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const ShapedText& Shaped() const;
    /// The glyphs as they lie in the box now.
    const TextLayout& Layout() const;

    Extent Measure(Axis axis) override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override { InvalidateLayout(GetNode()); }
    void OnDisable() override { InvalidateLayout(GetNode()); }

private:
    template <class T>
    void Restyle(T TextStyle::*field, T value);
    void Invalidate();

    std::string text;
    TextStyle style;
    mutable std::optional<ShapedText> shaped;
    mutable std::optional<TextLayout> layout;
    mutable Vec2 layoutSize;
};

}  // namespace fw::ui
