/*
 * Builds timed offers from catalog entries and steers when they pop up. A catalog entry resets the
 * layout to its defaults and lays the custom data over them. Prepare then fetches the pictures and
 * decides by the first owned instance whether a popup is due, and OnOfferShow records the showing
 * and tells the server. The download callbacks report to the player's account once the needed
 * pictures are there. The factory at the end turns a class name from the catalog into a new item.
 */
#include "game/items/game_engine_offer_item.h"

#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/defs.h"
#include "game/foundation/game_engine_download.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/items/bike_definition.h"
#include "game/items/character_definition.h"
#include "game/items/chat_definition.h"
#include "game/items/game_mode_definition.h"
#include "game/items/trick_definition.h"

namespace fw {
namespace {

// Lets ParseCustomValue deliver plain text. It never fails, so a number is taken in its text form,
// where CustomText would refuse it.
std::optional<std::string> AsText(std::string text) {
    return text;
}

// ParseCustomValue expects an empty optional for bad input, so the exception is turned into one
// here and the value gets logged there.
std::optional<Vec2> ParseVector(std::string_view text) {
    try {
        return GameEngineMisc::Vector2FromString(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// An absent or unreadable value leaves the default from ResetLayout standing.
template <class T>
void AssignIfPresent(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

// Equal anchors and pivot pin the rectangle to a single point of its parent; the offset stays zero
// and the text white.
ButtonDefinition AnchoredAt(Vec2 anchor, Color background) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .colorBackground = background};
}

// Missing custom data, a missing mark and an unreadable one all count as not shown.
bool WasShown(const GameEngineItemInstance& instance) {
    const std::string* shown = instance.customData ? FindValue(*instance.customData, "Shown") : nullptr;
    return shown && ParseBool(*shown).value_or(false);
}

}  // namespace

void GameEngineOfferItem::OnCatalogItemReceived(const online::CatalogItem& catalogItem) {
    // The id is set before the base class runs, because its warnings name the item by itemID.
    name = itemID = catalogItem.ItemId;
    GameEngineItemDefinition::OnCatalogItemReceived(catalogItem);
    itemType = ItemType::Offer;
    // Runs before the custom data is read, so a layout key that the new entry has dropped falls
    // back to its default.
    ResetLayout();
    if (itemCustomStoreData.is_object()) ReadCustomData();
}

void GameEngineOfferItem::ResetLayout() {
    rectTime = AnchoredAt({0, 0}, Defs::colorRed);
    rectButton = AnchoredAt({1, 0}, Defs::colorGreen);
    // ReadRectangle never reads a background for the time label, so its present one is carried
    // over.
    rectTimeLabel = AnchoredAt({0.5f, 0}, rectTimeLabel.colorBackground);
    hideButtonTimer = false;
    hideTimer = false;
    stringButtonTemplate = "#PRICE#";
    stringTimeTemplate = "#TIME#";
}

void GameEngineOfferItem::ReadCustomData() {
    // An absent picture becomes an empty URL, which DownloadPicture passes over and the
    // completeness check treats as not needed.
    urlImage = ParseCustomValue("URLImage", AsText).value_or("");
    urlButtonImage = ParseCustomValue("URLButtonImage", AsText).value_or("");
    ReadRectangle("Time", rectTime, true);
    ReadRectangle("TimeLabel", rectTimeLabel, false);
    ReadRectangle("Button", rectButton, true);
    AssignIfPresent(stringButtonTemplate, ParseCustomValue("ButtonText", AsText));
    AssignIfPresent(stringTimeTemplate, ParseCustomValue("TimeText", AsText));
    AssignIfPresent(actionURL, ParseCustomValue("ActionURL", AsText));
    // Read second, so that it wins over the general ActionURL when the entry has both.
    AssignIfPresent(actionURL, ParseCustomValue("ActionURL_Android", AsText));
    AssignIfPresent(hideButtonTimer, ParseCustomValue("HideButtonTimer", ParseBool));
    AssignIfPresent(hideTimer, ParseCustomValue("HideTimer", ParseBool));
}

// The suffix completes each key: "Time" gives "AnchorMinTime", "PivotTime" and so on.
void GameEngineOfferItem::ReadRectangle(const std::string& suffix, ButtonDefinition& rectangle,
                                        bool hasBackground) const {
    AssignIfPresent(rectangle.anchorMin, ParseCustomValue("AnchorMin" + suffix, ParseVector));
    AssignIfPresent(rectangle.anchorMax, ParseCustomValue("AnchorMax" + suffix, ParseVector));
    AssignIfPresent(rectangle.pivot, ParseCustomValue("Pivot" + suffix, ParseVector));
    AssignIfPresent(rectangle.position, ParseCustomValue("Position" + suffix, ParseVector));
    AssignIfPresent(rectangle.colorText, ParseCustomValue("Color" + suffix, Color::Parse));
    if (hasBackground)
        AssignIfPresent(rectangle.colorBackground, ParseCustomValue("ColorBackground" + suffix, Color::Parse));
}

void GameEngineOfferItem::Prepare() {
    const ItemInstancePtr instance = instances.at(0);
    DownloadPicture(urlImage, spriteImage);
    DownloadPicture(urlButtonImage, spriteButtonImage);

    // A new instance is a new offer and may pop up again. For the same one, didPopup stays set and
    // keeps the next line from raising shouldPopup a second time.
    if (lastInstanceId != instance->instanceId) didPopup = false;
    lastInstanceId = instance->instanceId;
    if (!didPopup) shouldPopup = !WasShown(*instance);
}

// A picture already held is not fetched again. The callback writes through the reference later, so
// `picture` must be a field of this item and not a local.
void GameEngineOfferItem::DownloadPicture(const std::string& url, SpritePtr& picture) {
    if (picture || url.empty()) return;
    GameEngineDownload::Instance()->DownloadImage(url, Bind([this, &picture](TexturePtr texture) {
                                                      picture = Sprite::FromTexture(std::move(texture));
                                                      PlayerAccount& account = *PlayerAccount::Instance();
                                                      account.SelectInitialOffer();
                                                      // The two downloads may finish in either order. Each
                                                      // stores its picture before this check, so whichever
                                                      // completes the set reports the offer; without a
                                                      // button URL the main picture is enough.
                                                      if (spriteImage && (spriteButtonImage || urlButtonImage.empty()))
                                                          account.OnOfferRecevied();
                                                  }));
}

bool GameEngineOfferItem::IsEgliable(bool forOfferButton) const {
    const bool hasPictures = spriteImage && (spriteButtonImage || !forOfferButton);
    // Expires() has to be asked as well, since ExpiresInSeconds() answers -1 for an offer without
    // an end, which would otherwise count as run out.
    const bool hasRunOut = Expires() && ExpiresInSeconds() <= 0;
    return hasPictures && !instances.empty() && !hasRunOut;
}

bool GameEngineOfferItem::ShouldPopup() const {
    return shouldPopup && !didPopup && IsEgliable(false);
}

void GameEngineOfferItem::OnOfferShow(Json dict) {
    // Both flags are set before the check for an instance, so the offer does not pop up again even
    // if its instance has gone in the meantime.
    shouldPopup = false;
    didPopup = true;
    if (instances.empty()) return;
    // Needs `dict` to be an object or null, as no other kind of JSON takes a key.
    dict["ItemInstanceId"] = instances.front()->instanceId;
    PlayerAccount::Instance()->ExecuteCloudScript("ShowOffer", std::move(dict));
}

// The class is a template argument, so every name needs its own branch, and a new item class must
// be added here. Each call makes a fresh asset that DataAssetStore owns, so the caller must not
// delete it.
GameEngineItemDefinition* CreateItemOfClass(std::string_view className) {
    if (className == "GameEngineOfferItem") return &CreateAsset<GameEngineOfferItem>();
    if (className == "GameEngineRewardItem") return &CreateAsset<GameEngineRewardItem>();
    if (className == "GameEngineItemDefinition") return &CreateAsset<GameEngineItemDefinition>();
    if (className == "ItemDefinition") return &CreateAsset<ItemDefinition>();
    if (className == "BikeDefinition") return &CreateAsset<BikeDefinition>();
    if (className == "CharacterDefinition") return &CreateAsset<CharacterDefinition>();
    if (className == "ChatDefinition") return &CreateAsset<ChatDefinition>();
    if (className == "TrickDefinition") return &CreateAsset<TrickDefinition>();
    if (className == "GameModeDefinition") return &CreateAsset<GameModeDefinition>();
    return nullptr;
}

}  // namespace fw
