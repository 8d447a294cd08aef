#pragma once

#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class MenuLoginTarvelle;
class PanelProfile;

/// The player's own profile, with the ways into and out of an account.
class MenuPlayerProfile : public Menu {
public:
    Required<MenuLoginTarvelle> menuLoginTarvelle;
    Required<ui::Button> buttonLinkToFacebook, buttonLinkTarvelleID, buttonUnlinkTarvelleID;
    Required<ui::Label> labelHint;
    Required<PanelProfile> panelProfile;

    void OnMenuOpen() override;
    void OnMenuClosed() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void UpdateProfile();

    void OnLinkTarvelleID();
    /// Logs out.
    void OnUnlinkTarvelleID();
    void OnLinkToFacebook();
    void OnBackClicked();

private:
    void OnPlayerLogin();
};

}  // namespace fw
