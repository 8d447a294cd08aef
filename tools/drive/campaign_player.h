#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/vocabulary.h"

namespace fw {
class BikeDefinition;
class LevelDefinition;
}  // namespace fw

namespace fw::drive {

/// A new player who means to win the map, and who knows no more of the game than its screens tell him. He reads the
/// level cards, the shop's price tags and his own balance, and acts only by taps and by riding.
class CampaignPlayer {
public:
    struct Attempts {
        int races = 0;
        int wins = 0;
    };
    struct Purchase {
        std::string bike;
        int price = 0;
        std::string beforeLevel;  // the key of the level that he was heading for
    };

    explicit CampaignPlayer(Session& session) : session(session) {}

    /// Every so many races he gives a battle up; 0 never.
    int loseEvery = 0;
    /// Once the map is won, he rides its levels again in turn instead of standing at the map.
    bool ridesOnAfterTheMap = false;

    /// One look at the screen and what it leads to: a tap, a race, or a short wait.
    void Step();
    bool HasWon(const std::string& levelKey) const;

    int races = 0, wins = 0, spins = 0, videos = 0;
    std::map<std::string, Attempts> attempts;  // by level key
    std::vector<Purchase> purchases;
    int stepsSinceRace = 0;

private:
    void Ride();
    void WorkLevelMap();
    void LookAlongMap();
    /// Swipes the map towards the level's card.
    void LookAlongMapFor(const LevelDefinition& wanted);
    void WorkShop();
    void WorkWheel();
    void WorkGameModes();
    /// Answers whether a button of the screen had one of these captions or names.
    bool TapFirstOf(std::initializer_list<const char*> wanted);
    void Do(const std::string& line);

    /// The next level to win, and whether its card lets him in; empty before the map shows one.
    const LevelDefinition* NextLevel() const;
    /// Ridden for the prize while the next level stays shut.
    const LevelDefinition* BestReplay() const;
    /// Once the map is won: the level that he has ridden least, the first such on the map.
    const LevelDefinition* LeastRidden() const;
    /// The best bike that he may buy with what he has, once `reserve` is kept for the fee; only if it beats his own.
    const BikeDefinition* BikeWorthBuying(int wantedIndex, int reserve) const;

    Session& session;
    Vocabulary vocabulary;
    bool trainingRidden = false;
    bool onRaceMap = false;
    std::string heading;  // the key of the level he is making for
    std::optional<std::string> bikeToBuy;
};

}  // namespace fw::drive
