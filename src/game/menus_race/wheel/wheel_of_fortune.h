#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/account/spin_configuration.h"

namespace fw {

class Animator;
class MenuHeader;
class MenuWheelFortune;
class ParticleSystem;

class WheelPie : public Component {
public:
    Required<ui::Image> imagePie;   // its face
    Required<ui::Image> imageKnob;  // on the rim, where it knocks the stick
    Required<ui::Image> imageType;
    Required<ui::Label> labelValue;
    Color originalColor;  // the face's, at creation
    Color premiumColor;

    void SetPremiumColor() { imagePie->color = premiumColor; }
    void SetOriginalColor() { imagePie->color = originalColor; }

private:
    void OnCreate() override { originalColor = imagePie->color; }
};

/// The prize wheel. The server has chosen the pie beforehand; the wheel begins to brake at just the point from which it
/// coasts on to that pie, and then claims the prize. It advances by 1/60 s a frame, on which that landing depends.
class WheelOfFortune : public Component {
public:
    enum class WheelState { Accelerating, SlowDown, Running, Idle };

    static constexpr int kPieCount = 12;
    static constexpr float kPieAngle = 360.0f / kPieCount;

    Required<MenuHeader> menuHeader;
    Required<MenuWheelFortune> menuWheel;
    Required<Node> wheel;                     // what turns
    std::vector<Handle<WheelPie>> wheelPies;  // anticlockwise, from the one under the stick
    Required<Node> stick;                     // hangs from its pivot, just above the knobs
    Required<Animator> animatorGlow, animatorButtonGlow;
    Required<ui::Button> buttonSpin;
    Required<Node> imageSpin;  // shown in place of the button's caption during a spin
    Required<ui::Label> labelHeader, labelHeaderSmall;
    Required<ui::Image> moneyImageLeft, moneyImageRight;
    SpritePtr spriteCoins, spriteCash;
    SpritePtr moneySpriteLeftFree, moneySpriteRightFree, moneySpriteLeftPremium, moneySpriteRightPremium;
    Required<ParticleSystem> particlesPremium;
    Required<AudioSource> audioSourceKnob, audioSourceTurn;
    Sound audioClipWin, audioPush;

    WheelState wheelState = WheelState::Idle;
    SpinConfigurationPtr spinConfiguration;  // the one shown

    /// Empties the pies.
    void InitWheel();
    void Configure(SpinConfigurationPtr configuration);
    /// The server allows a spin, and its target is a pie of this wheel.
    bool CanSpin() const;
    void PushClicked(bool spinAfterAbortClicked);
    /// Leaves the wheel where it is, without a prize.
    void Stop();
    void Reset();

    /// Tells the server what has become of a spin, and takes the new configurations from its answer.
    static void ReportSpin(Json arguments, std::function<void(bool succeeded)> onAnswered);

private:
    void OnUpdate() override;

    void ShowPies();
    bool HasTarget() const;
    void ShowSpinOffer();
    void ShowPrize();
    void ShowWinPopup();
    void OnClaimAnswered(bool succeeded);

    // The motion (wheel_of_fortune_motion.cpp)
    void StartRotation();
    void PlanBraking();
    bool StartBrakingIfDue();
    void AdvanceSpeed();
    void EndRotation();
    float AngleToNearestKnob() const;
    void MoveStick();
    void PlayKnobSound();

    int spinTarget = 0, lastSpinTarget = 0;
    int winCoins = 0, winCash = 0;
    bool spinIsPremium = false;

    float speed = 0, maxSpeed = 0;  // degrees/s
    float brakeSpeed = 0;           // degrees/s²
    int brakeSteps = 0;
    float rotationZ = 0;  // degrees; it falls as the wheel turns
    // Distances turned, in degrees.
    float destinationRotation = 0;
    float rotationNeededToSlowDown = 0;
    float lastEndRotation = 0;
    float overRotation = 0;  // by which the last spin passed its destination

    float rotationStick = 0;  // degrees
    float sinHelper = 0;      // s of wobbling
    bool allowKnobSound = false;
    float timeSinceLastKnobSound = 0;  // s
};

}  // namespace fw
