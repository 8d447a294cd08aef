/*
 * Decides which tutor dialog the free ride menu puts up, builds it and pushes it on the menu
 * manager. The two introductions end in ShowTutorDialog, a message with a GOT IT button. The shop
 * camera and next bike offers end in PushPromotion, whose left button opens the shop at a
 * category. Both paths get their dialog from MakeTutorDialog, which also sets the tutor character
 * talking. Lessons already seen are remembered as a marker in the player data, and the camera
 * offer as a stored date.
 */
#include "game/account/player_account.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/dialog_tutor.h"
#include "game/menus_front/modes/menu_game_mode.h"
#include "game/menus_front/modes/menu_game_mode_free_ride.h"
#include "game/menus_front/modes/panel_level_node.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr const char* kCameraPromotionDate = "ShowShopCamera";
constexpr int kLastStarterBike = 3;

/// What the tutor says once the player has seen the lesson `after`, and the card of that number is open.
struct BattleLesson {
    std::optional<std::string> after;
    std::string progress;
    size_t cardNumber;  // from 1; 0 waits for none
    std::string title;
    std::vector<std::string> lines;
};

// The lessons form a chain: the progress of one is the `after` of the next. A stored "2" finds the
// lesson for card 6, which stores "3" in turn. No lesson follows "X", so that marker ends the
// chain.
std::vector<BattleLesson> BattleLessons() {
    return {
        {std::nullopt,
         "1",
         0,
         "FIRST BATTLE",
         {"Now you can battle against other players.", "When you win you will be ranked up and you",
          "will earn coins for new bikes!", "GOOD LUCK!"}},
        {"1",
         "2",
         3,
         "BONUS LEVEL",
         {"You unlocked the Bonus Level 'Stars Challenge'", "Explore the level and collect all stars",
          "to complete the bonus level!", "HAVE FUN!"}},
        {"2",
         "3",
         6,
         "GIRLY GANG BATTLE",
         {"You are now a very good biker and you don't", "need my help anymore.",
          "Try to beat my Girly-Gang in a 4 bike battle.", "GOOD LUCK!"}},
        {"3",
         "4",
         9,
         "NEXT BONUS LEVEL",
         {"You unlocked the Bonus Level 'Trials Challange'", "Ride the trials parcour to complete the level!",
          "The bike will stop rolling on the glas elements!", "HAVE FUN!"}},
        {"4",
         "X",
         12,
         "BOSS BATTLE",
         {"This is simple ...", "Beat the Boss in a 1-vs-1 race battle!", "", "GOOD LUCK!"}},
    };
}

/// The lowest bike on sale that is above the player's current one, and above all that they own.
BikeDefinition* FindNextBike() {
    const GameProfile& profile = *GameProfile::Instance();
    const std::vector<BikeDefinition*>& bikes = profile.bikeDefinitions;
    const int currentIndex = profile.GetBikeIndex(PlayerAccount::Instance()->GetPlayerData(player_data::kSelectedBike));
    // A negative index becomes a huge size_t, so at() throws. It throws on an empty list too, for
    // which size() - 1 below would wrap round.
    const int currentNo = bikes.at(size_t(currentIndex))->bikeNo;

    BikeDefinition* candidate = nullptr;
    // Each fitting bike replaces the one before, so the lowest index wins, which is the lowest
    // number only while the list is sorted by bikeNo. With index 2 owned and selected and 3 to 5
    // on sale, the candidate goes 5, 4, 3 and the walk stops at 2.
    for (size_t i = bikes.size() - 1; i >= 1; --i) {
        const StoreItemPtr entry = profile.GetStoreItemWithItemDefinition(bikes[i]);
        // By the entry's own data: a reduced shop page may have cleared its flag for the time being.
        if (!entry || entry->StatedVisible() == false) continue;
        // Ends the search, so bikes below an owned one are not offered. A hidden entry was passed
        // over before this test and does not end it, even if owned.
        if (entry->IsMaxiumumOwned()) break;
        if (!BikeDefinition::IsLocked(*entry) && bikes[i]->bikeNo > currentNo) candidate = bikes[i];
    }
    return candidate;
}

// Above number 3 the player's rank must reach the bike's number, so bike 5 needs rank 5. The store
// entry is used without a null check, so pass a bike that FindNextBike has returned.
bool IsWithinReach(const BikeDefinition& bike) {
    if (bike.bikeNo > kLastStarterBike) return PlayerAccount::Instance()->userProfile->rank() >= bike.bikeNo;
    return GameProfile::Instance()->GetStoreItemWithItemDefinition(&bike)->CanPurchaseItem();
}

}  // namespace

void MenuGameModeFreeRide::IntroduceTraining() {
    const GameEngineItemDefinition& opened = *menuGameModeSelect->rewardOpenedTrainingMenu;
    if (opened.unlockedOrOfflineCacheUnlocked()) return PlayerAccount::Instance()->GrantIfOnlyCached(opened);
    ShowTutorDialog("TRAINING", {"Hi again! Here you can train the levels", "before you battle against other players.",
                                 " ", "HAVE FUN!!"});
    Items::Instance()->AccountForReward(RewardConditionType::OpenedTrainingMenu);
}

