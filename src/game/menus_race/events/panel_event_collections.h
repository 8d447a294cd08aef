#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/account/event_collection.h"
#include "game/menu_framework/game_engine_scroll_view.h"

namespace fw {

class EventCollectionButton;
class MenuOnlineChallenges;

/// The list of event collections, whose tiles are its node's children. It keeps them up to date while the menu is
/// open, and tells the menu which one is selected.
class PanelEventCollections : public Component {
public:
    Template<EventCollectionButton> templateTile;
    Required<GameEngineScrollView> scrollView;
    Handle<MenuOnlineChallenges> menuOnlineChallenges;  // set by the menu

    void OnMenuOpened();
    void OnMenuClose();

    /// Makes the tiles anew, and selects that of a pending challenge, or else the one that was last chosen.
    void BuildEventCollection();
    void UpdateEventCollections();

    void OnEventCollectionSelect(EventCollectionButton& eventCollectionButton);
    void OnEventCollectionSelectFirstSelectable();
    EventCollectionButton* FindFirstSelectableEventCollection() const;

private:
    void OnCreate() override;
    std::vector<EventCollectionButton*> Tiles() const;
    void AddTile(const EventCollectionPtr& collection);
    EventCollectionButton* FindLastChosenTile() const;
    /// Null without a challenge. One for a locked collection is refused.
    EventCollectionButton* RouteChallenge();
};

}  // namespace fw
