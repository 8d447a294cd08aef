#pragma once

#include "content/courses/ground.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/static_batch.h"
#include "engine/scene/node.h"

namespace fw::content {

/// Where something stands, before the ground is there.
struct Spot {
    Vec2 position;
    float yaw = 0;                     // turns its +x to where a rider comes through
    const CentreLine* line = nullptr;  // set when it stands on a track
    float along = 0;

    Spot Moved(float ahead, float left) const;
};

/// A course under construction.
class Site {
public:
    Site(const CoursePlan& plan, const Ground& ground, Node& scenery);

    const CoursePlan& plan;
    const Ground& ground;
    const Trim& trim;
    Node* subLevel = nullptr;  // while a track's features are built

    /// On the ground, or on the ramp or bridge that is there.
    Vec3 PositionOf(const Spot& spot) const;
    Node& AddNode(std::string name, const Spot& spot);
    Node& AddNode(std::string name) { return scenery.AddChild(std::move(name)); }
    /// A trigger box that stands on the spot, with x along the way.
    Node& AddZone(std::string_view material, const Spot& spot, Vec3 size);

    /// Scenery that never moves, in world space or at a node's pose.
    void Show(const MeshBuilder& model, const Node* at = nullptr);
    /// The same for paint, which casts no shadow and is not seen from afar.
    void ShowPaint(const MeshBuilder& model);
    /// `still` says how its still part is drawn; its mesh and transform are filled in.
    void AddProp(const PropKind& kind, Vec3 position, float yaw, float scale, StaticProp still = {});

    /// Paints a quadrilateral onto the ground. Its corners run clockwise, seen from above.
    void Drape(MeshBuilder& model, const std::array<Vec2, 4>& corners) const;

private:
    Node& scenery;
    StaticBatch& batch;
};

/// Makes a collider a trigger that bikes know by this name.
void MakeZone(Collider& collider, std::string_view material);
/// Paints an arrowhead that points along +x, with each point of its plane put in place by `place`.
void AddChevron(MeshBuilder& model, float width, const std::function<Vec3(Vec2)>& place);

// The steps of building a course, in their order.
/// Daylight, the terrain's look, the land beyond it, water, and the volumes that bring a lost rider back.
void AddSurroundings(Site& site, Node& scene, Node& terrain);
/// The race points and gates below the sub-level, and the spawn points below `spawns`.
void AddRacepoints(Site& site, const Track& track, Node& spawns);
/// Arrows before the bends, and kerbs and barriers in them.
void AddTrackMarkings(Site& site, const Track& track);
void AddStartGate(Site& site, Node& scene);
void AddFinishArch(Site& site, Node& markers);
/// With the intro positions.
void AddPodium(Site& site, Node& markers);
void AddStartPositions(Node& parent, int index, Vec3 first, Vec3 second);
void ScatterProps(Site& site);

}  // namespace fw::content
