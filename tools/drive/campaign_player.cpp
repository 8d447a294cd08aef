/*
 * Plays the game's menus and races the way a new player would, one decision per Step. Step looks
 * at the current screen and hands over to the method for that menu, or taps a button whose caption
 * it knows. The methods pass plans to one another through fields: the map sets bikeToBuy and
 * heading, the shop uses them up, and the game mode menu sets onRaceMap for the map. Ride books
 * the results, from which HasWon and the choice of the next level follow. Taps, swipes and rides
 * go through Do as script lines.
 */
#include "drive/campaign_player.h"

#include <fmt/format.h>

#include "content/items/items.h"
#include "drive/gestures.h"
#include "drive/menus.h"
#include "engine/core/text.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/account/multiplayer_result.h"
#include "game/account/player_account.h"
#include "game/items/bike_definition.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/global.h"

namespace fw::drive {
namespace {

/// Long enough for a menu to slide in, short enough not to dawdle.
constexpr float kBeatSeconds = 0.5f;
/// A give-up counts from 30 s of racing on; the intro comes before.
constexpr float kGiveUpAfterSeconds = 45;

int Coins() {
    return PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency::kCoins);
}

int PriceOf(const BikeDefinition& bike) {
    return bike.catalogPrices.purchasePrice;
}

/// The caption of the level's card on the map, which holds its number, name, lock, fee and results; empty while the
/// map does not show it.
std::string CardOf(const LevelDefinition& level) {
    // The first card whose caption contains the level's name is taken.
    for (const ui::TapTarget& target : ui::TapTargets())
        if (target.selectable->GetNode().name.starts_with("PanelLevelNode") &&
            Contains(target.caption, level.levelName))
            return target.caption;
    return {};
}

/// A card that can be ridden ends with its button.
bool IsOpen(const std::string& card) {
    return card.ends_with("RIDE");
}

int WinsOn(const std::string& card) {
    // The count begins five characters on, behind "WON: ", so "WON: 3" gives 3. A card without the
    // mark, or an empty one, gives 0.
    const size_t at = card.find("WON: ");
    return at == std::string::npos ? 0 : std::atoi(card.c_str() + at + 5);
}

std::vector<const LevelDefinition*> MapLevels() {
    std::vector<const LevelDefinition*> levels;
    for (const LevelDefinition* level : GameProfile::Instance()->levelDefinitions)
        if (level->isFreeRideLevel && !level->disabled) levels.push_back(level);
    return levels;
}

int BestOwnedBike() {
    const auto& bikes = GameProfile::Instance()->bikeDefinitions;
    // Relies on the bikes being listed from worst to best: with bikes 0 and 2 owned the answer is
    // 2. It is also 0 when none is owned.
    int best = 0;
    for (size_t index = 0; index < bikes.size(); ++index)
        if (bikes[index]->IsOwned()) best = int(index);
    return best;
}

bool IsLevelToRide() {
    const Global* global = Global::global();
    // The pointers are tested in order, since each may still be null between levels. A run past
    // kAwaitSummary is over, and its screens are worked as menus.
    return global && global->game && global->game->localPlayerBiker && global->game->endRun <= Game::kAwaitSummary;
}

}  // namespace

void CampaignPlayer::Do(const std::string& line) {
    // The text is parsed as a script line, so a caption that may hold spaces has to be quoted, as
    // the callers do.
    vocabulary.Run(session, ScriptLine(line));
}

bool CampaignPlayer::HasWon(const std::string& levelKey) const {
    // Looked up with find, because operator[] would add an empty entry to the reported attempts.
    const auto found = attempts.find(levelKey);
    return found != attempts.end() && found->second.wins > 0;
}

