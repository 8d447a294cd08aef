#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class PanelProfile;
class PlayerAccountProfile;

/// Loads and shows any player's profile, and offers to befriend them.
class MenuPlayerProfilePopup : public Menu {
public:
    Required<PanelProfile> panelProfile;
    Required<ui::Button> buttonAddAsFriend;
    Required<ui::Label> labelAddFriends;
    std::string playerID;

    /// Sets `playerID` and pushes the popup.
    void PushFor(std::string shownPlayerID);

    void OnMenuOpen() override;
    void UpdateProfile();
    void OnAddAsFriendClicked();
    void OnBackClicked();

private:
    struct Lifetime : Tracked {};

    void OnProfile(const std::shared_ptr<PlayerAccountProfile>& profile);
    void SetFriendButton(std::string_view caption, bool interactable);

    std::optional<Lifetime> currentProfile;  // answers are bound to it, so those about an earlier player are dropped
};

}  // namespace fw
