/*
 * Gathers what one camera sees into a queue and turns it into GL calls. Shadow casters, solid and
 * blended items and the sky all go through DrawOne, which picks a shader by its feature bits and
 * sets culling and winding for the item. The steps lean on GL state that earlier ones leave
 * behind, such as the depth mask and blending, so their order matters. Shaders, shadow map and sky
 * mesh are kept from one call to the next.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/sky_mesh.h"

namespace fw::gl {
namespace {

constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowConstantBias = 4;

}  // namespace

void ScenePass::Draw(const Camera& camera, const Destination& destination) {
    View view(camera, float(destination.size.x) / float(destination.size.y));
    const DrawQueue queue(view);
    if (queue.ShadowCasters().empty()) view.shadows.reset();
    immediate.Upload(queue.ImmediateMesh(), GL_STREAM_DRAW);

    // A shader kept from an earlier call still holds that call's view; null makes the first
    // DrawOne run Begin again.
    currentShader = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The previous call ended with depth writes off, and glClear leaves the depth buffer alone
    // while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (view.shadows) DrawShadowMap(queue);

    destination.Bind();
    const Color clear = view.background.Shaded(view.background.a);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : queue.Solid()) DrawOne(item, view, MeshShader::FeaturesFor(item, view));

    glDepthMask(GL_FALSE);
    if (view.sky) DrawSky(view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawItem& item : queue.Blended()) DrawOne(item, view, MeshShader::FeaturesFor(item, view));
    FlushNowAndThen(true);
}

void ScenePass::DrawShadowMap(const DrawQueue& queue) {
    const ShadowVolume& volume = *queue.view.shadows;
    if (!shadowMap || shadowMap->Pixels() != volume.pixels) shadowMap.emplace(volume.pixels);

    shadowMap->DrawTo().Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes casters slightly away from the light, so that surfaces do not shadow themselves; it
    // must be off again before the solid items.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    for (const DrawItem& item : queue.ShadowCasters()) DrawOne(item, queue.view, MeshShader::CasterFeaturesFor(item));
    glDisable(GL_POLYGON_OFFSET_FILL);

    glActiveTexture(GL_TEXTURE0 + MeshShader::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap->DepthTexture());
    SetSampling(volume.soft ? GL_LINEAR : GL_NEAREST);
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::DrawSky(const View& view) {
    if (!skyMesh || builtSky != *view.sky) {
        builtSky = *view.sky;
        skyMesh = Share(BuildSkyMesh(builtSky));
    }
    // At the far plane and after the solid things, so that it shades only the pixels that they have left.
    glDepthRangef(1, 1);
    DrawOne({.mesh = skyMesh,
             .material = {.twoSided = true},
             .transform = Compose(view.position, {}, Vec3{view.farClip / 2}),
             .indexCount = uint32_t(skyMesh->indices.size())},
            view, 0);
    glDepthRangef(0, 1);
}

void ScenePass::DrawOne(const DrawItem& item, const View& view, uint32_t features) {
    // A map never moves its elements, so currentShader stays valid as further feature sets are
    // added.
    const MeshShader& shader = shaders.try_emplace(features, features).first->second;
    if (std::exchange(currentShader, &shader) != &shader) shader.Begin(view);
    shader.SetItem(item);
    if (features & MeshShader::kTextured) resources.Bind(item.material.texture);
    SetSwitch(GL_CULL_FACE, !item.material.twoSided);
    glFrontFace(Mirrors(item.transform) ? GL_CCW : GL_CW);
    (item.mesh ? resources.GeometryOf(item.mesh) : immediate).Draw(item.firstIndex, item.indexCount, stats);
    FlushNowAndThen();
}

void ScenePass::FlushNowAndThen(bool now) {
    // With 20 draws per flush, the first 19 return here and the 20th flushes; 0 turns flushing
    // off, even when `now` is set.
    if (drawsPerFlush == 0 || (++drawsSinceFlush < drawsPerFlush && !now)) return;
    glFlush();
    drawsSinceFlush = 0;
}

}  // namespace fw::gl
