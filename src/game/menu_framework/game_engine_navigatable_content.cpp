/*
 * Collects the active entries of a content box and sets where the selection goes from one to the
 * next. RebuildNavigation refreshes the list, then links it as a chain or, under a flow layout, as
 * a grid. The index overloads look entries up through EntryAt and end in the static setters, which
 * write the target to the focusables below a node. Indexes hold only until the list is rebuilt.
 */
#include "game/menu_framework/game_engine_navigatable_content.h"

#include "engine/core/log.h"
#include "game/menu_framework/game_engine_flow_layout_group.h"

namespace fw {

void GameEngineNavigatableContent::OnCreate() {
    if (!content) LogError("Warning: content of GameEngineNavigatableContent not set");
}

ui::Selectable* GameEngineNavigatableContent::GetFocusable(const Node* entry) {
    if (!entry) return nullptr;
    // A GameEngineFocusableSelect decides for its entry and takes precedence over a selectable on
    // the same node.
    if (auto* chooser = entry->Get<GameEngineFocusableSelect>()) return chooser->GetFocusable(false);
    return entry->Get<ui::Selectable>();
}

Node* GameEngineNavigatableContent::EntryAt(int index) const {
    return index >= 0 && index < int(focusableNodes.size()) ? focusableNodes[size_t(index)].Get() : nullptr;
}

void GameEngineNavigatableContent::SetNavigationDown(int from, int to) {
    // Without a target entry the old link stays. An existing entry that has nothing focusable
    // passes null on as the target.
    if (EntryAt(to)) SetNavigationDown(from, GetFocusable(EntryAt(to)));
}

void GameEngineNavigatableContent::SetNavigationDown(int from, ui::Selectable* next) {
    if (EntryAt(from)) SetNavigationDown(*EntryAt(from), next);
}

void GameEngineNavigatableContent::SetNavigationDown(Node& node, int to) {
    if (node.Get<GameEngineFocusable>() && EntryAt(to)) SetNavigationDown(node, GetFocusable(EntryAt(to)));
}

void GameEngineNavigatableContent::SetNavigationUp(int from, int to) {
    if (EntryAt(to)) SetNavigationUp(from, GetFocusable(EntryAt(to)));
}

void GameEngineNavigatableContent::SetNavigationUp(int from, ui::Selectable* next) {
    if (EntryAt(from)) SetNavigationUp(*EntryAt(from), next);
}

void GameEngineNavigatableContent::SetNavigationUp(ui::Selectable& selectable, int to) {
    Node& node = selectable.GetNode();
    // Unlike the overloads that start from an index, this needs a focusable on the node itself,
    // not just below it.
    if (node.Get<GameEngineFocusable>() && EntryAt(to)) SetNavigationUp(node, GetFocusable(EntryAt(to)));
}

void GameEngineNavigatableContent::SetNavigationUp(Node& node, ui::Selectable* next) {
    for (auto* focusable : node.GetAllInChildren<GameEngineFocusable>()) focusable->SetNavigationUp(next);
}

void GameEngineNavigatableContent::SetNavigationDown(Node& node, ui::Selectable* next) {
    for (auto* focusable : node.GetAllInChildren<GameEngineFocusable>()) focusable->SetNavigationDown(next);
}

void GameEngineNavigatableContent::SetNavigationLeft(Node& node, ui::Selectable* next) {
    for (auto* focusable : node.GetAllInChildren<GameEngineFocusable>()) focusable->SetNavigationLeft(next);
}

void GameEngineNavigatableContent::SetNavigationRight(Node& node, ui::Selectable* next) {
    for (auto* focusable : node.GetAllInChildren<GameEngineFocusable>()) focusable->SetNavigationRight(next);
}

// Needs `content` to be set. Inactive entries are left out, so the indexes have no gaps and links
// skip hidden entries.
void GameEngineNavigatableContent::RebuildFocusableNodesList() {
    focusableNodes.clear();
    for (Node* entry : content->GetNode().Children())
        if (entry->IsActive()) focusableNodes.emplace_back(entry);
}

void GameEngineNavigatableContent::RebuildNavigation() {
    RebuildFocusableNodesList();
    const auto* flow = content->GetNode().Get<GameEngineFlowLayoutGroup>();
    if (!flow) return LinkChain();

    ui::UpdateLayoutNow();  // the columns are counted by the layout
    // A count of 0 leaves the links as they were and keeps LinkGrid from taking a remainder by
    // zero.
    if (flow->columnCount > 0) LinkGrid(flow->columnCount);
}

// The first entry's up link and the last one's down link keep their values, since their
// neighbours' indexes are out of range.
void GameEngineNavigatableContent::LinkChain() {
    for (int i = 0; i < int(focusableNodes.size()); ++i) {
        SetNavigationDown(i, i + 1);
        SetNavigationUp(i, i - 1);
    }
}

void GameEngineNavigatableContent::LinkGrid(int columns) {
    const int last = int(focusableNodes.size()) - 1;
    // Clamping sends a step past either end to the first or last entry: with 7 entries in 3
    // columns, down from 5 asks for 8 and gets 6. An empty list never gets here, as the loop does
    // not run.
    const auto target = [&](int index) { return GetFocusable(EntryAt(Clamp(index, 0, last))); };
    for (int i = 0; i <= last; ++i) {
        Node& entry = *EntryAt(i);
        SetNavigationUp(entry, target(i - columns));
        SetNavigationDown(entry, target(i + columns));
        // The remainder grows only within a row: in 3 columns entry 1 links right (1 < 2), but
        // entry 2 does not (2 < 0 fails), so its right link is left alone.
        if (i % columns < (i + 1) % columns) SetNavigationRight(entry, target(i + 1));
        if ((i - 1) % columns < i % columns) SetNavigationLeft(entry, target(i - 1));
    }
}

}  // namespace fw
