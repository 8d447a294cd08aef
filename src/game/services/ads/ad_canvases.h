#pragma once

// Screens that stand for adverts without a network, for trying the game's reactions to them.

#include <string_view>

#include "engine/scene/node.h"

namespace fw {

/// Mutes the game and locks the current menu from its creation until it is dismissed.
class GameEngineAdvertCanvas : public Component {
protected:
    void TakeOver(std::string_view logLine);
    /// Gives back the selection, the menu's input and the volume.
    void HandBack(bool interactable);

    bool wasInteractable = false;

private:
    Handle<Node> lastSelectedObject;
    float previousAudioVolume = 1;
};

class GameEngineInterstitialCanvas : public GameEngineAdvertCanvas {
public:
    void OnClick();

private:
    void OnCreate() override;
};

class GameEngineRewardedCanvas : public GameEngineAdvertCanvas {
public:
    void OnClickComplete() { End(true); }
    void OnClickAbort() { End(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void End(bool completed);
};

/// Keeps itself above its siblings.
class GameEngineBannerCanvas : public Component {
    void OnUpdate() override;

    float updateTime = 0;  // s until it next moves to the top
};

/// Marks a screen area that a banner may cover.
class GameEngineBannerAffectedArea : public Component {};

}  // namespace fw
