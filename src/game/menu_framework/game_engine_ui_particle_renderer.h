#pragma once

#include "engine/ui/graphic.h"

namespace fw {

class ParticleSystem;

/// Draws the ParticleSystem on its node as quads of the UI, so that they sort and mask with it, and advances the
/// system on unscaled time. Without a system it disables itself.
class GameEngineUIParticleRenderer : public ui::Graphic {
public:
    static constexpr int kMaxParticles = 14000;

    GameEngineUIParticleRenderer() { takesHits = false; }

    bool fixedTime = true;  // advances in the late step; otherwise in the per-frame step
    TexturePtr texture;     // plain squares without one
    Blend blend = Blend::Additive;

    /// Takes the system over. Answers whether there is one.
    bool Initialize();

    void Paint(ui::Painter& painter) override;
    void BuildGeometry(ui::Geometry& geometry) override;
    TexturePtr MainTexture() const override { return texture; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Handle<ParticleSystem> pSystem;
};

}  // namespace fw
