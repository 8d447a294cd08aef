// The start gate, the finish arch and the podium.

#include "content/courses/site.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/race/start_gate.h"
#include "game/race/start_position.h"

namespace fw::content {
namespace {

constexpr Color kNavy = Color::Hex(0x14213D), kBlue = Color::Hex(0x2B6CF6), kGold = Color::Hex(0xFFD23F);
constexpr Color kSteel = Color::Hex(0x8C97A8), kFloor = Color::Hex(0xE9EEF5), kFloorTile = Color::Hex(0x8FB2F2);

/// With +z along the track and x across it.
Node& AddAcross(Site& site, Node& parent, std::string name, const Station& station) {
    // The spot names no line, so PositionOf gives it the bare ground's height. The direction is
    // flattened to height 0, which keeps the node upright where the track slopes.
    return parent.AddChild(std::move(name), site.PositionOf({station.position}),
                           LookRotation(AtHeight(station.direction, 0)));
}

// At yaw 0 the text is read by someone looking along the parent's +z, at 180 by someone looking
// back along it. Callers place it a few centimetres in front of the surface behind it, so that the
// two don't share a plane.
void AddLettering(Node& parent, std::string text, Vec3 position, float yaw, float size) {
    auto& lettering = parent.AddChild("Lettering", position, Euler(0, yaw, 0)).Add<TextRenderer>();
    lettering.text = std::move(text);
    lettering.size = size;
}

void AddBunting(MeshBuilder& model, Vec3 from, Vec3 to) {
    constexpr int kPennants = 14;
    constexpr float kSagMetres = 0.6f, kDropMetres = 0.6f;
    constexpr Color kColors[] = {kGold, Color::Hex(0xFF4D6D), kWhite, Color::Hex(0x2ED3C6)};
    // The sine is 0 at both ends, so the cord meets `from` and `to` exactly and hangs lowest, by
    // 0.6 m, at knot 7 of 14.
    const auto cord = [&](int knot) {
        const float t = float(knot) / kPennants;
        return Lerp(from, to, t) - kUp * kSagMetres * std::sin(t * kPi);
    };
    for (int i = 0; i < kPennants; ++i) {
        const Vec3 a = cord(i), b = cord(i + 1), tip = (a + b) / 2.0f - kUp * kDropMetres;
        // Each pennant is drawn once in either winding, so that it shows from both sides.
        model.Paint(kColors[size_t(i) % std::size(kColors)]).Triangle(a, b, tip).Triangle(b, a, tip);
    }
}

/// Paints every other square of a floor.
void AddChequers(MeshBuilder& model, Vec3 center, int columns, int rows, float side) {
    const Vec3 across = kRight * side, along = kForward * side;
    // The near left corner of the whole floor. On the podium 8 by 7 squares of 1.3 m make 10.4 by
    // 9.1 m, which stays inside the 11 by 9.5 m stage.
    const Vec3 first = center - (across * float(columns) + along * float(rows)) / 2.0f;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one square further in, and the step of two then keeps the pattern
        // alternating.
        for (int column = row % 2; column < columns; column += 2) {
            const Vec3 corner = first + across * float(column) + along * float(row);
            model.Quad(corner, corner + along, corner + along + across, corner + across);
        }
    }
}

}  // namespace

void AddStartPositions(Node& parent, int index, Vec3 first, Vec3 second) {
    // Both markers of a pair share the index and are told apart by `secondPlayer` alone. The half
    // turn makes them face -z, which on the podium is away from the wall.
    for (bool secondPlayer : {false, true}) {
        auto& marker =
            parent.AddChild("StartPosition", secondPlayer ? second : first, Euler(0, 180, 0)).Add<StartPosition>();
        marker.startPositionIndex = index;
        marker.secondPlayer = secondPlayer;
    }
}

void AddStartGate(Site& site, Node& scene) {
    constexpr float kAheadMetres = 1.7f, kLeanDegrees = 28, kFlapMetres = 0.8f, kLiftMetres = 0.05f;
    constexpr int kStripes = 9;
    const Station station = site.plan.tracks.front().line.At(Track::kStartMetres + kAheadMetres);
    // Leaves a metre free at each side, up to 8 m in all: a half width of 3.5 gives a 5 m gate,
    // and one of 6 gives 8 m rather than 10.
    const float width = std::min(2 * station.halfWidth - 2, 8.0f), stripe = width / kStripes;
    Node& node = AddAcross(site, scene, "StartGate", station);

    MeshBuilder flap, plate, hinges;
    // The count of stripes is odd, so both outer ones are blue. The flap's foot lies at y = 0, the
    // line on which it turns.
    for (int i = 0; i < kStripes; ++i)
        flap.Paint(i % 2 ? kWhite : kBlue)
            .Box({(float(i) + 0.5f) * stripe - width / 2, kFlapMetres / 2, 0}, {stripe, kFlapMetres, 0.05f});
    // Hangs from y = 0 down to -0.6, so the quarter turn given to its node below lays it flat with
    // one edge on the hinge line.
    plate.Paint(kSteel).Box({0, -0.3f, 0}, {width, 0.6f, 0.04f});
    hinges.Paint(kNavy).Mirrored(0, [&] {
        hinges.BevelledBox({width / 2 + 0.3f, 0.25f, 0}, {0.5f, 0.7f, 0.9f}, 0.08f);
    });
    node.Add<MeshRenderer>(hinges.Build());

    auto& gate = node.Add<StartGate>();
    gate.frontPart = node.AddChild("Front", kUp * kLiftMetres, Euler(kLeanDegrees, 0, 0));
    gate.frontPart->Add<MeshRenderer>(flap.Build());
    gate.backPart = node.AddChild("Back", kUp * kLiftMetres, Euler(90, 0, 0));
    gate.backPart->Add<MeshRenderer>(plate.Build());
}

