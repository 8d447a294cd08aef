#pragma once

// Every widget takes its parent first and starts out filling it, unless it has a natural size. The calls here place
// it and hand it back, so they wrap around the call that makes it:
//
//     menu.labelFee = kit::Place(kit::Label(card, kit::kHeading), Align::Top, {0, -16}, {200, 40});

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace fw::kit {

using ui::Align;
using ui::Margins;

/// A node, or anything that stands for one.
class NodeRef {
public:
    NodeRef(Node& node) : node(node) {}
    NodeRef(const Component& component) : node(component.GetNode()) {}
    template <class T>
    NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

    Node& operator*() const { return node; }
    Node* operator->() const { return &node; }

private:
    Node& node;
};

/// An empty box.
Node& Area(NodeRef parent, std::string name);
/// An empty box with a group, for fading or locking what is in it.
ui::Group& Group(NodeRef parent, std::string name);

/// These line their children up. Children take the size they ask for, except that a column gives them its full width.
ui::StackLayout& Row(NodeRef parent, float spacing = 12, Align alignment = Align::Center);
ui::StackLayout& Column(NodeRef parent, float spacing = 12, Align alignment = Align::Top);
/// The same on a node that exists, such as a panel.
ui::StackLayout& AsRow(NodeRef node, float spacing = 12, Align alignment = Align::Center, Margins padding = {});
ui::StackLayout& AsColumn(NodeRef node, float spacing = 12, Align alignment = Align::Top, Margins padding = {});
/// Takes up the room that is left in a row or a column.
Node& Spacer(NodeRef parent);

inline ui::LayoutElement& LayoutOf(NodeRef node) {
    return node->GetOrAdd<ui::LayoutElement>();
}

/// Anchors and pivots it at that place of its parent.
template <class T>
T& Place(T& widget, Align at, Vec2 offset, Vec2 size) {
    ui::BoxOf(*NodeRef(widget)).Place(at, offset, size);
    return widget;
}

/// The same, keeping its size.
template <class T>
T& Place(T& widget, Align at, Vec2 offset = {}) {
    return Place(widget, at, offset, ui::BoxOf(*NodeRef(widget)).SizeDelta());
}

template <class T>
T& Fill(T& widget, Margins margins = {}) {
    ui::BoxOf(*NodeRef(widget)).SetPivot({0.5f, 0.5f}).Stretch(margins);
    return widget;
}

void DockBox(ui::Box& box, Align edge, float thickness, Margins margins);

/// Runs along one edge of its parent: Top, Bottom, Left or Right.
template <class T>
T& Dock(T& widget, Align edge, float thickness, Margins margins = {}) {
    DockBox(ui::BoxOf(*NodeRef(widget)), edge, thickness, margins);
    return widget;
}

void SizeNode(Node& node, Vec2 size);

/// Its size in a row, a column or a list, and of its own box. ui::kNoSize leaves an axis alone.
template <class T>
T& Size(T& widget, Vec2 size) {
    SizeNode(*NodeRef(widget), size);
    return widget;
}

template <class T>
T& Width(T& widget, float width) {
    return Size(widget, {width, ui::kNoSize});
}

template <class T>
T& Height(T& widget, float height) {
    return Size(widget, {ui::kNoSize, height});
}

void GrowNode(Node& node, float share);

/// Takes a share of the room that is left in its row or column, whatever it holds.
template <class T>
T& Grow(T& widget, float share = 1) {
    GrowNode(*NodeRef(widget), share);
    return widget;
}

/// Keeps its own anchors although its parent lines its children up.
template <class T>
T& Floating(T& widget) {
    LayoutOf(widget).SetIgnored(true);
    return widget;
}

/// Sizes itself to what it holds, outside a row or a column.
template <class T>
T& FitContent(T& widget, bool width = true, bool height = true) {
    const auto fit = [](bool on) { return on ? ui::Fit::PreferredSize : ui::Fit::Unconstrained; };
    NodeRef(widget)->template Add<ui::SizeFitter>(fit(width), fit(height));
    return widget;
}

template <class T>
T& Hidden(T& widget) {
    NodeRef(widget)->SetActive(false);
    return widget;
}

template <class T>
T& Named(T& widget, const std::string& name) {
    NodeRef(widget)->name = name;
    return widget;
}

}  // namespace fw::kit
