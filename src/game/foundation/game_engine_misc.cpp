#include "game/foundation/game_engine_misc.h"

#include <algorithm>
#include <chrono>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/version.h"
#include "game/menu_framework/game_engine_menu.h"

namespace fw::GameEngineMisc {
namespace {

constexpr float kDelayedDestroySeconds = 0.1f;
/// A shorter wait is shown in hours.
constexpr std::chrono::days kFewestDaysShown{2};

std::string CountdownText(double totalSeconds) {
    using namespace std::chrono;
    const milliseconds left(std::llround(totalSeconds * 1000));
    const days shownDays = left < kFewestDaysShown ? days(0) : floor<days>(left);
    const hh_mm_ss time(left - shownDays);
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    return shownDays == days(0) ? clock : fmt::format("{}d, {}", shownDays.count(), clock);
}

}  // namespace

std::string AddStringList(std::string_view list, std::string_view item) {
    return list.empty() ? std::string(item) : fmt::format("{},{}", list, item);
}

bool CommaSeparatedStringMatches(std::string_view text, std::string_view match) {
    if (text.empty()) return false;
    return std::ranges::any_of(Split(ReplaceAll(text, " ", ""), ','),
                               [&](const std::string& entry) { return EqualsIgnoreCase(entry, match); });
}

Vec2 Vector2FromString(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    const std::optional<double> x = ParseReal(parts.front());
    const std::optional<double> y = parts.size() > 1 ? ParseReal(parts[1]) : std::nullopt;
    if (!x || !y) throw FormatError(fmt::format("'{}' is not two numbers joined by a comma", text));
    return {*x, *y};
}

double GetTimeUntilString(std::optional<DateTime> utcTime, std::string& timeRemaining) {
    const double seconds = utcTime ? (*utcTime - DateTime::UtcNow()).TotalSeconds() : -1;
    timeRemaining = CountdownText(std::max(seconds, 0.0));
    return seconds < 0 ? -1 : seconds;
}

std::string GetMins(double seconds) {
    const int whole = TruncateToInt(seconds);
    return fmt::format("{} min", whole / 60 + (whole % 60 > 0 ? 1 : 0));
}

bool IsVersionGreaterOrEqual(std::string_view version) {
    return Version(GameEngine::buildConfiguration().gameVersion) >= Version(version);
}

bool IsVersionLowerOrEqual(std::string_view version) {
    return Version(GameEngine::buildConfiguration().gameVersion) <= Version(version);
}

int DestroyChildObjects(Node& node, bool unlink, bool delayedDestroyBugWorkaround,
                        bool removeFromInitialMenuSelection) {
    GameEngineMenu* menu = removeFromInitialMenuSelection ? node.GetInParents<GameEngineMenu>() : nullptr;
    const std::vector<Node*> children = node.Children();
    for (Node* child : children) {
        if (menu) menu->RemoveInitialSelectable(child->Get<ui::Selectable>());
        child->SetActive(false);
        child->Destroy(delayedDestroyBugWorkaround ? kDelayedDestroySeconds : 0);
    }
    if (unlink)
        for (Node* child : children) child->SetParent(nullptr);
    return int(children.size());
}

Rect GetMainCameraWorldRect() {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->orthographicHeight) throw std::logic_error("there is no orthographic main camera");

    const float height = *camera->orthographicHeight;
    const float width = height * GetScreen().Aspect();
    const Vec3 center = camera->GetNode().Position();
    return {center.x - width / 2, center.y + height / 2, width, height};
}

}  // namespace fw::GameEngineMisc
