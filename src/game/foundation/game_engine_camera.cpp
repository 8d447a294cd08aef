/*
 * Works out the vertical field of view that keeps the design screen's width in sight on the
 * present screen, and gives it to one camera or to all in the scene. A separate component switches
 * on a camera's depth texture.
 */
#include "game/foundation/game_engine_camera.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace fw {

void GameEngineCamera::UpdateCameraFOV_VerticalMinus(Camera* camera) {
    const Screen& screen = GetScreen();
    const float designAspect = float(designTimeWidth) / float(designTimeHeight);
    // Tangents of half angles scale with the screen's sides, angles do not. For 1136 by 640 and 60
    // degrees, 1.775 * tan(30) is about 1.025, or 91.4 degrees across; a 4:3 screen then needs
    // about 75.1 degrees upright.
    hFOVInRads = 2 * std::atan(designAspect * std::tan(designTimeVerticalFieldOfView * kDegToRad / 2));
    const float fieldOfView = 2 * std::atan(std::tan(hFOVInRads / 2) / screen.Aspect()) * kRadToDeg;

    LogInfo("GameEngineCamera: Screen resolution change. Recomputing aspect ratio ({}) and field of view ({})",
            FormatReal(screen.Aspect()), FormatReal(fieldOfView));
    LogInfo("GameEngineCamera: Orientation {} w/h: {}/{}",
            screen.GetOrientation() == Orientation::Portrait ? "Portrait" : "Landscape", screen.Width(),
            screen.Height());

    for (Camera* each : camera ? std::vector{camera} : GetScene().FindAll<Camera>()) each->fieldOfView = fieldOfView;
}

void GameEngineCameraEnableDepthBuffer::OnStart() {
    DepthTextureMode& mode = GetNode().Require<Camera>().depthTextureMode;
    // Any other mode is left alone, so that a camera set up for more than plain depth does not
    // lose it.
    if (mode == DepthTextureMode::None) mode = DepthTextureMode::Depth;
}

}  // namespace fw
