#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "game/menu_framework/game_engine_focusable.h"

namespace fw {

/// Links the entries of a list that is built at run time: as a vertical chain, or as a grid under a flow layout.
class GameEngineNavigatableContent : public Component {
public:
    Handle<ui::Box> content;  // its direct children are the entries
    std::vector<Handle<Node>> focusableNodes;

    /// The element of an entry that takes the selection, or null.
    static ui::Selectable* GetFocusable(const Node* entry);

    /// Indexes count in `focusableNodes`; with one out of range nothing happens.
    void SetNavigationDown(int from, int to);
    void SetNavigationDown(int from, ui::Selectable* next);
    void SetNavigationDown(Node& node, int to);
    void SetNavigationUp(int from, int to);
    void SetNavigationUp(int from, ui::Selectable* next);
    void SetNavigationUp(ui::Selectable& selectable, int to);

    /// These set the target of every active focusable in the node's subtree.
    static void SetNavigationUp(Node& node, ui::Selectable* next);
    static void SetNavigationDown(Node& node, ui::Selectable* next);
    static void SetNavigationLeft(Node& node, ui::Selectable* next);
    static void SetNavigationRight(Node& node, ui::Selectable* next);

    void RebuildFocusableNodesList();
    /// Call it after filling or changing the content.
    void RebuildNavigation();

protected:
    void OnCreate() override;

private:
    Node* EntryAt(int index) const;
    void LinkChain();
    void LinkGrid(int columns);
};

}  // namespace fw
