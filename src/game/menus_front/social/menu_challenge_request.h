#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/account/event_collection.h"
#include "game/menu_framework/menu.h"

namespace fw {

class MenuOnlineChallenges;
class MenuPlayerProfilePopup;
class RankStatus;

/// The popup with another player's challenge to an online event.
class MenuChallengeRequest : public Menu {
public:
    static constexpr const char* kLockedReason = "Event is locked for opponent";

    Required<ui::Label> labelName, labelPrice, labelEvent;
    Required<ui::Image> imageProfile, imageCountry, imageEvent;
    Required<RankStatus> rankStatus;
    Required<ui::Button> buttonIgnore, buttonAccept;
    Required<MenuOnlineChallenges> menuOnlineChallenges;
    Required<MenuPlayerProfilePopup> menuProfilePopup;
    Sound audioChallengeReceived;

    /// Fills the popup. A request that cannot be played here is refused to its sender instead, and the answer is false.
    bool SetChallengeRequest(const ChallengeRequestPtr& request);

    void OnMenuOpening() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void OnChallengeRequestAborted(const ChallengeRequestPtr& aborted) override;

    void OnIgnoreClicked();
    void OnAcceptClicked();
    void OnPlayerProfileClicked();

private:
    void UpdateAutoplay() override;
    void ShowEvent(const EventConfiguration& event);
    void ShowSender();

    ChallengeRequestPtr challengeRequest;
    bool challengeAborted = false;  // the sender has withdrawn it
};

}  // namespace fw
