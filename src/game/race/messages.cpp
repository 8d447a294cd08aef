/*
 * Builds the rows of the announcement list and runs each row from its reveal to its destruction.
 * Messages copies the template and fills in the fields, which OnStart then reads, so size, text
 * and parent have to be set before the row starts. From then on OnUpdate widens the panel, and
 * only a finished reveal lets CountDown run. A sub-message reaches into its parent's timers to
 * keep it on screen.
 */
#include "game/race/messages.h"

#include "engine/ui/canvas.h"
#include "game/foundation/defs.h"

namespace fw {
namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr float kScorePop = 1.2f;  // the scale from which a new score shrinks back, by 1 a second
constexpr float kFlashSpeed = 8;   // rad/s
constexpr float kSubMessageSize = 0.75f;

}  // namespace

void Message::SetText(const std::string& text_) {
    text = text_ + " ";
    labelText->SetText(text);
}

void Message::SetPoints(int points_) {
    points = points_;
    labelScore->SetText(std::to_string(points));
    // The pop from 1.2 back to 1 takes 0.2 s in OnUpdate.
    labelScore->GetNode().SetLocalScale(Vec3{kScorePop});
    timeToLiveLeft = timeToLive;
    if (parentMessage) parentMessage->timeToLiveLeft = timeToLiveLeft;
}

void Message::OnStart() {
    labelText->SetText(text + " ");
    labelScore->SetText(points == Defs::kNoValueInt ? "" : std::to_string(points));
    labelScore->GetNode().SetLocalScale(Vec3{kScorePop});
    ApplySize();

    // The full width has to be read before the panel is set to 0, since OnUpdate widens towards
    // it.
    panelRevealWidth = panelReveal->Width();
    panelReveal->SetSize(ui::kHorizontal, 0);
    revealTime = 0;
    timeToLiveLeft = timeToLive;
    if (parentMessage) {
        // A panel already at full width does not move again; the restarted reveal just holds back
        // the parent's countdown for another half second.
        parentMessage->revealTime = 0;
        parentMessage->timeToLiveLeft = timeToLive;
    }
}

void Message::ApplySize() {
    for (ui::Label* label : {labelText.Get(), labelScore.Get()})
        label->SetFontSize(std::trunc(label->Style().size * size));
    auto& element = GetNode().Require<ui::LayoutElement>();
    initialHeight = std::trunc(element.MinSize().y * size);
    element.SetMinHeight(initialHeight).SetPreferredHeight(std::trunc(initialHeight * size));
    ui::Box& box = ui::BoxOf(*this);
    box.SetSize(ui::kVertical, box.Height() * size);
}

void Message::OnUpdate() {
    const float delta = Time::Delta();
    revealTime = std::min(revealTime + delta / kRevealSeconds, 1.0f);
    // Starts from the current width rather than from 0, so the panel eases in and lands exactly on
    // the full width when revealTime reaches 1.
    panelReveal->SetSize(ui::kHorizontal, Lerp(panelReveal->Width(), panelRevealWidth, revealTime));

    Node& score = labelScore->GetNode();
    if (score.LocalScale().x > 1) score.SetLocalScale(Vec3{std::max(score.LocalScale().x - delta, 1.0f)});

    if (revealTime >= 1) CountDown();
    if (flashColor != kClear) {
        flashTimer += delta;
        // The sine is mapped from -1..1 to 0..1, so the text swings between white and the flash
        // colour about every 0.79 s.
        labelText->color = Lerp(kWhite, flashColor, std::sin(flashTimer * kFlashSpeed) * 0.5f + 0.5f);
    }
}

void Message::CountDown() {
    timeToLiveLeft -= Time::Delta();
    if (timeToLiveLeft <= closeTime) {
        // With a closeTime of 0.5 and 0.25 s left, the row has half its height and half its
        // opacity. The test for more than 0 also avoids a division by a closeTime of 0.
        const float share = timeToLiveLeft > 0 ? timeToLiveLeft / closeTime : 0;
        const float height = share * initialHeight;
        GetNode().Require<ui::LayoutElement>().SetMinHeight(std::trunc(height)).SetPreferredHeight(std::trunc(height));
        ui::BoxOf(*this).SetSize(ui::kVertical, height);
        GetNode().Require<ui::Group>().alpha = share;
    }
    if (timeToLiveLeft <= 0) GetNode().Destroy();
}

Message& Messages::NewMessage(int messageIndex, std::string text, int points) {
    Message& message = templateMessage.Instantiate(&GetNode());
    message.GetNode().SetSiblingIndex(messageIndex);
    message.text = std::move(text);
    if (points != 0) message.points = points;
    return message;
}

Message& Messages::NewSubMessage(Message& parentMessage, int messageIndex, std::string text, int points) {
    Message& message = NewMessage(messageIndex + parentMessage.GetNode().SiblingIndex(), std::move(text), 0);
    // Set directly because NewMessage takes 0 as "keep the template's points"; a sub-message can
    // therefore show 0.
    message.points = points;
    message.size = kSubMessageSize;
    message.parentMessage = parentMessage;
    return message;
}

}  // namespace fw
