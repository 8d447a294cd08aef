#pragma once

#include <vector>

#include "engine/core/guard.h"
#include "engine/scene/node.h"

namespace fw::ui {

/// The node's running components that are Handlers.
template <class Handler>
std::vector<Handle<Component>> HandlersOf(const Node* node) {
    std::vector<Handle<Component>> handlers;
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        if (component.IsRunning() && dynamic_cast<Handler*>(&component)) handlers.emplace_back(component);
    }
    return handlers;
}

/// The nearest node with a running Handler, from this one upwards. Null gives null.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOf<Handler>(node).empty()) node = node->Parent();
    return node;
}

/// Calls the method on each of the node's running Handlers. The node may be null, and a handler may destroy it.
template <class Handler, class... Parameters, class... Args>
void Send(const Node* node, void (Handler::*method)(Parameters...), const Args&... args) {
    for (const Handle<Component>& component : HandlersOf<Handler>(node))
        if (component) Guarded("UI event", [&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
}

}  // namespace fw::ui
