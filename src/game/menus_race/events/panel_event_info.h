#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/account/currency_label_representation.h"
#include "game/account/event_collection.h"
#include "game/menu_framework/game_engine_scroll_view.h"

namespace fw {

/// The names of the event's collection and of the event.
std::string EventTitle(const EventConfiguration& event);

/// What a collection is about.
class PanelEventCollectionInfo : public Component {
public:
    Required<ui::Label> labelCollectionName, labelCollectionInfo;
    EventCollectionPtr eventCollection;

    void SetEventCollection(EventCollectionPtr collection);
};

/// One place of the prize table.
class EventPrizeMoney : public Component {
public:
    Required<GameEnginePlayerAccountCurrencyLabelRepresentation> labelPrize;
    Required<ui::Label> labelRank, labelName;
};

/// An event's prizes, and who holds each of them at the moment.
class PanelEventInfo : public Component {
public:
    Required<ui::Label> labelEventName;
    Template<EventPrizeMoney> templateRow;
    Required<GameEngineScrollView> scrollViewTable;

    void SetEventConfiguration(EventConfigurationPtr event);
    /// Takes the holders from the cached leaderboard, if there is one.
    void UpdateLeaderboard();

private:
    Node& Rows() const { return scrollViewTable->content->GetNode(); }

    EventConfigurationPtr eventConfiguration;
    int maxRank = 1;  // the first place without a prize
};

}  // namespace fw