void MenuGameModeFreeRide::IntroduceNextBattle() {
    PlayerAccount& account = *PlayerAccount::Instance();
    const std::vector<BattleLesson> lessons = BattleLessons();
    const auto lesson =
        std::ranges::find(lessons, account.GetPlayerData(player_data::kTutorMenuDialogsShown), &BattleLesson::after);
    if (lesson == lessons.end()) return;

    const std::vector<PanelLevelNode*> cards = Cards();
    const size_t number = lesson->cardNumber;
    // Returns without touching the marker, so the same lesson is tried again on the next call.
    // Card numbers start at 1: card 3 needs at least three cards and cards[2] unlocked.
    if (number > 0 && (number > cards.size() || cards[number - 1]->isLocked())) return;
    ShowTutorDialog(lesson->title, lesson->lines);
    account.UpdatePlayerData(player_data::kTutorMenuDialogsShown, lesson->progress);
}

// Returns a new dialog that is filled but not yet pushed; the caller sets the buttons and pushes
// it. The picture is switched off here, and ShowNextBikeDialog switches it on again.
DialogTutor& MenuGameModeFreeRide::MakeTutorDialog(const Template<DialogTutor>& from, std::string header,
                                                   std::vector<std::string> lines) {
    PlayerBiker& tutor = *menuGameModeSelect->playerBiker;
    tutor.stick->SwitchToAnimatedCharacter(GameProfile::Instance()->tutorialCharacterTutor->itemID, true);
    tutor.stick->doTutorTalkAndIdle();
    tutor.Activate(true, false);

    DialogTutor& dialog = from.Instantiate();
    dialog.labelHeader->SetText(std::move(header));
    dialog.labelTitle->SetText("");
    dialog.texts = std::move(lines);
    dialog.image->SetEnabled(false);
    return dialog;
}

void MenuGameModeFreeRide::ShowTutorDialog(std::string title, std::vector<std::string> lines) {
    DialogTutor& dialog = MakeTutorDialog(templateDialogTutor, std::move(title), std::move(lines));
    dialog.labelButtonRight->SetText("GOT IT");
    menuManager->PushMenu(&dialog);
}

void MenuGameModeFreeRide::PushPromotion(DialogTutor& dialog, std::string action, bool forceShow,
                                         void (MenuGameModeFreeRide::*onShow)()) {
    dialog.labelButtonLeft->SetText(std::move(action));
    dialog.labelButtonRight->SetText(forceShow ? "" : "NOT NOW");
    dialog.alreadyShown = true;
    dialog.onLeftButton = Bind([this, onShow](Dialog&) { (this->*onShow)(); });
    menuManager->PushMenu(&dialog);
}

bool MenuGameModeFreeRide::ShowShopCamera() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const auto& configuration = account.titleData->GameConfiguration;
    if (account.userProfile->rank() < configuration.ShowShopCameraDialogMinRank) return false;
    if (itemCameraSwitch->IsMaxiumumOwned()) return false;

    GameEnginePropertyList& storage = GameEngineStorage::Instance()->plist;
    // A date that was never stored reads as the minimum, which lets the first offer through and
    // makes it a forced one. With an interval of 3 days, an offer made 2 days ago still blocks the
    // next.
    const DateTime last = storage.getDate(kCameraPromotionDate, DateTime::Min());
    if (DateTime::Now() - last < TimeSpan::Days(configuration.ShowShopCameraDialogEveryXDays)) return false;
    // Stored when the offer is made, whatever the player answers. `last` still holds the old value
    // for the first-time test below.
    storage.setDate(kCameraPromotionDate, DateTime::Now());
    ShowShopCameraDialog(last == DateTime::Min());
    return true;
}

void MenuGameModeFreeRide::ShowShopCameraDialog(bool forceShow) {
    DialogTutor& dialog =
        MakeTutorDialog(templateDialogTutor, "NEW FEATURE",
                        {"We added a first person view camera and", "some offers to the store. You can choose between",
                         "traditional and 3 new first person cameras!"});
    PushPromotion(dialog, "SHOW", forceShow, &MenuGameModeFreeRide::OnShowShopCamera);
}

void MenuGameModeFreeRide::OnShowShopCamera() {
    MenuShop* shop = OpenShop();
    if (!shop) return;
    shop->selectedCategoryNode = nullptr;
    shop->ShowCategoryFor("Offers", nullptr, false, 0);
}

void MenuGameModeFreeRide::ShowBikePopup() {
    if (!GameProfile::Instance()->multiplayerResult) return;
    BikeDefinition* bike = FindNextBike();
    // The comparison is strict, while IsWithinReach counts number 3 among the starters: bikes 1
    // and 2 are forced, bike 3 can be declined.
    if (bike && IsWithinReach(*bike)) ShowNextBikeDialog(*bike, bike->bikeNo < kLastStarterBike);
}

void MenuGameModeFreeRide::ShowNextBikeDialog(BikeDefinition& bike, bool forceShowBike) {
    // Kept in a member because OnShowNextBike reads it later, when the button is pressed.
    nextBike = &bike;
    DialogTutor& dialog = MakeTutorDialog(templateDialogNextBike, "Next Bike:   " + bike.BuildBikeName(), {""});
    dialog.image->SetEnabled(true);
    dialog.image->sprite = bike.itemSprite;
    PushPromotion(dialog, "SHOW BIKE", forceShowBike, &MenuGameModeFreeRide::OnShowNextBike);
}

void MenuGameModeFreeRide::OnShowNextBike() {
    MenuShop* shop = OpenShop();
    if (!shop) return;
    shop->selectedCategoryNode = nullptr;
    shop->ShowCategoryFor("Bike", nextBike, true, 0);
}

// Null when the manager has no shop menu, so callers test the result before they choose a
// category.
MenuShop* MenuGameModeFreeRide::OpenShop() {
    if (menuManager->menuItems) menuManager->ShowMenu(menuManager->menuItems);
    return menuManager->menuItems;
}

}  // namespace fw