void AddFinishArch(Site& site, Node& markers) {
    constexpr float kHeightMetres = 5.6f, kSetBackMetres = 2.2f;
    const Track& track = site.plan.tracks.front();
    // A track with stars has its arch at the very start of its line, other tracks at their finish.
    const Station station = track.line.At(track.hasStars ? 0 : track.Finish());
    const float reach = station.halfWidth + kSetBackMetres;
    Node& node = AddAcross(site, markers, "BikeGoalStart", station);

    MeshBuilder arch;
    arch.Paint(kWhite).Mirrored(0, [&] {
        // The legs run from 1 m below the node up to 5.6 m, so they still reach the earth where it
        // falls away beside the track.
        arch.BevelledBox({reach, kHeightMetres / 2 - 0.5f, 0}, {0.8f, kHeightMetres + 1, 0.8f}, 0.15f);
    });
    // The beam is 1.6 m longer than the distance between the legs' middles, and so juts out 0.4 m
    // past each leg's outer face.
    arch.Paint(kBlue).BevelledBox(kUp * kHeightMetres, {2 * reach + 1.6f, 1.7f, 1}, 0.2f);
    node.Add<MeshRenderer>(arch.Build());
    AddLettering(node, "FINISH", {0, kHeightMetres, -0.53f}, 0, 1.4f);
    AddLettering(node, "START", {0, kHeightMetres, 0.53f}, 180, 1.4f);
}

void AddPodium(Site& site, Node& markers) {
    constexpr Vec3 kStage{11, 0.5f, 9.5f}, kStageCenter{0, -0.05f, 0.5f};
    // The stage's top: -0.05 + 0.25 = 0.2 m above the node. The chequers and the start positions
    // are measured from it, so they follow if the stage changes.
    constexpr float kFloorMetres = kStageCenter.y + kStage.y / 2, kWallZ = 5, kWallMetres = 3.6f, kPoleMetres = 5.4f;
    constexpr float kApartMetres = 2.2f, kMarkerLiftMetres = 0.07f;
    Node& node = site.AddNode("Podium", {site.plan.podium});
    node.Add<BoxCollider>(kStage, kStageCenter);

    MeshBuilder stage;
    stage.Paint(kFloor).BevelledBox(kStageCenter, kStage, 0.08f);
    // One centimetre above the stage, or the squares would flicker against its top.
    AddChequers(stage.Paint(kFloorTile), AtHeight(kStageCenter, kFloorMetres + 0.01f), 8, 7, 1.3f);
    // A skirt that sticks out 0.35 m on every side and ends 0.12 m below the floor. It is drawn
    // only; the collider has the size of the stage.
    stage.Paint(kBlue).Box(kStageCenter - kUp * 0.12f, kStage + Vec3{0.7f, 0, 0.7f});
    stage.BevelledBox({0, kWallMetres / 2, kWallZ}, {kStage.x - 1, kWallMetres, 0.3f}, 0.1f);
    stage.Paint(kNavy).Box({0, kWallMetres - 0.2f, kWallZ}, {kStage.x - 0.6f, 1.1f, 0.4f});
    stage.Mirrored(0, [&] {
        stage.Paint(kWhite).Cylinder({kStage.x / 2, 0, kWallZ}, {kStage.x / 2, kPoleMetres, kWallZ}, 0.09f, 5);
        stage.Paint(kGold).Push({3.9f, 1.7f, kWallZ}).Extrude(StarOutline(5, 0.7f, 0.32f), -0.22f, 0).Pop();
    });
    AddBunting(stage, {-kStage.x / 2, kPoleMetres, kWallZ}, {kStage.x / 2, kPoleMetres, kWallZ});
    site.Show(stage, &node);
    // The navy band's front is at kWallZ - 0.2, so the letters stand 3 cm clear of it.
    AddLettering(node, "FREEWHEEL", {0, kWallMetres - 0.2f, kWallZ - 0.23f}, 0, 0.95f);

    const Vec3 middle = node.Position() + kUp * (kFloorMetres + kMarkerLiftMetres);
    AddStartPositions(markers, 0, middle - kRight * kApartMetres, middle + kRight * kApartMetres);
}

}  // namespace fw::content
