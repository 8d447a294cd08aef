#pragma once

#include <vector>

#include "engine/animation/clip.h"

/// Everything a rider can do. No clip moves the rider's own node.
namespace fw::content::rider {

// On the bike: they face +x, from 0.3 m below the saddle. Inverse kinematics then put hands and feet in place.
AnimationClip BikeSit();
AnimationClip BikeSitStable();
AnimationClip BikeAir();
AnimationClip BikeStretchLegs();
AnimationClip JumpDown();
AnimationClip JumpUp();
AnimationClip JumpAir();
AnimationClip JumpLand();
AnimationClip HardLanding();
AnimationClip TrickBackflip();
AnimationClip TrickFrontflip();

// On foot: they face +z, from the ground.
AnimationClip Run();
AnimationClip Walk();
AnimationClip Stumble();
AnimationClip ChearJump();
AnimationClip StandUpBack();
AnimationClip StandUpFront();
std::vector<AnimationClip> Dances();
std::vector<AnimationClip> Taunts();

/// Any rider may show the first kCalmIdleCount; the others are for a loser.
std::vector<AnimationClip> Idles();
inline constexpr int kCalmIdleCount = 8;

// The teacher.
AnimationClip TutorTalking();
AnimationClip TutorDisappointed();
std::vector<AnimationClip> TutorIdles();
std::vector<AnimationClip> TutorSuccesses();

}  // namespace fw::content::rider
