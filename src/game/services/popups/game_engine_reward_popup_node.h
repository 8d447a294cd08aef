#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

class ParticleSystem;

/// One line of the reward popup. The animator on its node has a state "UnlockNode", which fades the content in, and
/// calls PlayRevealAnimation and at its end AnimationDone.
class GameEngineRewardPopupNode : public Component {
public:
    Required<ui::Image> image;
    Required<ui::Label> label;
    Required<ui::Group> panelContent;
    Handle<ParticleSystem> particleSystem;  // bursts when the line is revealed
    bool animationEnded = false;

    /// Hides the line, and reveals it after `delay` seconds.
    void Animate(float delay);
    /// Reveals it at once.
    virtual void Show();

    void StartAnimation();
    void PlayRevealAnimation();
    void AnimationDone() { animationEnded = true; }

protected:
    void OnCreate() override;
};

/// A line that counts its amount up.
class GameEngineRewardPopupNodeCurrency : public GameEngineRewardPopupNode {
public:
    Required<ParticleSystem> particleSystemCoin, particleSystemCash, particleSystemSpark;
    uint32_t amount = 100000;
    std::string currency = "CN";
    float factor = 0;  // the share of the amount that is shown; "UnlockNode" drives it to 1

    void SetCurrency(uint32_t newAmount, std::string newCurrency);
    /// Writes the label, and picks the currency's burst.
    void Set();
    void Show() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace fw
