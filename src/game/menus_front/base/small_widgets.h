#pragma once

#include <string>

#include "engine/scene/node.h"

namespace fw {

/// Makes the rider on its node, or below it, taunt every few seconds.
class TauntSimulator : public Component {
    void OnStart() override { WaitForNextTaunt(); }
    void OnUpdate() override;
    void WaitForNextTaunt();

    float nextAnimation = 0;  // s
};

/// Makes its box a square whose side follows the screen's shape.
class RectSizeScaler : public Component {
public:
    float heightIphoneX = 0;  // on the widest screen
    float heightIpad = 0;     // on the squarest

private:
    void OnUpdate() override;

    float lastRatio = 0;
};

/// Scrolls its node's area while a button is held.
class ScrollAreaController : public Component {
public:
    std::string scrollUp = "UIScrollUp", scrollDown = "UIScrollDown";
    float speed = 1;  // whole lengths per second

private:
    void OnUpdate() override;
};

/// Runs its node's horizontal scroll area through, again and again.
class SlidingText : public Component {
public:
    float speed = 5;  // s for one pass

private:
    void OnUpdate() override;
};

class SetDeactiveOnCreate : public Component {
    void OnCreate() override { GetNode().SetActive(false); }
};

class SetDeactiveOnFirstFrame : public Component {
    void OnStart() override { GetNode().SetActive(false); }
};

/// Hides its node's mesh, and leaves the node active.
class SetMeshDeactiveOnCreate : public Component {
    void OnCreate() override;
};

}  // namespace fw
