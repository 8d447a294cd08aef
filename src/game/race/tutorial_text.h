#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

/// One line of a lesson or of the teacher's dialog, which fades in after a delay. Its node carries a group.
class TutorialText : public Component {
public:
    float fadeInDelay = 0;  // s
    Required<ui::Label> labelText;
    Required<ui::Image> backgroundImage;  // the check box

    /// Makes the line transparent, to fade in again.
    void RestartFade();

private:
    void OnEnable() override { RestartFade(); }
    void OnUpdate() override;
};

}  // namespace fw
