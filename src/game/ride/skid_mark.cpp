/*
 * Lays a trail while marking is on. Each update starts a trail or moves the current one to this
 * node, and switching marking off hands the trail to a timer component that destroys its node.
 */
#include "game/ride/skid_mark.h"

#include "engine/render/trail_renderer.h"

namespace fw {

void SkidMark::SetShouldMark(bool value) {
    _shouldMark = value;
    if (!value) CancelSkidMark();
}

void SkidMark::OnUpdate() {
    constexpr int kMostTrails = 5;
    if (_shouldMark && trailCounter < kMostTrails) SpawnSkidMark();
}

void SkidMark::SpawnSkidMark() {
    if (trailrenderSkidMarkCurrent) {
        trailrenderSkidMarkCurrent->GetNode().SetPosition(GetNode().Position());
        return;
    }
    trailrenderSkidMarkCurrent = trailrenderSkidMarkTemplate.Instantiate(GetNode().Position(), GetNode().Rotation());
    trailrenderSkidMarkCurrent->time = timeOut;
    ++trailCounter;
}

void SkidMark::CancelSkidMark() {
    if (!trailrenderSkidMarkCurrent) return;
    // The handle is emptied here, so the next mark starts a new trail instead of dragging the
    // fading one along.
    std::exchange(trailrenderSkidMarkCurrent, nullptr)->GetNode().Add<SkidmarkTimedObjectDestructor>();
    --trailCounter;
}

void SkidmarkTimedObjectDestructor::OnCreate() {
    After("DestroyNow", SkidMark::timeOut, [this] { DestroyNow(); });
}

void SkidmarkTimedObjectDestructor::DestroyNow() {
    GetNode().Destroy();
}

}  // namespace fw
