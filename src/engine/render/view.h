#pragma once

#include <array>
#include <optional>

#include "engine/render/environment.h"

namespace fw {

class Camera;

/// The volume that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May answer true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;  // facing inwards
};

/// The part of the world in front of the camera that the sun's shadow map covers.
struct ShadowVolume {
    Mat4 worldToClip;
    Frustum frustum;
    int pixels = 0;       // along a side of the map
    float texelSize = 0;  // m
    bool soft = true;
};

/// One camera's look at the world for one frame: where it stands, how it is lit and what it can see.
struct View {
    View(const Camera& camera, float aspect);

    /// How far ahead of the camera the box's furthest corner lies.
    float FurthestDepth(const Bounds& bounds) const;
    /// Whether something in that box may throw a shadow on what the camera sees.
    bool SeesShadowOf(const Bounds& bounds) const;
    /// From the camera to the nearest point of the box.
    float DistanceTo(const Bounds& bounds) const;
    /// The share of the view's height that a metre covers at that point.
    float MetreShareAt(Vec3 point) const;

    Vec3 position, right, up, forward;
    Mat4 worldToClip;
    Frustum frustum;
    float farClip = 0;  // m; no further than the fog lets one see
    uint32_t layerMask = 0;

    Color background;
    std::optional<Sky> sky;
    std::optional<Fog> fog;
    Ambient ambient;
    Vec3 toSun;
    Color sunColor = kBlack;
    std::optional<ShadowVolume> shadows;
    bool gloss = true;
};

}  // namespace fw
