#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

class GameEngineItemDefinition;

/// Announces an item that was earned during the race. Its node carries an audio source, and an animation that calls
/// the two events.
class RewardBubble : public Component {
public:
    Required<ui::Label> rewardText;
    Required<ui::Label> rewardCondition;
    Required<ui::Image> rewardImage;
    Required<ui::Label> labelImageText;
    const GameEngineItemDefinition* rewardItem = nullptr;

    /// Fills the bubble from `rewardItem`.
    void Show();
    void OnFullyVisible();
    void OnAnimationDone();
};

}  // namespace fw
