/*
 * Builds the screen that follows a race, with the verdict, both players' cards, the pot and the
 * buttons that lead on. AddMatchResult creates the menu, adds the layers from back to front and
 * hands their parts to the menu and to ResultDrama. When the screen is enabled, ResultDrama reads
 * the result from the profile and sets the text, the colours and the glitter to suit it. The main
 * menu and the level map must have been added before.
 */
#include "content/screens/duel_parts.h"
#include "content/screens/match_screens.h"
#include "content/screens/menu_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio.h"
#include "engine/ui/tweens.h"
#include "game/account/multiplayer_result.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menus_front/base/glitter.h"
#include "game/menus_front/modes/menu_game_mode_free_ride.h"
#include "game/menus_race/race/menu_match_result.h"

namespace fw::content {
namespace {

using kit::Align;

constexpr float kCardsHeight = -40;

/// The verdict over the cards, and the celebration of a win.
class ResultDrama final : public Component {
public:
    Required<ui::Label> verdict;
    Required<ui::Image> dusk;
    Required<GlitterManager> glitter;

private:
    void OnEnable() override {
        const GameProfile& profile = *GameProfile::Instance();
        const MultiplayerResult* result = profile.multiplayerResult.get();
        // Its first frame starts the shower, so a defeat keeps it switched off altogether.
        glitter->SetEnabled(result && result->win);
        glitter->isEmitting = result && result->win;
        // Without a result the glitter is off, and the verdict and the tint stay as they were.
        if (!result) return;

        // Needs a selected level whenever there is a result. The answer matters for a win only; a
        // lost challenge reads "NOT THIS TIME" like any other defeat.
        const bool isChallenge = profile.selectedLevelDefinition()->IsChallenge();
        verdict->SetText(result->win ? (isChallenge ? "CHALLENGE COMPLETE!" : "VICTORY!") : "NOT THIS TIME");
        verdict->color = result->win ? kit::kGold : kWhite;
        // Replaces the 0.5 with which the tint was built: a win is brighter, a defeat darker.
        dusk->color.a = result->win ? 0.3f : 0.62f;
        // A win that has been handled keeps its text and glitter when the screen is enabled again,
        // but doesn't bounce or cheer once more. The flag is only read here.
        if (!result->win || result->resultHandled) return;
        ui::PunchScale(verdict->GetNode(), Vec3{0.5f}, 1);
        GameEngineAudio::Instance()->PlayOneShot(Sounds().Get(sounds::kCheer), true);
    }
};

void AddButtons(MenuMatchResult& menu) {
    auto& row = kit::Place(kit::Row(kit::Sheet(menu), 20), Align::Center, {0, -272}, {1000, 64});
    menu.buttonRevenge = kit::Button(row, "Revenge", "REVENGE");
    ui::Button& doubler = kit::Button(row, "DoubleCoins", "DOUBLE COINS", kit::kPositive.Sized(280), "video");
    menu.buttonDoubleCoins = kit::OnClick(doubler, menu, &MenuMatchResult::OnDoubleCoinsClicked);
    ui::Button& onward = kit::Button(row, "Back", "CONTINUE", kit::kPrimary.Sized(kDuelMiddleWidth, 64));
    menu.buttonBack = kit::OnClick(onward, menu, &MenuMatchResult::OnBackClicked);
    // The cancel key continues, just as a click does, and the same button is the first to be
    // selected.
    kit::Shortcut(onward, "UICancel");
    menu.initialSelectables = {onward};
}

void AddCards(MenuMatchResult& menu) {
    const DuelParts duel = AddDuel(menu, kCardsHeight);
    menu.previewOwn = duel.own;
    menu.previewOther = duel.other;
    menu.imageVS = duel.middle;
    menu.imagePot = duel.pot;
    menu.labelTotalPot = duel.labelPot;

    // Both players can speak here, while the lobby has a bubble for the opponent alone. Both
    // bubbles start hidden.
    const RemarkParts own = AddRemark(duel.own), other = AddRemark(duel.other);
    menu.speechBubbleOwn = kit::Hidden(own.bubble);
    menu.speechBubbleOwnText = own.text;
    menu.speechBubbleOther = kit::Hidden(other.bubble);
    menu.speechBubbleOtherText = other.text;
    // The reverse of the lobby's call: the pot's mouth comes first, and the other end is null.
    menu.coinMoverOwn = PotCoins(menu, &duel.potMouth, nullptr);
    menu.coinMoverOther = PotCoins(menu, &duel.potMouth, nullptr);
}

}  // namespace

void AddMatchResult(MenuSceneParts& scene) {
    auto& menu = kit::BareMenu<MenuMatchResult>(scene.screens);
    menu.location = "MatchResult";
    menu.notificationsAllowed = GameEnginePlayerAccountNotification::Kind::Reward;
    menu.menuHeader = scene.header;
    menu.menuGameModeSelect = scene.gameMode;
    menu.menuFreeRide = scene.Find<MenuGameModeFreeRide>();
    // Read when the links are run, not now, so the events button may get its target later. The
    // scene and the menu are held by reference and must live until then.
    scene.links.emplace_back([&] { menu.menuOnlineChallenges = scene.buttons.events->menuToOpen; });
    scene.main->backToMenus.emplace_back(menu);
    menu.audioCoin = Sounds().Get(sounds::kCoin);

    auto& drama = menu.GetNode().Add<ResultDrama>();
    // Added before the cards, so that it darkens what lies behind the menu and not the cards
    // themselves.
    drama.dusk = kit::Patch(menu, "Dusk", kit::kNavyDeep.WithAlpha(0.5f));
    AddCards(menu);
    ui::Label& verdict = kit::Label(kit::Sheet(menu), kit::kDisplay.Sized(60).OverPicture());
    drama.verdict = kit::Place(verdict, Align::Center, {0, 202}, {900, 72});
    AddButtons(menu);
    // Added last, so that the glitter falls in front of the cards, the verdict and the buttons.
    drama.glitter = GlitterShower(menu).Require<GlitterManager>();
    drama.glitter->glitterChance = 25;
}

}  // namespace fw::content
