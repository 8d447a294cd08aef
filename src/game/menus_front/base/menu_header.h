#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/account/title_data.h"

namespace fw {

class GameEngineItemDefinition;
class RankStatus;

/// The bar at the top of the menu scene: who the player is, what they own, and the way to the other main menus. It is
/// no menu itself; the menus that point to it refresh it and run its timers.
class MenuHeader : public Component {
public:
    /// The alpha of a bar that is out of use for the moment.
    static constexpr float kDimmed = 0.3f;

    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;  // opens the shop
    GameEngineItemDefinition* itemFreeCoinsVideo = nullptr;
    std::vector<GameEngineItemDefinition*> itemsCoinOffers;

    std::vector<Handle<ui::Button>> buttonsHeader;
    std::vector<Handle<ui::Button>> buttonsHeaderDisabledOfflineMode;
    Required<ui::Button> buttonLeaderboards, buttonHome, buttonFriends, buttonWheel, buttonCoins, buttonShop;
    Required<ui::Button> buttonMessages;
    Required<ui::Button> buttonOffer;  // its node carries the offer's picture
    Required<ui::Label> labelOfferTimeLeft;

    Required<ui::Image> imageMessages;
    Sound clipMessage;
    Handle<ui::Image> flareImage, spinImage;

    Required<ui::Label> labelUserName, labelCoins, labelCash;
    Required<RankStatus> rankStatus;
    Required<ui::Image> imageProfilePicture;
    Required<ui::Box> xpBarFrame, xpBarFill;
    Required<ui::StackLayout> layoutCoins, layoutCash;
    int forceXPTest = 0;                              // shown in place of the player's experience, unless 0
    bool shouldFadeOut = false, shouldFadeIn = true;  // a fade toward `targetAlpha` runs
    bool shouldDisable = false, shouldEnable = true;  // kept for the scene; nothing reads them

    Required<ui::Group> canvasOffersPanel, canvasHeaderPanel, canvasHeaderPanelTop;

    Required<Node> panelCoinOfferAvailable, panelSpinAvailable, panelShopItemAvailable, panelMessageAvailable;
    Required<ui::Label> labelSpinAvailable;

    Required<Node> panelTournaments;
    Required<ui::Label> labelResetTime, labelTournamentName;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> activeTournament;

    /// A menu with this header begins its open animation, or its close animation.
    void OnMenuOpen();
    void OnMenuClose();

    void UpdateHeader();
    void UpdateTournaments();
    void SetCoinsLabel(int coins);
    void SetCashLabel(int cash);
    void AnimateAddMessageCenter();

    /// Takes no input from now on.
    void FadeOutPanel(float alpha);
    /// From nothing.
    void FadeInPanel(float alpha);
    void ShowPanel();
    void HidePanel();

    // The controls (menu_header_controls.cpp). One whose menu the scene lacks does nothing.
    void OnMenuOptions();
    void OnGameCenterClicked();
    void OnPlayerProfileClicked();
    void OnFriendsClicked();
    void OnWheelClicked();
    void OnMessageClicked();
    void OnAddCoinsClicked();
    void OnCoinOfferClicked() { OnAddCoinsClicked(); }
    void OnAddCashClicked();
    void OnShopClicked();
    void OnHomeClicked();
    void OnOfferClicked();
    void OnWatchVideo();
    void OnTestIncreaseXP();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateUserData();
    void UpdateXP();
    void UpdateAvailability();
    void OnOfferChanged();
    void UpdateOffer();
    void SetOnlineButtons(bool isOnline);
    void SetPanelInput(bool on);
    void SetPanelAlpha(float alpha);
    void PlayIdleAnimations() const;

    float targetAlpha = 1;  // what the panels are fading to, or have
};

}  // namespace fw
