/*
 * Builds buttons, tabs, list rows, text fields and sliders by adding components to the kit's
 * widgets. Face makes a coloured card and passes it to AsButton, which adds the button and calls
 * AddFocus; Button and IconButton then put the icon and caption on it. Input and Slider add their
 * own component and call AddFocus themselves. Shortcut ties an input action to a button that
 * already exists.
 */
#include "content/kit/controls.h"

#include "game/menu_framework/menu.h"

namespace fw::kit {
namespace {

// The corner radius grows with the height up to kPanelRadius: a height of 60 gives 16.2 unless
// that limit is lower. The same radius goes to AsButton, so the focus frame follows the corners.
ui::Button& Face(NodeRef parent, std::string name, Color color, Vec2 size) {
    ui::Image& face = Size(Card(parent, std::move(name), color), size);
    face.shape.radius = std::min(size.y * 0.27f, kPanelRadius);
    face.shape.outlineWidth = 1.5f;
    face.shape.outlineColor = kWhite.WithAlpha(0.22f);
    return AsButton(face, face.shape.radius.topLeft);
}

ui::Label& Embossed(ui::Label& label) {
    label.effects.shadowColor = kBlack.WithAlpha(0.28f);
    return label;
}

}  // namespace

GameEngineFocusable& AddFocus(NodeRef node, float radius) {
    // Outward from the control's edge, in units: a dark line that parts the mark from the control's own edge and
    // colour; the frame, whose inner part holds still while the rest pulses, so that it reads at the pulse's
    // faintest; and a dark line that keeps it on a bright picture.
    constexpr float kLine = 1.5f, kSteadyWidth = 3;
    // The frame ends one line short of the full reach, and its outline is one line narrower still,
    // which leaves room for a dark line on either side. The negative margin lets it grow beyond
    // the control.
    constexpr float kFrameReach = kFocusReach - kLine;
    ui::Image& frame = Patch(node, "Focus", Menu::kFocusColor, radius + kFrameReach);
    frame.shape.hollow = true;
    frame.shape.outlineWidth = kFrameReach - kLine;
    Hidden(Floating(Fill(frame, Margins::All(-kFrameReach))));

    const auto ring = [&](std::string name, Color color, float reach, float width) {
        // The rings are children of the frame, so their margins count from its edge. "Rim" covers
        // 0 to 1.5 units from the control and "Steady" 1.5 to 4.5. "Edge" gets a margin of -1.5,
        // which puts it just outside the frame.
        ui::Image& image =
            Fill(Patch(frame, std::move(name), color, radius + reach), Margins::All(kFrameReach - reach));
        image.shape.hollow = true;
        image.shape.outlineWidth = width;
    };
    ring("Rim", kNavyDeep, kLine, kLine);
    ring("Steady", Menu::kFocusColor, kLine + kSteadyWidth, kSteadyWidth);
    ring("Edge", kNavyDeep, kFocusReach, kLine);

    auto& focusable = node->Add<GameEngineFocusable>();
    focusable.highlightText = false;
    focusable.activateFocusObject = true;
    return focusable;
}

ui::Button& AsButton(NodeRef node, float radius) {
    // A node without a graphic still becomes a button, but nothing is switched on here to take its
    // hits.
    if (auto* graphic = node->Get<ui::Graphic>()) graphic->takesHits = true;
    auto& button = node->Add<ui::Button>();
    AddFocus(node, radius);
    return button;
}

ui::Button& AsListRow(NodeRef node, float height) {
    Height(AsCard(node), height).shape.shadowOffset = {0, -2};
    // Linkable requires the focusable that AsButton adds, so it has to wrap that call.
    ui::Button& row = Linkable(AsButton(node));
    row.pressedScale = 0.985f;
    return row;
}

ui::Button& Button(NodeRef parent, std::string name, std::string caption, const ButtonLook& look,
                   std::string_view icon) {
    ui::Button& button = Face(parent, std::move(name), look.color, look.size);
    AsRow(button, 8, Align::Center, Margins::Symmetric(14, 0));
    // An icon is a little larger than the text: 28.8 for a text size of 24. It is added before the
    // caption and so stands first in the row.
    if (!icon.empty()) Embossed(Icon(button, icon, look.textSize * 1.2f));
    // CaptionOf finds the label by this name, so the two must change together.
    Named(Embossed(Label(button, kHeading.Sized(look.textSize), std::move(caption))), "Caption");
    return button;
}

ui::Button& IconButton(NodeRef parent, std::string name, std::string_view icon, Color color, float size) {
    ui::Button& button = Face(parent, std::move(name), color, Vec2{size});
    Embossed(Icon(button, icon, size * 0.58f));
    return button;
}

ui::Button& Tab(NodeRef parent, std::string name, std::string caption, std::string_view icon) {
    const ButtonLook look{kNavyLight, {170, kTouchSize}, 20};
    return Button(parent, std::move(name), std::move(caption), look, icon);
}

// Works for what Button and Tab return. An IconButton has no "Caption" child.
ui::Label& CaptionOf(NodeRef button) {
    return Handle(button->FindChild("Caption"))->Require<ui::Label>();
}

GameEngineKeyHandler& Shortcut(ui::Button& button, std::string action) {
    auto& handler = button.GetNode().Add<GameEngineKeyHandler>();
    handler.keys = {std::move(action)};
    // Lets the action reach the button while the focus is elsewhere.
    handler.onlyIfSelected = false;
    // Not invokeFromButton: the bare back key of a device without a keyboard raises only this event.
    handler.onKeyDown.Add(&button, &ui::Button::Click);
    return handler;
}

GameEngineKeyHandler& OverlayShortcut(ui::Button& button, std::string action) {
    GameEngineKeyHandler& handler = Shortcut(button, std::move(action));
    // Shortcut leaves this at its default. An overlay's button belongs to no menu, so it must not
    // depend on which menu is on top.
    handler.onlyIfMenuIsTopLevel = false;
    return handler;
}

ui::TextField& Input(NodeRef parent, std::string name, std::string placeholder, bool isPassword) {
    ui::Image& face = Size(Well(parent, std::move(name)), {360, kTouchSize});
    face.takesHits = true;
    face.shape.outlineWidth = 2;
    face.shape.outlineColor = kQuiet.color;

    auto& field = face.GetNode().Add<ui::TextField>();
    field.isPassword = isPassword;
    const Margins inset = Margins::Symmetric(16, 4);
    // Placeholder and window use the same inset, so the typed text starts where the placeholder
    // did. Only the typed text lies under the mask, which cuts off what is too long for the field.
    field.placeholder = Fill(Label(face, kBody.Left().Colored(kMuted.WithAlpha(0.7f)), std::move(placeholder)), inset);
    auto& window = Fill(Area(face, "Window"), inset).Add<ui::Mask>();
    field.label = Label(window, {{.size = kBody.style.size, .alignment = Align::Left}});
    AddFocus(face);
    return field;
}

ui::Slider& Slider(NodeRef parent, std::string name) {
    constexpr float kKnobSize = 32;
    // The invisible patch takes hits over the full touch height, so the slider can be grabbed
    // beside its thin bar.
    ui::Image& reach = Size(Patch(parent, std::move(name), kClear), {360, kTouchSize});
    reach.takesHits = true;
    auto& slider = reach.GetNode().Add<ui::Slider>();

    // Half a knob is left free at each end. At the default width of 360 the track is 328 long, and
    // a knob centred on either end still lies within the control.
    const BarParts bar = Bar(Fill(Area(reach, "Track"), Margins::Symmetric(kKnobSize / 2, 0)));
    slider.fill = bar.fill.GetBox();
    ui::Image& knob = Size(Card(bar.frame, "Knob", kWhite), Vec2{kKnobSize});
    knob.shape.radius = ui::kFullyRound;
    slider.handle = knob.GetBox();
    AddFocus(reach);
    return slider;
}

}  // namespace fw::kit
