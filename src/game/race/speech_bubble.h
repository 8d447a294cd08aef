#pragma once

#include <string_view>

#include "engine/ui/label.h"

namespace fw {

/// A line of talk beside a player's panel or card. It hides itself when it starts, so its node is stored active.
class SpeechBubble : public Component {
public:
    Required<ui::Label> text;
    float timeBeforeHide = 0;  // scaled s

    /// With a `time` of 0 or less it stays until it is hidden.
    void Show(std::string_view message, float time);
    void Hide();
    bool IsActive() const { return GetNode().IsActiveInScene(); }

private:
    void OnStart() override { Hide(); }
    void OnUpdate() override;
};

}  // namespace fw