void CampaignPlayer::Step() {
    // Waits count too, so a screen that never changes runs into the caller's limit.
    ++stepsSinceRace;
    if (IsLevelToRide()) return Ride();
    const std::string menu = CurrentMenuName();
    // With nothing to tap, the front() further down would have no element.
    if (IsSpinnerShown() || ui::TapTargets().empty()) return session.Wait(kBeatSeconds);

    // The menus with a method of their own come before the general captions, or the "Back" below
    // would take him out of the shop before he has bought anything.
    if (menu == "MenuGameModeFreeRide") return WorkLevelMap();
    if (menu == "MenuShop") return WorkShop();
    if (menu == "MenuWheelFortune") return WorkWheel();
    if (menu == "MenuGameMode") return WorkGameModes();
    if (menu == "MenuMatch") return session.Wait(kBeatSeconds);
    // The daily spin is taken when a dialog asks whether to let it go.
    if (TapFirstOf({"COLLECT", "Collect", "GOT IT", "CONTINUE", "LET'S RIDE", "PLAY", "SPIN", "CLAIM", "OK"})) return;
    // Counts the tap, whether or not coins come of it.
    if (TapFirstOf({"GET FREE COINS"})) {
        ++videos;
        return;
    }
    // Ways out of a screen come after the buttons that accept something, so a reward is collected
    // before its dialog is closed.
    if (TapFirstOf({"SHOW BIKE", "SHOW", "Back", "CLOSE", "Close", "LATER", "NO"})) return;
    // A dialog that he has not met before: he takes what it offers first.
    if (menu.find("Dialog") != std::string::npos || menu.find("Popup") != std::string::npos) {
        // Tapped by its place, as its caption is none that he knows.
        const Vec2 pixel = PixelOfPoint(ui::TapTargets().front().point);
        Do(fmt::format("tap {} {}", pixel.x, pixel.y));
    }
    // A screen with nothing he knows ends here at each step.
    session.Wait(kBeatSeconds);
}

void CampaignPlayer::Ride() {
    GameProfile& profile = *GameProfile::Instance();
    // Read before the ride, so that the race is booked to the level it began on.
    const LevelDefinition* level = profile.selectedLevelDefinition();
    const bool training = profile.IsTrainingSelected();
    const bool battle = level->levelMode == LevelMode::RaceBattle || level->levelMode == LevelMode::BossBattle ||
                        level->levelMode == LevelMode::GangBattle;
    // With loseEvery 3 he gives up the third, sixth and ninth counted race. If the third is no
    // battle he rides it properly, and the next chance is the sixth.
    if (battle && !training && loseEvery > 0 && (races + 1) % loseEvery == 0) {
        // He falls behind and gives up, late enough for it to count as a lost race.
        Do(fmt::format("ride-for {} touch", kGiveUpAfterSeconds));
        Do("tap Pause");
        Do("wait-menu MenuPause");
        Do("tap \"* GIVE UP\"");
    } else {
        Do("ride touch");
    }
    // The tutorial enters no tally and does not count as the training.
    if (level == &content::TutorialLevel()) return;
    if (training) {
        trainingRidden = true;
        return;
    }
    // A race that leaves no result is booked as lost.
    const bool won = profile.multiplayerResult && profile.multiplayerResult->win;
    Attempts& here = attempts[level->Key()];
    ++here.races;
    here.wins += won;
    ++races;
    wins += won;
    // The tutorial and the training return above, so their steps go on counting towards the limit.
    stepsSinceRace = 0;
}

bool CampaignPlayer::TapFirstOf(std::initializer_list<const char*> wanted) {
    const auto targets = ui::TapTargets();
    // The order of `wanted` decides, not the order on the screen: {"COLLECT", "OK"} takes COLLECT
    // even if OK is the first target.
    for (const char* name : wanted) {
        for (const ui::TapTarget& target : targets) {
            if (target.caption != name && target.selectable->GetNode().name != name) continue;
            Do(fmt::format("tap \"{}\"", name));
            // Gives the tap time to work before the caller looks again. When nothing matches, no
            // time passes, and a caller that wants to wait must do so itself.
            session.Wait(kBeatSeconds);
            return true;
        }
    }
    return false;
}

