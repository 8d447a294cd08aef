/*
 * Sets up stages side by side in the scene, each with a posed rider and a camera that draws into a
 * texture of its own, and shows such a texture in a menu. AddRiderPreview builds the stage and
 * returns handles to its parts; PreviewPicture needs only the view from them, so several pictures
 * can show one preview.
 */
#include "content/screens/rider_preview.h"

#include "content/kit/kit.h"
#include "content/models/pair_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"

namespace fw::content {
namespace {

constexpr float kMetresBetweenStages = 60;

/// A round platform with a rim in the game's orange.
MeshPtr PlatformMesh() {
    // Each profile starts or ends on a point of its neighbour, such as {1.62, -0.1} between navy
    // and orange. Move shared points together, or a gap opens in the rim.
    constexpr int kSides = 48;
    MeshBuilder platform;
    platform.Paint(kit::kBlue).Disc({}, kUp, 1.5f, kSides);
    platform.Paint(kWhite).Lathe({}, {{1.56f, 0}, {1.5f, 0}}, kSides);
    platform.Smooth().Paint(kit::kNavyLight).Lathe({}, {{1.5f, -0.26f}, {1.62f, -0.1f}}, kSides);
    platform.Paint(kit::kOrange).Lathe({}, {{1.62f, -0.1f}, {1.66f, -0.07f}, {1.65f, -0.02f}, {1.56f, 0}}, kSides);
    return platform.Build();
}

}  // namespace

RiderPreview AddRiderPreview(Node& root, std::string name, int place, glm::ivec2 pixels) {
    Node& stage = root.AddChild(std::move(name), {kMetresBetweenStages * float(place), 0, 0});
    Node& floor = stage.AddChild("Floor");
    // The box is 4 high with its centre at -2, so its top lies at 0, level with the platform.
    floor.Add<BoxCollider>(Vec3{20, 4, 20}, Vec3{0, -2, 0});
    floor.Add<MeshRenderer>(PlatformMesh()).castsShadow = false;

    PlayerBiker& biker = BuildPair(stage.AddChild("PlayerBiker"));
    // With its rotation locked the bike cannot tip over on the stage.
    biker.bike->GetNode().Require<RigidBody>().lockRotation = glm::bvec3{true};
    PoseOutsideRace(biker);

    Node& eye = stage.AddChild("Camera", {0, 2.5f, -7.4f});
    eye.LookAt(stage.ToWorld({0, 1.05f, 0}));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 27;
    // The camera sees 60 / 2 = 30 far, so the next stage, 60 away, lies beyond its reach.
    camera.farClip = kMetresBetweenStages / 2;
    camera.background = kClear;
    camera.target = std::make_shared<Texture>(pixels.x, pixels.y);
    return {stage, biker, camera, camera.target};
}

ui::Image& PreviewPicture(Node& parent, const RiderPreview& preview) {
    ui::Image& picture = kit::Picture(parent, "Preview");
    picture.texture = preview.view;
    return picture;
}

}  // namespace fw::content
