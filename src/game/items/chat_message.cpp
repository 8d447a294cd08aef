#include "game/items/chat_message.h"

#include "engine/scene/node.h"
#include "game/items/chat_definition.h"

namespace fw {
namespace {

constexpr Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};

Color IconColor(bool isLit) {
    return kWhite.WithAlpha(isLit ? 1 : 0.1f);
}

}  // namespace

void ChatMessage::OnCreate() {
    image = GetNode().Get<ui::Image>();
}

void ChatMessage::SetChat(Chat& chat_) {
    chat = &chat_;
    if (!chat->itemPackDefinition->unlocked()) {
        // A row may be filled inside a hidden panel, before its creation hook has run.
        GetNode().Require<ui::Image>().color = kLockedGrey.WithAlpha(0.5f);
        labelMessage->color = kLockedGrey;
    }
    labelMessage->SetText(chat->text);
    imageAudio->color = IconColor(chat->audioClip != nullptr);
    imageAnimation->color = IconColor(chat->animationIndex != 0);
}

}  // namespace fw