void CampaignPlayer::WorkGameModes() {
    // The training comes before the shop and the races. Clearing onRaceMap tells WorkLevelMap
    // which purpose the map serves this time.
    if (!trainingRidden && TapFirstOf({"Training"})) {
        onRaceMap = false;
        return;
    }
    // WorkLevelMap leaves by "Back" when the map has no shop button, and this is where that way to
    // the shop goes on.
    if (bikeToBuy && TapFirstOf({"Bikes"})) return;
    if (TapFirstOf({"RaceBattle"})) {
        onRaceMap = true;
        return;
    }
    TapFirstOf({"Training"});
}

const LevelDefinition* CampaignPlayer::NextLevel() const {
    for (const LevelDefinition* level : MapLevels()) {
        // The first level he has not won settles the answer; later ones are not looked at.
        if (HasWon(level->Key())) continue;
        const std::string card = CardOf(*level);
        // Null if the card is out of sight, or if it shows a win that his own tally lacks. The
        // caller then moves the map.
        return card.empty() || WinsOn(card) > 0 ? nullptr : level;
    }
    return nullptr;
}

const LevelDefinition* CampaignPlayer::BestReplay() const {
    const LevelDefinition* best = nullptr;
    for (const LevelDefinition* level : MapLevels()) {
        const std::string card = CardOf(*level);
        // A level out of sight has an empty card, which is not open, so the choice is among the
        // cards now shown.
        if (!IsOpen(card) || level->levelMode != LevelMode::RaceBattle || level->fee > Coins()) continue;
        // Compares what is left after the fee: a prize of 300 for 100 beats 350 for 200. On a tie
        // the earlier level stays.
        if (!best || level->prize - level->fee > best->prize - best->fee) best = level;
    }
    return best;
}

const LevelDefinition* CampaignPlayer::LeastRidden() const {
    const std::vector<const LevelDefinition*> levels = MapLevels();
    const auto racesOn = [this](const LevelDefinition* level) {
        const auto found = attempts.find(level->Key());
        // A level never ridden counts as 0, so it comes before those with races. With 2, 1 and 1
        // races, min_element gives the second level, the first of the equals.
        return found == attempts.end() ? 0 : found->second.races;
    };
    const auto least = std::ranges::min_element(levels, {}, racesOn);
    return least == levels.end() ? nullptr : *least;
}

const BikeDefinition* CampaignPlayer::BikeWorthBuying(int wantedIndex, int reserve) const {
    const auto& bikes = GameProfile::Instance()->bikeDefinitions;
    const int owned = BestOwnedBike();
    // His own bike is good enough for the level, so he saves his coins.
    if (owned >= wantedIndex) return nullptr;
    // From the best bike down to the one above his own. Owning 1 and wanting 3, he may end up with
    // 5 if he can pay for it, or with 2 if that is all he can afford.
    for (int index = int(bikes.size()) - 1; index > owned; --index) {
        const BikeDefinition& bike = *bikes[size_t(index)];
        // With 1000 coins and a fee of 200 to keep, a bike for 850 is too dear.
        if (!bike.IsOwned() && !bike.IsLocked() && PriceOf(bike) + reserve <= Coins()) return &bike;
    }
    return nullptr;
}

void CampaignPlayer::WorkLevelMap() {
    // He came here for the training: he picks the first level for it, or, if it is done, goes back
    // to choose the races.
    if (!onRaceMap) {
        if (!trainingRidden) {
            const LevelDefinition* first = MapLevels().front();
            Do(fmt::format("tap \"{}\"", first->levelName));
        } else {
            Do("tap Back");
        }
        return session.Wait(kBeatSeconds);
    }
    const bool mapWon = std::ranges::all_of(MapLevels(), [this](auto* level) { return HasWon(level->Key()); });
    // Null as well when the map is won but he is not to ride on; NextLevel then finds nothing
    // either, and LookAlongMap just waits.
    if (const LevelDefinition* again = mapWon && ridesOnAfterTheMap ? LeastRidden() : nullptr) {
        // Chosen by the tally and not by what is in sight, so the card may need a swipe first. The
        // tap follows in a later step.
        if (CardOf(*again).empty()) return LookAlongMapFor(*again);
        Do(fmt::format("tap \"{}\"", again->levelName));
        return session.Wait(kBeatSeconds);
    }
    const LevelDefinition* next = NextLevel();
    if (!next) return LookAlongMap();
    const std::string card = CardOf(*next);
    const int wantedBike = MatchMaker::GetLevelBikeIndex(*next);
    // The fee is kept back when the card is open. A shut level cannot be entered yet, so all his
    // coins may go into the bike.
    if (const BikeDefinition* bike = BikeWorthBuying(wantedBike, IsOpen(card) ? next->fee : 0)) {
        // Both are left for WorkShop, which he reaches some steps later.
        bikeToBuy = bike->itemID;
        heading = next->Key();
        return void(TapFirstOf({"Shop", "Back"}));
    }
    const LevelDefinition* target = IsOpen(card) ? next : BestReplay();
    if (!target) target = next;  // a shut card tells him why; he will read it and come back
    // Names the level he is working towards, even when he rides another for its prize.
    heading = next->Key();
    Do(fmt::format("tap \"{}\"", target->levelName));
    session.Wait(kBeatSeconds);
}

