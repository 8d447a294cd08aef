#pragma once

#include <functional>

#include "content/models/rider_skeleton.h"
#include "engine/render/mesh_builder.h"

namespace fw::content::rider {

inline constexpr Color kInk = Color::Hex(0x1B1D2A);
inline constexpr Color kChalk = Color::Hex(0xFAFAF5);

/// What a figure wears on its limbs; the rest of it has the rider's own colour.
struct Outfit {
    Color shorts = Color::Hex(0x26304F);
    Color shoes = kChalk;
    Color gloves = kChalk;
};

/// A stickman being dressed. It begins as a bare body with a blank head.
class Figure {
public:
    /// Where a hat's own origin lies, from the middle of the head.
    static constexpr Vec3 kHatOrigin{0, 0.22f, 0};

    /// `detail` is as for a MeshBuilder.
    Figure(Color color, float detail);

    const Color color;

    /// Adds the body, once.
    void Wear(const Outfit& outfit);

    /// Each answers the builder, smooth and set up for that place until the next call. The face is towards +z.
    /// Around the middle of the head:
    MeshBuilder& Head();
    /// Likewise, but it comes off in a crash:
    MeshBuilder& Hat();
    /// Around the middle of the chest, between the shoulders:
    MeshBuilder& Chest();
    /// Around the hip joints:
    MeshBuilder& Hips();

    /// Places `shapes` on the surface of the head, with their +z pointing out of it. In degrees from the face's middle.
    void OnFace(float right, float up, const std::function<void(MeshBuilder&)>& shapes);
    /// A line on the surface of the head, through points given as (right, up) in degrees.
    void FaceLine(Color ink, float radius, const std::vector<Vec2>& points);

    MeshPtr BodyMesh() const { return body.Build(); }
    /// Null without a hat.
    MeshPtr HatMesh() const { return hat.Current().vertices.empty() ? nullptr : hat.Build(); }

private:
    MeshBuilder& On(Bone bone, Vec3 origin);
    void AddTorso(const Outfit& outfit);
    void AddLimb(Bone upper, float boneLength);
    void AddArm(Bone upper, const Outfit& outfit);
    void AddLeg(Bone upper, const Outfit& outfit);

    MeshBuilder body;
    MeshBuilder hat;
};

}  // namespace fw::content::rider
