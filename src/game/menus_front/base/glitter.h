#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace fw {

/// A flake that flips like a coin while it falls. Its node carries an image. Lengths are screen pixels.
class Glitter : public Component {
public:
    enum class ScaleMode { Grow, Shrink };

    float deactivationY = 0;
    float fallSpeed = 0, sideSpeed = 0;  // per second
    float rotationChange = 0;            // degrees/s
    float baseScale = 1;
    float scaleSpeed = 1;  // per frame
    ScaleMode scaleMode = ScaleMode::Shrink;

    /// Starts at height `actY` and ends at `deacY`. The higher it starts, the faster it falls.
    void Activate(float minX, float maxX, float actY, float deacY);
    void Deactivate() { GetNode().SetActive(false); }

private:
    void OnUpdate() override;
    void Flip();
};

/// A shower of flakes as wide and as high as its box.
class GlitterManager : public Component {
public:
    static constexpr int MAX_CNT_GLITTER = 50;

    Template<Glitter> templateGlitter;
    bool isEmitting = false;
    int glitterChance = 10;         // percent of the draws that launch a flake
    float activationDelta = 0.01f;  // s between two draws

    void Reset();

private:
    void OnStart() override;
    void OnUpdate() override;

    /// The next flake of the pool, or null while that one is still falling.
    Glitter* GetInactiveGlitter();
    void Launch(Glitter& flake);

    std::vector<Handle<Glitter>> glitters;
    size_t lastActivatedIndex = 0;
    float collectedDeltaTime = 0;  // s
};

}  // namespace fw
