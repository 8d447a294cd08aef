#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// A picture that a message can ask for by name.
struct MenuTitleNewsImages {
    std::string name;
    SpritePtr sprite;
};

/// A sound that a message can ask for by name.
struct MenuTitleNewsSounds {
    std::string name;
    Sound audioClip;
};

/// Shows one message from the server, and carries out the action that it names.
class MenuNotificationPopup : public Menu {
public:
    Required<ui::Label> labelTopHeader, labelHeader, labelDescription;
    Required<ui::Image> image;
    Required<ui::LayoutGroup> layoutContent;

    Required<ui::Label> labelAction;
    Required<ui::Image> imageCoins, imageCash;

    // The old price, struck through.
    Required<Node> panelActionDesc;
    Required<ui::Label> labelActionDesc;
    Required<ui::Image> imageActionDescCoins, imageActionDescCash, imageActionDescStrikeThrough;

    // What a bundle contains.
    Required<Node> panelBundle;
    Required<ui::Label> labelBundle;
    Required<ui::Image> imageBundleCoins, imageBundleCash;

    std::vector<MenuTitleNewsImages> images;
    std::vector<MenuTitleNewsSounds> sounds;

    NotificationPtr notification;

    /// Fills the popup, which has been pushed, and marks the message read.
    void ShowNotification(NotificationPtr message);
    void ShowOldPrice(const std::string& price, const std::string& currency);
    /// The message's downloaded picture, else the one that it names, else null.
    SpritePtr PictureOf(const GameEnginePlayerAccountNotification& message) const;

    void OnActionClicked();
    /// A reward message has no way out but its action.
    void OnBackClicked();
    void PerformAction() { Perform(false); }

protected:
    void OnCreate() override;
    void UpdateAutoplay() override;

private:
    void ShowTexts();
    /// Puts the amount behind the action's label, if it is coins or cash.
    void ShowActionAmount(const std::string& currency, int amount);
    void ShowStoreItem();
    void ShowOriginalPrice();
    void ShowBundleContents();
    void ShowPicture(SpritePtr sprite);

    void Perform(bool closeWithoutVideo);
    /// Answers whether the message's action is one that leads to another screen.
    bool HandOver();
    void WatchVideo(bool closeWithoutVideo);
    void OnVideoWatched();
    void CloseUncompleted();

    ui::Margins layoutContentRectOffset;  // the content's padding as built
};

}  // namespace fw
