// What an item takes from its catalog entry.

#include <algorithm>

#include "engine/core/json_decode.h"
#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/items/game_engine_item_definition.h"
#include "game/items/items.h"

namespace fw {

void GameEngineItemAttribute::UpdateMinMax(const GameEngineItemDefinition& item) const {
    Items::Instance()->UpdateMinMax(item, *this);
}

void GameEnginePlatformFilterKey::Read(const JsonRecord& record) {
    record.Read("platform", platform);
    record.Read("minVersion", minVersion);
    record.Read("maxVersion", maxVersion);
}

// The rule names the versions that are allowed, so the item is disabled when the running game lies
// outside them. A rule for other platforms never disables.
bool GameEnginePlatformFilterKey::Disables() const {
    if (!GameEngineMisc::CommaSeparatedStringMatches(platform, kPlatformName)) return false;
    if (minVersion.empty() && maxVersion.empty()) return true;
    try {
        // Both bounds are inclusive and an empty one is open: with only a minVersion of "1.5",
        // version 1.4 is too old and no version is too new.
        const bool isTooOld = !minVersion.empty() && !GameEngineMisc::IsVersionGreaterOrEqual(minVersion);
        const bool isTooNew = !maxVersion.empty() && !GameEngineMisc::IsVersionLowerOrEqual(maxVersion);
        return isTooOld || isTooNew;
    } catch (const FormatError& error) {
        // A bound that cannot be read as a version makes the whole rule count for nothing, so a
        // typing slip in the catalog does not take the item away.
        LogWarning("GameEngineItemDefinition: a filter rule is passed over: {}", error.what());
        return false;
    }
}

// Lays the catalog entry over the authored item. An empty name or description in the entry keeps
// the authored text, while tags and stackability are replaced outright.
void GameEngineItemDefinition::OnCatalogItemReceived(const online::CatalogItem& catalogItem) {
    catalogPrices.SetFromCatalogItem(catalogItem);
    MergeBundle(catalogItem);
    if (!catalogItem.DisplayName.empty()) itemName = catalogItem.DisplayName;
    if (!catalogItem.Description.empty()) itemDescription = catalogItem.Description;
    // MergeCustomData may return early or not run at all, so the rules of an earlier entry have to
    // go first.
    filter.clear();
    if (!catalogItem.CustomData.empty()) MergeCustomData(catalogItem.CustomData);
    tags = catalogItem.Tags;
    isStackable = catalogItem.IsStackable;
    configurationReceived = true;
    _catalogItem = catalogItem;
    // Must come last: a subclass's attributes are read from the itemCustomStoreData that was
    // merged above.
    ParseAttributes();
}

// Resolves the bundle's ids to items of the registry. An id that is not registered there is left
// out, so bundledItems can be shorter than the catalog's own list, and a repeated id is added once
// for each mention.
void GameEngineItemDefinition::MergeBundle(const online::CatalogItem& catalogItem) {
    bundledItems.clear();
    if (!catalogItem.Bundle) return;
    bundledVirtualCurrencies = catalogItem.Bundle->BundledVirtualCurrencies;
    for (const std::string& id : catalogItem.Bundle->BundledItems)
        if (GameEngineItemDefinition* item = Items::Instance()->GetItemDefinitionByID(id)) bundledItems.push_back(item);
}

// Text that is not a JSON object is logged and changes nothing here, so the custom values from
// before stay in place.
void GameEngineItemDefinition::MergeCustomData(const std::string& text) {
    const std::optional<Json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) return WarnOfBadData("CustomData", "not a JSON object");
    // CustomJson and CustomText look their keys up in this member, so it has to be set before the
    // reads below.
    itemCustomStoreData = *parsed;

    try {
        // A failed decode throws before the assignment, which leaves the filter as the caller
        // cleared it: the item then has no rules and stays enabled.
        if (const auto rules = CustomJson("Filter")) filter = DecodeJsonAs<decltype(filter)>(*rules);
    } catch (const JsonDecodeError& error) {
        WarnOfBadData("Filter", error.what());
    }
    // For these three texts, a key that is absent or not a text keeps the present value.
    consumableCountTemplate = CustomText("ConsumableCountTemplate").value_or(consumableCountTemplate);
    consumablePurchaseCountTemplate =
        CustomText("ConsumablePurchaseCountTemplate").value_or(consumablePurchaseCountTemplate);
    purchaseHint = CustomText("PurchaseHint").value_or(purchaseHint);
}

