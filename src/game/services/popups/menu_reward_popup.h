#pragma once

#include "game/services/popups/game_engine_reward_popup.h"

namespace fw {

/// The game's reward popup: the menu manager's `menuRewardPopup`.
class MenuRewardPopup : public GameEngineRewardPopup {};

}  // namespace fw
