#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/gestures.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/render/frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"
#include "engine/ui/selectable.h"

namespace fw::drive {
namespace {

const std::string& NameOf(const ui::TapTarget& target) {
    return target.selectable->GetNode().name;
}

bool IsTextVisible(const std::string& piece) {
    return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& text) { return Contains(text, piece); });
}

void WaitForText(Session& session, const ScriptLine& line) {
    if (session.WaitUntil([&] { return IsTextVisible(line.Text(0)); }, line.SecondsOr(1, kDefaultTimeoutSeconds)))
        return;
    throw StepFailure(fmt::format("'{}' did not appear among: {}", line.Text(0), Join(ui::VisibleTexts(), " | ")));
}

void TapButton(Session& session, const ScriptLine& line) {
    const std::string& wanted = line.Text(0);
    const auto targets = ui::TapTargets();
    auto found = std::ranges::find(targets, wanted, &ui::TapTarget::caption);
    if (found == targets.end()) found = std::ranges::find(targets, wanted, NameOf);
    if (found != targets.end()) return Tap(session, found->point);

    std::vector<std::string> choices;
    for (const auto& target : targets) choices.push_back(target.caption.empty() ? NameOf(target) : target.caption);
    throw StepFailure(fmt::format("there is no button '{}' among: {}", wanted, Join(choices, " | ")));
}

void SaveShot(Session&, const ScriptLine& line) {
    CaptureFrame()->SavePng(line.Text(0));
}

Json Focus() {
    const Node* selected = ui::Events().Selected();
    return selected ? Json(selected->name) : Json();
}

Json Buttons() {
    Json buttons = Json::array();
    for (const auto& target : ui::TapTargets()) {
        const Vec2 pixel = PixelOfPoint(target.point);
        buttons.push_back(
            {{"name", NameOf(target)}, {"text", target.caption}, {"x", int(pixel.x)}, {"y", int(pixel.y)}});
    }
    return buttons;
}

}  // namespace

void AddScreenLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("wait-text \"TEXT\" [SECONDS]", WaitForText);
    vocabulary.AddAction("tap \"TEXT\"", TapButton);
    vocabulary.AddAction("shot FILE", SaveShot);

    vocabulary.AddStateKey("focus", Focus);
    vocabulary.AddStateKey("texts", ui::VisibleTexts);
    vocabulary.AddStateKey("buttons", Buttons);
}

}  // namespace fw::drive
