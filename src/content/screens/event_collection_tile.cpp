/*
 * Builds the list tile that opens a collection of events. BuildCollectionTile makes the row's
 * button and face first, then lays a lock cover, the details and the marks over them, and hands
 * the pieces to EventCollectionButton. TileTrim runs beside that component and copies the first
 * event's picture and the locked state from it on every late update, so the tile follows its
 * collection without being told of a change.
 */
#include "content/screens/event_screens.h"
#include "content/screens/social_widgets.h"
#include "game/items/game_mode_definition.h"
#include "game/menus_race/events/event_collection_button.h"

namespace fw::content {
namespace {

using kit::Align;

constexpr float kTileHeight = 140;
// The name, the clock and the lock's rule share this left edge, which leaves room for the info
// button that starts 10 from the side.
constexpr float kTextLeft = 78;

/// Puts the course of the collection's first event on the tile, and the clock only beside a time.
class TileTrim final : public Component {
public:
    Required<Node> clock;

private:
    void OnLateUpdate() override {
        const auto& tile = GetNode().Require<EventCollectionButton>();
        // A tile exists before it is given a collection, and until then it keeps the look it was
        // built with.
        if (!tile.eventCollection) return;
        const auto& events = tile.eventCollection->EventConfigurations;
        // The empty test must come before front(), which needs at least one element. When the
        // first event has no definition, the earlier picture stays.
        if (!events.empty() && events.front().eventDefinition)
            GetNode().Require<ui::Image>().sprite = events.front().eventDefinition->spriteLogo;
        clock->SetActive(!tile.IsLocked());
    }
};

void AddLock(EventCollectionButton& tile) {
    ui::Image& cover = kit::Patch(tile, "Locked", kit::kNavyDeep, kit::kCardRadius);
    cover.shape.outlineWidth = 2;
    cover.shape.outlineColor = kit::kNavyLight;
    tile.panelLocked = cover.GetNode();

    // Same height and bottom offset as the clock in AddDetails, so the rank or price stands
    // exactly where an open tile shows its time.
    auto& rule = kit::Dock(kit::Row(cover, 6, Align::Left), Align::Bottom, 32, {.left = kTextLeft, .bottom = 34});
    tile.panelLockedShutImage = rule.GetNode();
    kit::Icon(rule, "lock", 26, kit::kGold);
    tile.labelLockedRank = kit::Label(rule, kit::kHeading.Sized(21).Colored(kit::kGold));
    tile.labelLockedCurrency = CoinLabel(rule, 21);

    auto& renewal = kit::Named(kit::Column(cover, 6, Align::Center), "Updating");
    tile.panelUpdating = renewal.GetNode();
    Node& hub = kit::Height(kit::Area(renewal, "Hub"), 52);
    tile.imageSpinner = kit::Size(kit::Picture(hub, "Wheel", kit::SpinnerPicture()), Vec2{52});
    kit::Label(renewal, kit::kCaption, "NEW EVENTS ON THE WAY");
}

void AddDetails(EventCollectionButton& tile) {
    Node& details = kit::Area(tile, "Details");
    tile.panelEventDetails = details;
    tile.labelEventName =
        kit::Dock(kit::Label(details, kit::kTitle.Left().OverPicture()), Align::Top, 44, {kTextLeft, 8, 30, 0});

    auto& clock = kit::Dock(kit::Row(details, 6, Align::Left), Align::Bottom, 32, {kTextLeft, 6, 0, 34});
    // The clock is set as soon as the component is added, because OnLateUpdate uses it unchecked
    // once the tile has a collection.
    tile.GetNode().Add<TileTrim>().clock = clock.GetNode();
    kit::Icon(clock, "clock", 22);
    tile.labelEventTime = kit::Label(clock, kit::kStrong.Sized(20).Left().OverPicture());

    ui::Button& info = kit::IconButton(details, "Info", "information-outline", kit::kNavy.WithAlpha(0.8f));
    kit::OnClick(kit::Linkable(kit::Place(info, Align::Left, {10, 0})), tile, &EventCollectionButton::OnInfoClicked);
    // Left and right link the tile and its info button both ways. This needs the tile's button, so
    // the row must be made before AddDetails is called.
    kit::FocusOf(info).SetNavigationRight(&tile.GetNode().Require<ui::Button>());
    kit::FocusOf(tile).SetNavigationLeft(&info);
}

Node& AddMark(EventCollectionButton& tile, const char* text, Color color) {
    // NEW and UPDATED are placed on the same corner and would cover each other if both were shown.
    return kit::Place(kit::Badge(tile, text, color, 24).pill, Align::TopRight, {-9, -9}).GetNode();
}

}  // namespace

void BuildCollectionTile(Node& node) {
    auto& tile = node.Add<EventCollectionButton>();
    ui::Button& button = kit::AsListRow(node, kTileHeight);
    kit::OnClick(button, tile, &EventCollectionButton::OnClicked);
    // The tile's code owns its colour, so the picture is darkened by its shades.
    ui::Image& face = kit::FaceOf(node);
    face.cropToFill = true;
    face.shape.topShade = Color::Hex(0x9AA0D8);
    face.shape.bottomShade = Color::Hex(0x3B3A86);

    AddLock(tile);
    AddDetails(tile);
    tile.imageSelected = kit::Patch(node, "Selected", kit::kOrange, kit::kCardRadius);
    // Only the outline, 5 wide, is drawn, so the selected tile stays visible inside its frame.
    tile.imageSelected->shape.hollow = true;
    tile.imageSelected->shape.outlineWidth = 5;
    tile.panelNew = AddMark(tile, "NEW", kit::kRed);
    tile.panelUpdated = AddMark(tile, "UPDATED", kit::kPositive.color);
}

}  // namespace fw::content
