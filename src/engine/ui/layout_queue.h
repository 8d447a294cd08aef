#pragma once

#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/box.h"

namespace fw::ui {

/// The layout that is due, done at the end of each tick. Other code goes through the functions of layout.h.
class LayoutQueue final : public System {
public:
    void Add(Box& root);
    /// Raises the box's onResized after the next layout, if its size is news by then.
    void AnnounceLater(Box& box) { unannounced.emplace_back(box); }

    void Flush();
    void Rebuild(Node& root);
    bool IsArranging() const { return arranging; }

    void Run(Phase phase) override;

private:
    static bool HasQueuedAncestor(const Box& box);
    static void AnnounceSubtree(Node& node);
    void RebuildQueued();

    std::vector<Handle<Box>> queued;
    std::vector<Handle<Box>> unannounced;
    bool arranging = false;
};

}  // namespace fw::ui
