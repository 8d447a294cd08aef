#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/core/json.h"

namespace fw {
class GameEngineMenu;
}

namespace fw::drive {

/// A walk through some screens that saves a picture of each. Every leg of the tour gets a game of its own, just
/// booted on empty files. All of these throw a StepFailure when they fail.
class Tour {
public:
    Tour(const DriveOptions& options, std::filesystem::path folder, std::vector<std::string>& shots);

    Session& GetSession() { return session; }

    /// Runs script lines, one on each line of the text. While a `wait-menu` waits, a popup that the build puts up by
    /// itself over another menu is closed by its own button, as a player would close it, and so is a promotion that
    /// covers what is to be tapped.
    void Run(const std::string& script);
    /// Pauses the race as the build lets a player: by the button on the screen where there is touch or a pointer,
    /// by the gamepad's start on a TV.
    void PauseRace();
    /// Logs in as a player with the first run behind them, some experience and some money, and nothing pending, and
    /// ends in the game-mode menu.
    void BeginAsRegular();
    /// Shows a menu as a full screen, or over the current one, and waits until it is open.
    void Show(GameEngineMenu& menu);
    void Push(GameEngineMenu& menu);

    /// Lets the current menu settle, and saves the frame under the name of its class, or under this one.
    void Shoot();
    void Shoot(const std::string& name);
    /// For what does not stand still.
    void ShootAtOnce(const std::string& name);

private:
    void WaitForMenu(const std::string& className, float timeoutSeconds);
    bool IsPromotionInTheWay(const ScriptLine& tap) const;

    Session session;
    Vocabulary vocabulary;
    std::filesystem::path folder;
    std::vector<std::string>& shots;
};

/// Whether the build takes touch or a mouse. A TV takes neither: there a player has only the gamepad.
bool HasPointer();

/// The names of the legs that walk in that build configuration: all but those of screens that another one alone has.
std::vector<std::string> TourLegs(const std::string& configuration);

/// The `tour` command. Unless `onlyLeg` is empty, it walks only the leg of that name. Answers the shots' names.
Json RunTour(const DriveOptions& options, const std::filesystem::path& folder, const std::string& onlyLeg);

// The legs. Each has a file of its own, and a row in tour.cpp.
void TourFirstRun(Tour& tour);
void TourFrontMenus(Tour& tour);
void TourRace(Tour& tour);
void TourShop(Tour& tour);
/// The offers page as only the debug configuration has it, from the main menu and back.
void TourShopActions(Tour& tour);
void TourWheel(Tour& tour);
void TourMessages(Tour& tour);
void TourPromotions(Tour& tour);
void TourSocialMenus(Tour& tour);
void TourEvents(Tour& tour);

}  // namespace fw::drive