void GameEngineItemDefinition::WarnOfBadData(std::string_view key, std::string_view reason) const {
    LogWarning("GameEngineItemDefinition: bad catalog value '{}' of '{}': {}", key, itemID, reason);
}

// Stricter than CustomInt and CustomReal, which parse a member's text form: a JSON number under
// this key is logged and counts as absent.
std::optional<std::string> GameEngineItemDefinition::CustomText(std::string_view key) const {
    const Json* value = FindMember(itemCustomStoreData, key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    WarnOfBadData(key, "not a text");
    return std::nullopt;
}

std::optional<int> GameEngineItemDefinition::CustomInt(std::string_view key) const {
    return ParseCustomValue(key, ParseInt);
}

std::optional<float> GameEngineItemDefinition::CustomReal(std::string_view key) const {
    return ParseCustomValue(key, ParseReal);
}

// A subclass calls this from ParseAttributes with one of its own fields. The list keeps the
// field's address, so the field must live as long as the item.
void GameEngineItemDefinition::ParseAttribute(std::string_view attributeName, GameEngineItemAttribute& attribute) {
    // ParseAttributes runs again after every catalog merge, and without this check each field
    // would be listed once more each time.
    if (!ListContains(attributes, &attribute)) attributes.push_back(&attribute);
    if (const std::optional<Json> entries = CustomJson("Attributes"))
        if (const Json* entry = FindMember(*entries, attributeName)) ReadAttribute(*entry, attribute);
    // Runs even when the catalog has no entry for the attribute, so that the authored value counts
    // towards the category's range too.
    attribute.UpdateMinMax(*this);
}

std::optional<Json> GameEngineItemDefinition::CustomJson(std::string_view key) const {
    return ParseCustomValue(key, ParseJson);
}

// A missing Value or Display is logged and keeps the authored one, but one that is present and
// unreadable becomes 0 or false.
void GameEngineItemDefinition::ReadAttribute(const Json& entry, GameEngineItemAttribute& attribute) const {
    if (const Json* value = FindMember(entry, "Value"))
        attribute.value = float(ParseReal(TextForm(*value)).value_or(0));
    else
        WarnOfBadData("Attributes", "an entry has no Value");

    if (const Json* display = FindMember(entry, "Display"))
        attribute.display = ParseBool(TextForm(*display)).value_or(false);
    else
        WarnOfBadData("Attributes", "an entry has no Display");

    // The name is optional: without one the attribute silently keeps its own, and only a name of
    // the wrong kind is logged.
    const Json* shownName = FindMember(entry, "Name");
    if (shownName && shownName->is_string())
        attribute.name = shownName->get<std::string>();
    else if (shownName)
        WarnOfBadData("Attributes", "an entry's Name is not a text");
}

bool GameEngineItemDefinition::HasContainerContent() const {
    if (!_catalogItem || !_catalogItem->Container) return false;
    return !_catalogItem->Container->ItemContents.empty() || !_catalogItem->Container->VirtualCurrencyContents.empty();
}

// A true answer guarantees that the catalog entry and its Bundle are set. GetPurchasableCount and
// RemainingUses rely on this when they follow both without a check of their own.
bool GameEngineItemDefinition::HasBundleContent() const {
    if (!_catalogItem || !_catalogItem->Bundle) return false;
    return !_catalogItem->Bundle->BundledItems.empty() || !_catalogItem->Bundle->BundledVirtualCurrencies.empty();
}

// The consumable's usage count wins over the bundle's size. A usage count of 5 gives 5, a bundle
// of three ids without one gives 3, and a bundle of currencies alone gives 0.
int GameEngineItemDefinition::GetPurchasableCount() const {
    if (_catalogItem && _catalogItem->Consumable && _catalogItem->Consumable->UsageCount)
        return *_catalogItem->Consumable->UsageCount;
    return HasBundleContent() ? int(_catalogItem->Bundle->BundledItems.size()) : 0;
}

// One disabling rule is enough, and an item without rules is never disabled.
bool GameEngineItemDefinition::DisabledByFilterRules() const {
    return std::ranges::any_of(filter, &GameEnginePlatformFilterKey::Disables);
}

}  // namespace fw
