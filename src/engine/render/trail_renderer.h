#pragma once

#include <deque>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace fw {

/// A ribbon that its node leaves behind, and that fades with age.
class TrailRenderer : public Renderer {
public:
    float time = 1;  // scaled seconds that a piece lasts
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor;
    Color endColor = kWhite.WithAlpha(0);
    float minVertexDistance = 0.25f;  // m
    bool emitting = true;
    bool liesFlat = false;  // on the ground like a skid mark, rather than facing the camera
    Blend blend = Blend::Alpha;

    void Clear() { points.clear(); }
    int PointCount() const { return int(points.size()); }

    void Submit(DrawQueue& queue) const override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;
    int Order(Hook hook) const override;

private:
    struct Point {
        Vec3 position;
        double born = 0;
    };

    std::deque<Point> points;  // oldest first
    Vec3 lastPosition;
    double lastMoved = 0;  // the age of the piece that still hangs on the node
};

}  // namespace fw
