#pragma once

#include "engine/scene/template.h"

namespace fw {

class TrailRenderer;

/// Draws one unbroken trail for as long as its wheel marks the ground.
class SkidMark : public Component {
public:
    /// Seconds for which a trail fades.
    static constexpr float timeOut = 3;

    Template<TrailRenderer> trailrenderSkidMarkTemplate;
    Handle<TrailRenderer> trailrenderSkidMarkCurrent;
    int trailCounter = 0;

    bool shouldMark() const { return _shouldMark; }
    void SetShouldMark(bool value);
    /// Starts a trail, or leads the current one here.
    void SpawnSkidMark();
    /// Leaves the current trail to fade.
    void CancelSkidMark();

private:
    void OnUpdate() override;

    bool _shouldMark = false;
};

/// Destroys a released trail once it has faded.
class SkidmarkTimedObjectDestructor : public Component {
public:
    void DestroyNow();

private:
    void OnCreate() override;
};

}  // namespace fw
