#pragma once

// What shows a player or their gear, on several screens.

#include "content/kit/kit.h"
#include "game/items/chat_message.h"
#include "game/items/rank_status.h"
#include "game/menus_race/race/player_match_preview_node.h"
#include "game/race/speech_bubble.h"
#include "game/services/shop/game_engine_shop_item_panel_attribute.h"

namespace fw::content {

inline constexpr Vec2 kPlayerCardSize{280, 360};

/// A rank's number on its league's badge, `size` across.
RankStatus& RankBadge(kit::NodeRef parent, float size);

/// A card of kPlayerCardSize with a band in the side's colour. The winner's mark stands 28 above its top.
PlayerMatchPreviewNode& PlayerCard(kit::NodeRef parent, std::string name, Color sideColor);

/// A bubble that fits itself around one line of text and points from its corner `tail`. Place it with that corner.
SpeechBubble& Bubble(kit::NodeRef parent, kit::Align tail);

/// Rows for a column: an attribute's name and bar, 30 high; a phrase, which is a button; a heading between phrases.
Template<GameEngineShopItemPanelAttribute> AttributeBarTemplate();
Template<ChatMessage> ChatRowTemplate();
Template<ChatMessageHeader> ChatHeaderTemplate();

void RegisterPlayerWidgets();

}  // namespace fw::content
