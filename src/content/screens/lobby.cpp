/*
 * Builds the screen that waits for an opponent before a race. AddLobby links the menu and the
 * level map in both directions, stacks the course, a dark tint, two coloured sides, the titles and
 * the two cards, and hands the parts to the menu. LobbyDrama sits on the same node, compares the
 * menu's opponentFound with what it shows, and switches the search look when they differ. The
 * level map must be added first, because it is looked up and used at once.
 */
#include "content/screens/duel_parts.h"
#include "content/screens/match_pictures.h"
#include "content/screens/match_screens.h"
#include "content/screens/menu_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/tweens.h"
#include "game/items/game_profile.h"
#include "game/menus_front/modes/menu_game_mode_free_ride.h"
#include "game/menus_race/race/menu_match.h"

namespace fw::content {
namespace {

using kit::Align;

constexpr float kCardsHeight = -62;

/// Shows the course behind the duel, and lets the opponent arrive with a bang.
class LobbyDrama final : public Component {
public:
    // AddLobby fills these four after it has added the component, and both callbacks below rely on
    // them.
    Required<ui::Image> course;
    Required<ui::Group> rivalSide;
    Required<Node> radar, versus;

private:
    void OnEnable() override {
        const LevelDefinition* level = GameProfile::Instance()->selectedLevelDefinition();
        course->sprite = level ? level->logo : nullptr;
        ShowSearch(true);
    }

    void OnLateUpdate() override {
        const auto& menu = GetNode().Require<MenuMatch>();
        // The radar is also the memory of the last state, as it is active just while searching.
        // Not found with an active radar, or found with an inactive one, means that nothing has
        // changed. When opponentFound turns true the radar is still active, so the two are equal
        // and the code goes on. ShowSearch then switches the radar off, which keeps the punches
        // below from repeating in the next frame.
        if (menu.opponentFound != radar->IsActive()) return;
        ShowSearch(!menu.opponentFound);
        if (!menu.opponentFound) return;
        ui::PunchScale(*versus, Vec3{1.1f}, 0.6f);
        ui::PunchScale(menu.playerPreviewNodeOther1vs1->GetNode(), Vec3{0.2f}, 0.5f);
    }

