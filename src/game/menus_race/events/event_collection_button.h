#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/account/currency_label_representation.h"
#include "game/account/event_collection.h"

namespace fw {

class PanelEventCollections;

/// A collection's tile: its name and the time left, or why it cannot be played. Its panels are its state.
class EventCollectionButton : public Component {
public:
    Required<ui::Label> labelEventName, labelEventTime;
    Required<ui::Image> imageSelected;
    Required<Node> panelEventDetails;
    Required<Node> panelLocked;           // also while expired
    Required<Node> panelLockedShutImage;  // only under a lock rule
    Required<ui::Label> labelLockedRank;
    Required<GameEnginePlayerAccountCurrencyLabelRepresentation> labelLockedCurrency;
    Required<Node> panelUpdating;  // while the collection waits for its renewal
    Required<ui::Image> imageSpinner;
    Required<Node> panelNew, panelUpdated;

    Handle<PanelEventCollections> panelEventCollections;
    EventCollectionPtr eventCollection;

    void SetEventCollection(EventCollectionPtr collection);
    void UpdateEventCollection();

    bool IsLocked() const { return panelLocked->IsActive(); }
    bool IsSelected() const { return imageSelected->GetNode().IsActive(); }
    bool HasExpired() const { return panelUpdating->IsActive(); }
    bool IsSelectable() const { return !IsLocked(); }
    /// Only the marker.
    void Select(bool select) { imageSelected->GetNode().SetActive(select); }

    void OnSelect();
    void OnClicked();
    void OnInfoClicked();

private:
    void OnUpdate() override;
    void ShowLockRule(const EventCollection::LockRule& rule);
    void UpdateBadges();

    Handle<ui::Image> imageButton;  // the tile's own
};

}  // namespace fw
