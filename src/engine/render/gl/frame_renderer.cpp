/*
 * Draws whole frames, captures and portraits with one renderer that the runtime keeps. A frame is
 * posed first; then the screen layer is painted as a list, cameras whose textures it shows are
 * drawn, the main camera draws the scene and the layer goes on top. A capture sends that same path
 * to a texture, while a snapshot draws a single camera and skips the layer.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/overlay.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene.h"

namespace fw {
namespace gl {
namespace {

/// Pictures of models are small and looked at closely, so they are always multisampled.
constexpr int kPortraitSamples = 4;

// glGetString answers null without a current context. The caller's context is used when there is
// one.
std::optional<OffscreenContext> ContextUnlessOneIsCurrent() {
    if (glGetString(GL_VERSION)) return std::nullopt;
    return std::optional<OffscreenContext>(std::in_place);
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The run's hold on the graphics device, made by the first frame that is drawn.
class FrameRenderer {
public:
    FrameStats Draw(const Destination& destination) {
        PoseForDrawing();
        stats = {};
        resources.StartFrame();
        // Painted before any camera draws, since DrawCameraTargets reads the batches to see which
        // textures are shown.
        PaintScreenLayer();
        DrawCameraTargets();
        DrawMainCamera(destination);
        flatPass.Draw(screenLayer, GetScreen().Size(), destination);
        screenLayer.Clear();
        return stats;
    }

    TexturePtr Capture(glm::ivec2 size, FrameStats* statsOut) {
        const RenderTarget& target = Provide(captured, size, 0);
        Draw(target.DrawTo());
        if (statsOut) *statsOut = stats;
        TexturePtr picture = target.Read();
        for (Color32& pixel : picture->EditPixels()) pixel.a = 255;
        return picture;
    }

    TexturePtr Snapshot(const Camera& camera, glm::ivec2 size) {
        PoseForDrawing();
        resources.DropUnused();
        const RenderTarget target(size, kPortraitSamples);
        DrawInto(target, camera);
        TexturePtr picture = target.Read();
        // Turns colours multiplied by alpha back into straight ones: a red of 64 at alpha 128
        // becomes about 127. At alpha 0 there is nothing to divide by.
        for (Color32& pixel : picture->EditPixels())
            if (pixel.a > 0) pixel = Pack(Unpack(pixel).Shaded(255.0f / pixel.a));
        return picture;
    }

    DeviceCopies Count() const { return {resources.MeshCount(), resources.TextureCount()}; }

private:
    static void PoseForDrawing() {
        if (Scene* scene = Runtime::Current().Find<Scene>()) scene->PoseForDrawing();
    }

    void PaintScreenLayer() {
        screenLayer.Clear();
        if (const auto& paint = Service<ScreenLayer>().paint) paint(screenLayer);
        if (const Overlay* overlay = Runtime::Current().Find<Overlay>()) overlay->Paint(screenLayer);
    }

    void DrawCameraTargets() {
        for (const Camera* camera : Service<RenderWorld>().cameras) {
            const auto showsTarget = [camera](const auto& batch) { return batch.state.texture == camera->target; };
            // The null check matters: a batch of plain colour has a null texture, which would
            // match a camera without a target.
            if (camera->target && std::ranges::any_of(screenLayer.Batches(), showsTarget))
                DrawInto(resources.TargetOf(camera->target, Graphics().antiAliasing > 0 ? kPortraitSamples : 0),
                         *camera);
        }
    }

    void DrawMainCamera(const Destination& destination) {
        const Camera* camera = Camera::Main();
        const int samples = Graphics().antiAliasing;
        if (!camera) {
            destination.Bind();
            ClearToBlack();
        } else if (samples <= 1) {
            // Frees the intermediate target once smoothing is off.
            unsmoothed.reset();
            scenePass.Draw(*camera, destination);
        } else {
            // In software, multisampling costs several times as much as a filter over the finished picture.
            const RenderTarget& target = Provide(unsmoothed, destination.size, inSoftware ? 0 : samples);
            DrawInto(target, *camera);
            // In software the target had no samples, so the copy smooths the edges instead.
            flatPass.Copy(target, destination, inSoftware);
        }
    }

    void DrawInto(const RenderTarget& target, const Camera& camera) {
        scenePass.Draw(camera, target.DrawTo());
        // Must follow the drawing and come before Copy or Read takes the picture.
        target.Resolve();
    }

    // Members are built in this order and destroyed in reverse, so the context outlives everything
    // that holds GL objects, and the passes find inSoftware, stats and resources ready.
    std::optional<OffscreenContext> ownContext = ContextUnlessOneIsCurrent();
    bool inSoftware = DrawsInSoftware();
    FrameStats stats;
    Resources resources;
    ScenePass scenePass{resources, stats, inSoftware};
    FlatPass flatPass{resources, stats};
    DrawList screenLayer;
    std::optional<RenderTarget> unsmoothed;
    std::optional<RenderTarget> captured;
};

}  // namespace
}  // namespace gl

FrameStats DrawFrame(Rect viewport) {
    auto& renderer = Service<gl::FrameRenderer>();
    if (viewport.Min() != Vec2{}) {
        gl::Destination{}.Bind();
        gl::ClearToBlack();
    }
    return renderer.Draw({0, viewport.Min(), glm::max(viewport.Size(), 1.0f)});
}

TexturePtr CaptureFrame() {
    return CaptureFrame(GetScreen().Width(), GetScreen().Height());
}

TexturePtr CaptureFrame(int width, int height, FrameStats* stats) {
    return Service<gl::FrameRenderer>().Capture({width, height}, stats);
}

DeviceCopies CountDeviceCopies() {
    // Find, unlike Service, makes nothing, so counting before the first frame creates no renderer
    // or context.
    const auto* renderer = Runtime::Current().Find<gl::FrameRenderer>();
    return renderer ? renderer->Count() : DeviceCopies{};
}

TexturePtr Camera::Snapshot(int width, int height) const {
    return Service<gl::FrameRenderer>().Snapshot(*this, {width, height});
}

}  // namespace fw
