#pragma once

#include <string>

#include "game/items/game_engine_item_definition.h"

namespace fw {

/// Where one rectangle of an offer's screen lies, and its colours.
struct ButtonDefinition {
    Vec2 position{0, 0};
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};
    Vec2 pivot{0, 0};
    Color colorText = kWhite;
    Color colorBackground = kClear;
};

/// A timed offer, made from its catalog entry alone. It is live while the player owns an instance.
class GameEngineOfferItem : public GameEngineItemDefinition {
public:
    std::string urlImage;
    std::string urlButtonImage;
    SpritePtr spriteImage;
    SpritePtr spriteButtonImage;
    ButtonDefinition rectTime;       // the popup's time panel
    ButtonDefinition rectButton;     // the popup's action button
    ButtonDefinition rectTimeLabel;  // the countdown on the header's button
    std::string actionURL;
    std::string stringButtonTemplate;
    std::string stringTimeTemplate;
    bool shouldPopup = false;
    bool didPopup = false;  // for the current instance
    std::string lastInstanceId;
    bool hideButtonTimer = false;
    bool hideTimer = false;

    void OnCatalogItemReceived(const online::CatalogItem& catalogItem) override;

    /// Fetches the pictures and decides whether the first instance, which must exist, should pop up.
    void Prepare();
    bool IsEgliable(bool forOfferButton) const;
    bool ShouldPopup() const;
    /// Tells the server, with `dict` as the script's arguments.
    void OnOfferShow(Json dict);
    void OnOfferIgnored() {}

private:
    void ResetLayout();
    void ReadCustomData();
    void ReadRectangle(const std::string& suffix, ButtonDefinition& rectangle, bool hasBackground) const;
    void DownloadPicture(const std::string& url, SpritePtr& picture);
};

/// Each owned instance carries one reward that the server has granted and the player has yet to collect.
class GameEngineRewardItem : public GameEngineItemDefinition {
public:
    /// It is authored whole, and takes nothing from the catalog.
    void OnCatalogItemReceived(const online::CatalogItem&) override {}
};

/// Makes an item of the class that a catalog entry names; null for any other name.
GameEngineItemDefinition* CreateItemOfClass(std::string_view className);

}  // namespace fw