// The map opens at the newest card, but the cards before it or after it may be out of sight.
void CampaignPlayer::LookAlongMap() {
    const std::vector<const LevelDefinition*> levels = MapLevels();
    const auto unwon = std::ranges::find_if(levels, [this](auto* level) { return !HasWon(level->Key()); });
    if (unwon == levels.end()) return session.Wait(kBeatSeconds);
    LookAlongMapFor(**unwon);
}

void CampaignPlayer::LookAlongMapFor(const LevelDefinition& wanted) {
    const std::vector<const LevelDefinition*> levels = MapLevels();
    bool seesLater = false;
    // `wanted` must be one of MapLevels, or the step past find's result would leave the list. For
    // the last level the loop does not run.
    for (auto later = std::ranges::find(levels, &wanted) + 1; later < levels.end(); ++later)
        seesLater |= !CardOf(**later).empty();
    constexpr float kFarLeft = 250, kFarRight = 1000, kCardsY = 390, kSwipeSeconds = 0.3f;
    // A later card in sight means that the wanted one lies before it, so he drags to the right;
    // otherwise he drags to the left, also when no card shows. One swipe may not be enough: the
    // next step looks again.
    const auto [from, to] = seesLater ? std::pair(kFarLeft, kFarRight) : std::pair(kFarRight, kFarLeft);
    Do(fmt::format("drag {} {} {} {} {}", from, kCardsY, to, kCardsY, kSwipeSeconds));
    session.Wait(kBeatSeconds);
}

void CampaignPlayer::WorkShop() {
    if (!bikeToBuy) return void(TapFirstOf({"Back"}));
    // bikeToBuy stays set here, so he tries again at the next step.
    if (!TapFirstOf({"BikeTab"})) return session.Wait(kBeatSeconds);
    Do(fmt::format("tap \"{}\"", *bikeToBuy));
    session.Wait(kBeatSeconds);
    const GameProfile& profile = *GameProfile::Instance();
    const BikeDefinition* bike = profile.bikeDefinitions[size_t(profile.GetBikeIndex(*bikeToBuy))];
    // The price noted is what the balance really lost, not the price on the tag.
    const int before = Coins();
    if (TapFirstOf({"Buy"}) && bike) {
        session.WaitUntil([&] { return CurrentMenuName() == "MenuRewardPopup"; }, kDefaultTimeoutSeconds);
        // The wait above may run out, so ownership decides whether this was a purchase.
        if (bike->IsOwned()) purchases.push_back({*bikeToBuy, before - Coins(), heading});
    }
    // Forgotten even if the purchase failed; the map then judges anew whether a bike is worth
    // buying.
    bikeToBuy.reset();
}

void CampaignPlayer::WorkWheel() {
    if (TapFirstOf({"Spin"})) {
        ++spins;
        // The popup is not answered here but by Step's general captions.
        session.WaitUntil([] { return CurrentMenuName() == "MenuRewardPopup"; }, kDefaultTimeoutSeconds);
        return;
    }
    TapFirstOf({"Back"});
}

}  // namespace fw::drive
