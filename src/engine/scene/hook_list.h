#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

/// The running components that take part in one pass, in their order. One added during a pass joins the next.
class HookList {
public:
    explicit HookList(Hook hook) : hook(hook) {}

    /// Passes over a component that does not override the hook, or is listed already.
    void Add(Component& component);
    bool HasNewcomers() const { return !newcomers.empty(); }
    void Run();

private:
    struct Entry {
        std::pair<int, uint64_t> place;
        Handle<Component> component;

        bool operator<(const Entry& other) const { return place < other.place; }
    };

    bool Wants(const Component& component) const;
    void AdmitNewcomers();
    void DropIdle();

    Hook hook;
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
};

}  // namespace fw
