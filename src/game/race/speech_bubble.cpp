/*
 * Shows a message and counts its time down each frame until it hides itself; a countdown of 0 or
 * less means that none is running.
 */
#include "game/race/speech_bubble.h"

namespace fw {

void SpeechBubble::Show(std::string_view message, float time) {
    text->SetText(message);
    GetNode().SetActive(true);
    timeBeforeHide = time;
}

void SpeechBubble::Hide() {
    GetNode().SetActive(false);
    timeBeforeHide = -1;
}

void SpeechBubble::OnUpdate() {
    if (timeBeforeHide <= 0) return;
    timeBeforeHide -= Time::Delta();
    if (timeBeforeHide <= 0) Hide();
}

}  // namespace fw
