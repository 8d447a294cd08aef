/*
 * Gives scripts their lines for the screen: waiting for a text or a button, tapping a button and
 * saving a picture, along with state keys for the focus, the texts and the buttons. The button
 * lines share FindButton, which looks through the current tap targets, so what can be waited for
 * can also be tapped. A failed wait or tap throws a StepFailure that lists what was there instead.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/gestures.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/render/frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw::drive {
namespace {

const std::string& NameOf(const ui::TapTarget& target) {
    return target.selectable->GetNode().name;
}

bool IsTextVisible(const std::string& piece) {
    // A part of a text is enough here, while FindButton compares whole texts.
    return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& text) { return Contains(text, piece); });
}

void WaitForText(Session& session, const ScriptLine& line) {
    // The condition is tested before the first tick, so a text that is already there costs no
    // time.
    if (session.WaitUntil([&] { return IsTextVisible(line.Text(0)); }, line.SecondsOr(1, kDefaultTimeoutSeconds)))
        return;
    throw StepFailure(fmt::format("'{}' did not appear among: {}", line.Text(0), Join(ui::VisibleTexts(), " | ")));
}

bool HasLabel(const ui::TapTarget& target, const std::string& text) {
    const auto labels = target.selectable->GetNode().GetAllInChildren<ui::Label>();
    // Labels anywhere below the button count, which finds a button by any one of its several
    // texts.
    return std::ranges::find(labels, text, &ui::Label::Text) != labels.end();
}

/// Where a tap presses the button with that caption, or else with that node name, or else with that among its texts.
std::optional<Vec2> FindButton(const std::string& wanted) {
    const auto targets = ui::TapTargets();
    // Each pass goes through all targets before the next begins. A button captioned "Play"
    // therefore wins over an earlier one whose node is named "Play". Among equals the first target
    // is taken.
    auto found = std::ranges::find(targets, wanted, &ui::TapTarget::caption);
    if (found == targets.end()) found = std::ranges::find(targets, wanted, NameOf);
    if (found == targets.end()) found = std::ranges::find_if(targets, [&](auto& one) { return HasLabel(one, wanted); });
    return found == targets.end() ? std::nullopt : std::optional(found->point);
}

StepFailure NoSuchButton(const std::string& wanted) {
    std::vector<std::string> choices;
    for (const auto& target : ui::TapTargets())
        choices.push_back(target.caption.empty() ? NameOf(target) : target.caption);
    return StepFailure(fmt::format("there is no button '{}' among: {}", wanted, Join(choices, " | ")));
}

void WaitForButton(Session& session, const ScriptLine& line) {
    const auto isThere = [&] { return FindButton(line.Text(0)).has_value(); };
    if (!session.WaitUntil(isThere, line.SecondsOr(1, kDefaultTimeoutSeconds))) throw NoSuchButton(line.Text(0));
}

void TapButton(Session& session, const ScriptLine& line) {
    // This does not wait. A script that expects the button later has to put a wait-button line
    // first. The point is looked up afresh for each tap, as buttons may move.
    const std::optional<Vec2> point = FindButton(line.Text(0));
    if (!point) throw NoSuchButton(line.Text(0));
    Tap(session, *point);
}

void SaveShot(Session&, const ScriptLine& line) {
    CaptureFrame()->SavePng(line.Text(0));
}

Json Focus() {
    const Node* selected = ui::Events().Selected();
    // Null says that nothing is selected.
    return selected ? Json(selected->name) : Json();
}

Json Buttons() {
    Json buttons = Json::array();
    for (const auto& target : ui::TapTargets()) {
        // The position is given in pixels of the frame, with fractions cut off.
        const Vec2 pixel = PixelOfPoint(target.point);
        buttons.push_back(
            {{"name", NameOf(target)}, {"text", target.caption}, {"x", int(pixel.x)}, {"y", int(pixel.y)}});
    }
    return buttons;
}

}  // namespace

void AddScreenLines(Vocabulary& vocabulary) {
    // SECONDS is argument 1, which both waits read through SecondsOr, so leaving it out means the
    // default timeout.
    vocabulary.AddAction("wait-text \"TEXT\" [SECONDS]", WaitForText);
    vocabulary.AddAction("wait-button \"TEXT\" [SECONDS]", WaitForButton);
    vocabulary.AddAction("tap \"TEXT\"", TapButton);
    vocabulary.AddAction("shot FILE", SaveShot);

    vocabulary.AddStateKey("focus", Focus);
    vocabulary.AddStateKey("texts", ui::VisibleTexts);
    vocabulary.AddStateKey("buttons", Buttons);
}

}  // namespace fw::drive
