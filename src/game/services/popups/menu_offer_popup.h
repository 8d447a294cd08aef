#pragma once

#include "game/services/popups/game_engine_menu_offer_popup.h"

namespace fw {

/// The game's offer popup: the menu manager's `menuOfferPopup`.
class MenuOfferPopup : public GameEngineMenuOfferPopup {};

}  // namespace fw