    void ShowSearch(bool isSearching) {
        radar->SetActive(isSearching);
        ui::FadeTo(*rivalSide, isSearching ? 0.25f : 1, 0.2f);
    }
};

/// A slanted field of a player's colour that covers one half of the screen.
ui::Group& AddSide(kit::NodeRef arena, float direction, Color color) {
    constexpr float kSize = 1400, kSlantDegrees = -9;
    ui::Group& side = kit::Place(kit::Group(arena, "Side"), Align::Center, {}, Vec2{kSize});
    side.GetNode().SetLocalEulerAngles({0, 0, kSlantDegrees});
    const Align half = direction < 0 ? Align::Left : Align::Right;
    // Each field is 1400 / 2 - 5 = 695 wide, so it stops 5 short of the centre. Both sides are
    // turned by the same angle, which leaves a straight, slanted gap of 10 between their bright
    // edges.
    ui::Image& field = kit::Dock(kit::Patch(side, "Field", color.WithAlpha(0.6f)), half, kSize / 2 - 5);
    field.shape.bottomShade = kWhite.Shaded(0.25f);
    kit::Dock(kit::Patch(field, "Edge", Lerp(color, kWhite, 0.5f)), direction < 0 ? Align::Right : Align::Left, 4);
    return side;
}

/// Rings that spread from a picture.
Node& AddRadar(ui::Image& picture) {
    constexpr float kPingSeconds = 0.8f;
    Node& radar = kit::Area(picture, "Radar");
    ui::Group& ping = kit::Group(radar, "Ping");
    ui::Image& ring = kit::Patch(ping, "Ring", kWhite, ui::kFullyRound);
    ring.shape.hollow = true;
    ring.shape.outlineWidth = 4;
    // The clip finds its target by the name "Ping" below the radar, so the group's name and the
    // clip's must match. The ring grows to 1.8 times its size while its alpha falls to 0, so it
    // has faded out by the time the loop jumps back to the start.
    AnimationClip spread(kPingSeconds, Playback::Loop);
    spread.Scale("Ping", {{0, Vec3{1}}, {kPingSeconds, Vec3{1.8f}, Ease::Out}})
        .Property<ui::Group>("Ping", "alpha", &ui::Group::alpha, {{0, 1}, {kPingSeconds, 0}});
    PlayInLoop(radar, std::move(spread));
    return radar;
}

void AddSounds(MenuMatch& menu) {
    menu.audioSearch = menu.GetNode().Add<AudioSource>();
    menu.audioSearch->clip = Sounds().Get(sounds::kSearchLoop);
    menu.audioSearch->loop = true;
    menu.audioSearch->spatial = false;
    menu.clipStart = Sounds().Get(sounds::kOpponentFound);
    menu.audioCoin = Sounds().Get(sounds::kCoin);
    menu.audioMessage = Sounds().Get(sounds::kBubble);
}

void AddTitle(MenuMatch& menu) {
    auto& titles = kit::Place(kit::Column(kit::Sheet(menu), 0), Align::Center, {0, 176}, {800, 88});
    menu.labelHeader = kit::Label(titles, kit::kDisplay.Sized(50).OverPicture());
    menu.labelHeaderSmall = kit::Label(titles, kit::kHeading.Sized(22).Colored(kit::kGold).OverPicture());
    ui::Button& back = kit::BackButton(menu, &MenuMatch::OnBackClicked);
    menu.buttonBack = kit::Place(back, Align::TopLeft, {kit::kMargin, -kit::kHeaderHeight - 8});
    menu.initialSelectables = {back};
}

}  // namespace

void AddLobby(MenuSceneParts& scene) {
    auto& menu = kit::BareMenu<MenuMatch>(scene.screens);
    auto& map = *scene.Find<MenuGameModeFreeRide>();
    map.menuMatch = menu;
    menu.location = "Match";
    menu.menuHeader = scene.header;
    menu.menuMain = scene.main;
    menu.menuFreeRide = map;
    // The copy waits until the links are run, so the events button may get its target after this
    // function. The lambda refers to the scene and the menu, and both must still exist by then.
    scene.links.emplace_back([&] { menu.menuOnlineChallenges = scene.buttons.events->menuToOpen; });
    menu.searchPics = StrangerPictures();
    menu.defaultProfilePicture = kit::DefaultAvatar();
    AddSounds(menu);

    auto& drama = menu.GetNode().Add<LobbyDrama>();
    drama.course = kit::Photo(menu, "Course", {}, 0);
    kit::Patch(menu, "Dusk", kit::kNavyDeep.WithAlpha(0.55f));
    AddSide(menu, -1, kit::kBlue);
    drama.rivalSide = AddSide(menu, 1, kit::kRed);
    AddTitle(menu);

    const DuelParts duel = AddDuel(menu, kCardsHeight);
    drama.versus = duel.versus;
    drama.radar = AddRadar(*duel.other.imagePreview);
    menu.playerPreviewNodeOwn1vs1 = duel.own;
    menu.playerPreviewNodeOther1vs1 = duel.other;
    menu.labelPot = duel.labelPot;
    // A group of its own lets the pot fade as a whole, apart from the rest of the duel.
    menu.canvasGroupPot = duel.pot.GetNode().Add<ui::Group>();
    menu.canvasGroupPot->alpha = 0.7f;
    const RemarkParts remark = AddRemark(duel.other);
    menu.speechBubble = remark.bubble;
    menu.speechBubbleText = remark.text;
    // Here the pot's mouth is the last argument and the other end is null; the result screen
    // passes them the other way round.
    menu.coinMoverOwn = PotCoins(menu, nullptr, &duel.potMouth);
    menu.coinMoverOther = PotCoins(menu, nullptr, &duel.potMouth);
}

}  // namespace fw::content
