#pragma once

// Scrolling content. Entries are added as children of `content`, each with a size of its own (kit::Size).

#include "content/kit/controls.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"

namespace fw::kit {

struct ListParts {
    Node& node;  // place this one
    GameEngineScrollView& view;
    ui::ScrollArea& area;
    Node& content;
};

/// Entries one below the other, each as wide as the list.
ListParts List(NodeRef parent, std::string name, float spacing = 8);
/// Entries side by side, centred in the list's height.
ListParts HorizontalList(NodeRef parent, std::string name, float spacing = kGap);
/// Entries in rows that wrap, scrolling downwards.
ListParts FlowList(NodeRef parent, std::string name, float spacing = kGap);

struct CarouselParts {
    Node& node;  // place this one
    GameEngineSnapScrollView& view;
    ui::ScrollArea& area;
    ui::Selectable& selectable;  // holds the focus while a gamepad turns the pages
    Node& content;
};

/// Equal pages side by side, which snap into place.
CarouselParts Carousel(NodeRef parent, std::string name, int itemsVisibleAtOnce = 1, int itemsPerPage = 1);

}  // namespace fw::kit
