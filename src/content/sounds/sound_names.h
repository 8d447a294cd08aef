/*
 * Gives each clip one constant, shared by the recipes that make it and the code that plays it, so
 * that a misspelt name fails to compile. The groups follow where a clip is heard and not which
 * function supplies its recipe. Whether a clip loops is decided by its recipe too, whatever its
 * name ends in. Every value is different and must stay so, as it identifies the clip.
 */
#pragma once

#include <array>
#include <string_view>

/// The clips that the build bakes: `Sounds().Get(sounds::kClick)`. They are balanced for playing at volume 1.
namespace fw::content::sounds {

using Name = std::string_view;

// Tunes, which loop
inline constexpr Name kMenuTune = "menu_tune";
inline constexpr Name kRaceTune = "race_tune";
inline constexpr Name kVictoryTune = "victory_tune";

// Menus
inline constexpr Name kClick = "click";
inline constexpr Name kMenuOpen = "menu_open";
inline constexpr Name kSelect = "select";
inline constexpr Name kCoin = "coin";
inline constexpr Name kPurchase = "purchase";
inline constexpr Name kMessage = "message";
inline constexpr Name kNews = "news";
inline constexpr Name kFriendOnline = "friend_online";
inline constexpr Name kChallenge = "challenge";
inline constexpr Name kSearchLoop = "search_loop";
inline constexpr Name kOpponentFound = "opponent_found";
inline constexpr Name kBubble = "bubble";
inline constexpr Name kRewardOpen = "reward_open";
inline constexpr Name kRewardReveal = "reward_reveal";

// The wheel of fortune
inline constexpr Name kWheelClick = "wheel_click";
inline constexpr Name kWheelLoop = "wheel_loop";
inline constexpr Name kWheelPush = "wheel_push";
inline constexpr Name kWheelWin = "wheel_win";

// The race
inline constexpr Name kStartSignal = "start_signal";
inline constexpr Name kCheer = "cheer";
inline constexpr Name kGroan = "groan";
inline constexpr Name kPanelTick = "panel_tick";
inline constexpr Name kStar = "star";
inline constexpr Name kConfettiGun = "confetti_gun";
inline constexpr Name kHorn = "horn";
inline constexpr Name kGateJingle = "gate_jingle";
// Made by TuneRecipes with the other tunes, and loops like them.
inline constexpr Name kLosingTune = "losing_tune";

// The ride
inline constexpr Name kRideLoop = "ride_loop";
inline constexpr Name kHoverLoop = "hover_loop";
inline constexpr Name kWindLoop = "wind_loop";
inline constexpr Name kJump = "jump";
inline constexpr Name kLand = "land";
inline constexpr Name kSkid = "skid";
inline constexpr Name kPump = "pump";
// This one, the next and the yells have no entry in RideRecipes, unlike the rest of the group.
inline constexpr Name kPain = "pain";
inline constexpr Name kPainGirl = "pain_girl";
inline constexpr Name kFlamethrower = "flamethrower";
inline constexpr Name kBoost = "boost";
inline constexpr Name kSplash = "splash";
// Played once by its recipe, though its silent ends would let it loop.
inline constexpr Name kSurf = "surf";
inline constexpr Name kBreak = "break";
inline constexpr std::array<Name, 3> kYells = {"yell_1", "yell_2", "yell_3"};
// RideRecipes walks through this array and the next, so a name added to either is given a recipe
// without further changes.
inline constexpr std::array<Name, 3> kBodyImpacts = {"body_impact_1", "body_impact_2", "body_impact_3"};
inline constexpr std::array<Name, 3> kBoneImpacts = {"bone_impact_1", "bone_impact_2", "bone_impact_3"};

// Chat phrases
inline constexpr Name kChatLaugh = "chat_laugh";
inline constexpr Name kChatWhistle = "chat_whistle";
inline constexpr Name kChatBell = "chat_bell";
inline constexpr Name kChatTaunt = "chat_taunt";

}  // namespace fw::content::sounds
