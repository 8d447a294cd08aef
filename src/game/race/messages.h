#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace fw {

/// One announcement. It reveals itself, stays for a while, then shrinks, fades and destroys itself.
/// Its node carries a group and a layout element.
class Message : public Component {
public:
    Required<ui::Label> labelText;
    Required<ui::Label> labelScore;
    Required<ui::Box> panelReveal;  // widens while the row reveals itself
    int points = 0;                 // Defs::kNoValueInt shows none
    std::string text;
    float size = 1;  // scales the fonts and the height
    Handle<Message> parentMessage;
    float timeToLive = 1.25f;  // s after the reveal, closing included; read when the row starts
    float closeTime = 0.5f;    // s
    Color flashColor = kClear;

    void SetText(const std::string& text_);
    /// Also gives the row, and its parent, the whole display time again.
    void SetPoints(int points_);
    void AddPoints(int points_) { SetPoints(points + points_); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void ApplySize();
    void CountDown();

    float revealTime = 0;  // 0..1
    float panelRevealWidth = 0;
    float timeToLiveLeft = 0;  // s
    float flashTimer = 0;      // s
    float initialHeight = 0;
};

/// The list of the race's announcements. Its node has no children but the rows.
class Messages : public Component {
public:
    Template<Message> templateMessage;

    /// Index 0 is the top of the list. 0 points leave the template's.
    Message& NewMessage(int messageIndex, std::string text, int points);
    /// A smaller row, `messageIndex` places below its parent, that prolongs the parent's stay.
    Message& NewSubMessage(Message& parentMessage, int messageIndex, std::string text, int points);
    /// The rows on screen. A new one counts at once.
    int Count() const { return GetNode().ChildCount(); }
};

}  // namespace fw
