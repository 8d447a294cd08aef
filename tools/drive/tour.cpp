#include "drive/tour.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/menus.h"
#include "drive/regular_player.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/menu_manager.h"
#include "game/services/engagement/game_engine_newsfeed.h"

namespace fw::drive {
namespace {

constexpr struct {
    std::string_view name;
    void (*walk)(Tour&);
    const char* configuration = nullptr;  // for screens that only one build configuration has
} kLegs[] = {
    {"first-run", TourFirstRun},
    {"front", TourFrontMenus},
    {"race", TourRace},
    {"shop", TourShop},
    {"wheel", TourWheel},
    {"messages", TourMessages},
    {"promotions", TourPromotions, "debug"},
    {"social", TourSocialMenus},
    {"events", TourEvents},
};

/// A popup that the build puts up by itself, and the button by which a player closes it.
struct UnaskedPopup {
    std::string_view menu, closeButton;
};

constexpr UnaskedPopup kUnaskedPopups[] = {
    {"MenuOfferPopup", "Back"},
};

/// The current menu, when it is such a popup and not the menu wanted.
const UnaskedPopup* UnaskedPopupOver(const std::string& wanted) {
    const std::string current = CurrentMenuName();
    if (current == wanted) return nullptr;
    const auto* found = std::ranges::find(kUnaskedPopups, current, &UnaskedPopup::menu);
    return found == std::end(kUnaskedPopups) ? nullptr : found;
}

DriveOptions OnEmptyFiles(DriveOptions options) {
    options.game.dataDir.clear();
    options.game.backendDatabase.clear();
    return options;
}

}  // namespace

Tour::Tour(const DriveOptions& options, std::filesystem::path folder, std::vector<std::string>& shots)
    : session(OnEmptyFiles(options)), folder(std::move(folder)), shots(shots) {}

void Tour::Run(const std::string& script) {
    for (const std::string& text : Split(script, '\n')) {
        const ScriptLine line(text);
        if (line.IsBlank()) continue;
        if (line.Verb() == "wait-menu" && line.ArgumentCount() > 0) {
            WaitForMenu(line.Text(0), line.SecondsOr(1, kDefaultTimeoutSeconds));
            continue;
        }
        // Its close button fades in, and takes a tap only once it is all there. Past a few tries the tap itself
        // fails, rather than the tour looping.
        constexpr int kMostCloseTaps = 3;
        for (int tries = 0; tries < kMostCloseTaps && line.Verb() == "tap" && IsPromotionInTheWay(line); ++tries)
            Run("wait-button CloseNewsfeed 8\ntap CloseNewsfeed\nwait 0.2");
        vocabulary.Run(session, line);
    }
}

/// The newsfeed comes up by itself over whatever screen names a place that it is due at, and covers its buttons.
bool Tour::IsPromotionInTheWay(const ScriptLine& tap) const {
    const GameEngineNewsfeed* newsfeed = GetScene().Find<GameEngineNewsfeed>();
    const bool aimsAtIt = tap.ArgumentCount() == 1 && (tap.Text(0) == "Promotion" || tap.Text(0) == "CloseNewsfeed");
    return newsfeed && newsfeed->isShowing && HasPointer() && !aimsAtIt;
}

void Tour::WaitForMenu(const std::string& className, float timeoutSeconds) {
    constexpr int kMostPopups = 4;  // offers come up one after another
    for (int closed = 0; closed < kMostPopups; ++closed) {
        const UnaskedPopup* popup = nullptr;
        session.WaitUntil(
            [&] {
                popup = UnaskedPopupOver(className);
                return popup || (CurrentMenuName() == className && HasOpened(*CurrentMenu()));
            },
            timeoutSeconds);
        if (!popup) break;
        // On a TV the gamepad's B presses the close button.
        const std::string close = HasPointer() ? fmt::format("tap {}", popup->closeButton) : "pad b";
        Run(fmt::format("wait-menu {}\n{}", popup->menu, close));
    }
    // Fails at once, with the usual message, unless the menu has opened.
    drive::WaitForMenu(session, className, 0);
}

void Tour::PauseRace() {
    Run(std::string(HasPointer() ? "tap Pause" : "pad start") + "\nwait-menu MenuPause");
}

void Tour::BeginAsRegular() {
    BecomeRegular(session);
    Run("tap PLAY\nwait-menu MenuGameMode");
}

void Tour::Show(GameEngineMenu& menu) {
    MenuManager::Current()->ShowMenu(&menu);
    drive::WaitForMenu(session, TypeName(typeid(menu)), kDefaultTimeoutSeconds);
}

void Tour::Push(GameEngineMenu& menu) {
    MenuManager::Current()->PushMenu(&menu);
    drive::WaitForMenu(session, TypeName(typeid(menu)), kDefaultTimeoutSeconds);
}

void Tour::Shoot() {
    Shoot(CurrentMenuName());
}

void Tour::Shoot(const std::string& name) {
    constexpr float kSettlingSeconds = 1;
    session.Wait(kSettlingSeconds);
    ShootAtOnce(name);
}

void Tour::ShootAtOnce(const std::string& name) {
    CaptureFrame()->SavePng(folder / (name + ".png"));
    if (std::ranges::count(shots, name) == 0) shots.push_back(name);
}

bool HasPointer() {
    return GameEngineInput::hasTouch() || GameEngineInput::hasMouse();
}

std::vector<std::string> TourLegs(const std::string& configuration) {
    std::vector<std::string> names;
    for (const auto& leg : kLegs)
        if (!leg.configuration || leg.configuration == configuration) names.emplace_back(leg.name);
    return names;
}

Json RunTour(const DriveOptions& options, const std::filesystem::path& folder, const std::string& onlyLeg) {
    std::vector<std::string> shots;
    for (const auto& [name, walk, configuration] : kLegs) {
        if (!onlyLeg.empty() && name != onlyLeg) continue;
        try {
            DriveOptions legOptions = options;
            if (configuration) legOptions.game.config = configuration;
            Tour tour(legOptions, folder, shots);
            walk(tour);
        } catch (const StepFailure& failure) {
            throw StepFailure(fmt::format("on the leg '{}': {}", name, failure.what()));
        }
    }
    if (shots.empty()) throw StepFailure(fmt::format("the tour has no leg '{}'", onlyLeg));
    return {{"ok", true}, {"shots", shots}};
}

}  // namespace fw::drive
