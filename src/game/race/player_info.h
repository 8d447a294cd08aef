#pragma once

#include "engine/ui/image.h"
#include "game/race/speech_bubble.h"

namespace fw {

class RankStatus;

/// One racer's panel on the HUD.
class PlayerInfo : public Component {
public:
    Required<ui::Label> labelScore;  // lap and checkpoint, or stars
    Required<ui::Label> labelName;
    Required<ui::Label> labelTime;
    Required<RankStatus> rankStatus;
    Required<ui::Image> imageProfile;
    Required<ui::Image> connectIssue;
    Required<SpeechBubble> speechBubble;
    Required<ui::Image> imageScore;
    Required<ui::Image> imageCountryFlag;
    Color teamColor;
};

}  // namespace fw
