/*
 * Gathers the boxes whose layout is due and redoes them together in the Layout phase.
 * InvalidateLayout climbs to the top of a chain of groups and queues that box; Flush rebuilds the
 * outermost queued boxes and then announces sizes. Listeners may queue more work, which is why
 * Flush goes in rounds. While `arranging` is set, Flush does nothing and no rebuild announces
 * sizes, so listeners do not run in the middle of a pass.
 */
#include "engine/ui/layout_queue.h"

#include "engine/ui/canvases.h"
#include "engine/ui/layout.h"

namespace fw::ui {
namespace {

/// Listeners that keep resizing each other go on in the next tick, instead of hanging this one.
constexpr int kMaxRounds = 8;

// A null node gives null, which ends the climb in InvalidateLayout at the top of the tree.
template <class T>
T* FindEnabled(const Node* node) {
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        if (auto* match = dynamic_cast<T*>(&component); match && component.IsEnabled()) return match;
    }
    return nullptr;
}

// Works from the top down: the fitter settles the node's own size before its group divides it, and
// the group sizes the children before they arrange theirs.
void ArrangeSubtree(Node& node, Axis axis) {
    if (auto* fitter = FindEnabled<SelfSizing>(&node)) fitter->FitSelf(axis);
    if (auto* group = FindEnabled<LayoutGroup>(&node)) group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActive()) ArrangeSubtree(node.Child(i), axis);
}

}  // namespace

void LayoutQueue::Add(Box& root) {
    // The flag on the box keeps it from being queued twice, and also tells HasQueuedAncestor about
    // it.
    if (!std::exchange(root.layoutQueued, true)) queued.emplace_back(root);
}

void LayoutQueue::Flush() {
    if (arranging) return;
    for (int round = 0; round < kMaxRounds && !(queued.empty() && unannounced.empty()); ++round) {
        RebuildQueued();
        // The list is emptied before listeners run, so a box they add goes into the next round and
        // does not disturb this loop.
        for (const Handle<Box>& box : std::exchange(unannounced, {}))
            if (box) box->AnnounceSize();
    }
}

// The order matters: ancestors are judged while all flags are still up, and the flags are cleared
// before rebuilding, so that a box invalidated meanwhile can be queued again. Handles are tested
// once more because a box may be gone by its turn.
void LayoutQueue::RebuildQueued() {
    std::vector<Handle<Box>> outermost;
    for (const Handle<Box>& box : queued)
        if (box && !HasQueuedAncestor(*box)) outermost.push_back(box);
    for (const Handle<Box>& box : std::exchange(queued, {}))
        if (box) box->layoutQueued = false;
    for (const Handle<Box>& box : outermost)
        if (box && box->IsRunning()) Rebuild(box->GetNode());
}

bool LayoutQueue::HasQueuedAncestor(const Box& box) {
    for (const Box* ancestor = box.ParentBox(); ancestor; ancestor = ancestor->ParentBox())
        if (ancestor->layoutQueued) return true;
    return false;
}

void LayoutQueue::Rebuild(Node& root) {
    const bool wasArranging = std::exchange(arranging, true);
    Guarded("layout", [&] {
        ArrangeSubtree(root, kHorizontal);
        ArrangeSubtree(root, kVertical);
    });
    arranging = wasArranging;
    // A rebuild started during another one leaves `arranging` set and announces nothing itself.
    if (!arranging) AnnounceSubtree(root);
}

void LayoutQueue::AnnounceSubtree(Node& node) {
    if (Box* box = node.Get<Box>()) box->AnnounceSize();
    for (Node* child : node.Children())
        if (child->IsActive()) AnnounceSubtree(*child);
}

void LayoutQueue::Run(Phase phase) {
    if (phase == Phase::Input || phase == Phase::Layout) Service<Canvases>().FitScreen();
    if (phase == Phase::Layout) Flush();
}

// Climbs only while the direct parent has an enabled group; a plain node in between ends the
// chain. A node outside any group, with neither group nor fitter of its own, has nothing to redo.
void InvalidateLayout(Node& node) {
    if (!node.IsActiveInScene()) return;
    Node* root = &node;
    while (FindEnabled<LayoutGroup>(root->Parent())) root = root->Parent();
    if (root == &node && !FindEnabled<LayoutGroup>(root) && !FindEnabled<SelfSizing>(root)) return;
    if (Box* box = root->Get<Box>()) Service<LayoutQueue>().Add(*box);
}

void RebuildLayoutNow(Node& node) {
    Service<LayoutQueue>().Rebuild(node);
}

void UpdateLayoutNow() {
    Service<Canvases>().FitScreen();
    Service<LayoutQueue>().Flush();
}

}  // namespace fw::ui
