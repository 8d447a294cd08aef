#pragma once

#include "engine/ui/label.h"

namespace fw {

/// The busy indicator that a menu lays over itself while it waits.
class GameEnginePanelSpinner : public Component {
public:
    Required<ui::Label> labelText;
    Required<Node> image;  // turns clockwise, once in a second of game time

private:
    void OnUpdate() override { image->Rotate({0, 0, -360 * Time::Delta()}); }
};

}  // namespace fw
