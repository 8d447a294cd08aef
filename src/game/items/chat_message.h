#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

struct Chat;

/// A row that shows one phrase, in the race's phrase panel and in the shop.
class ChatMessage : public Component {
public:
    Handle<ui::Image> image;  // the row's own background
    Required<ui::Label> labelMessage;
    Required<ui::Image> imageAnimation;
    Required<ui::Image> imageAudio;
    Chat* chat = nullptr;

    /// Greys the row for a pack that the player does not own.
    void SetChat(Chat& chat_);

private:
    void OnCreate() override;
};

/// A section's heading in the race's phrase panel.
class ChatMessageHeader : public Component {
public:
    Required<ui::Label> labelHeader;
};

}  // namespace fw
