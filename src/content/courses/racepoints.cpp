// Where gates, race points and spawn points go along a track, and what a gate looks like.

#include <fmt/format.h>

#include "content/courses/site.h"
#include "content/sounds/sound_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/race/spawn_point.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

constexpr float kPostSetBackMetres = 0.9f, kPostHeightMetres = 1.5f;
constexpr Color kFlameYellow = Color::Hex(0xFFD23F), kFlameRed = Color::Hex(0xFF5A1F), kNavy = Color::Hex(0x14213D);

/// Whether a part of the track other than the one at `along` lies above, below or right beside it.
bool IsCrossed(const CentreLine& line, float along) {
    // Places within 30 m along the line are the same stretch and are near each other anyway, so
    // they don't count as a crossing.
    constexpr float kSameStretchMetres = 30, kMarginMetres = 4;
    const Station here = line.At(along);
    for (size_t i = 0; i < line.Stations().size(); ++i) {
        const Station& other = line.Stations()[i];
        // Distance is taken on the map, so a bridge overhead counts as much as a track alongside.
        // Two stretches with half widths of 3 m are too close below 3 + 3 + 4 = 10 m.
        if (Distance(other.position, here.position) < here.halfWidth + other.halfWidth + kMarginMetres &&
            line.Separation(line.AlongOf(i), along) > kSameStretchMetres)
            return true;
    }
    return false;
}

/// Evenly spread, each moved to the nearest free place and by preference onto a straight. The last is the finish.
std::vector<float> ChooseGates(const Track& track) {
    constexpr float kUsualSpacingMetres = 65, kLeastSpacingMetres = 8, kBendPenaltyMetres = 14;
    constexpr float kArrowsMetres = 9, kArrowsPenaltyMetres = 30;
    const CentreLine& line = track.line;
    const float span = track.Finish() - Track::kStartMetres;
    // The count includes the finish. Without a set number, a span of 400 m gives 400 / 65 = 6.2,
    // rounded up to 7 gates about 57 m apart.
    const int count = track.gateCount > 0 ? track.gateCount : CeilToInt(span / kUsualSpacingMetres);
    const float spacing = span / float(count);

    std::vector<float> gates;
    for (int gate = 1; gate < count; ++gate) {
        // How far a gate may move from its ideal place. With a spacing of 57 m the slack is 24.5
        // m, so two neighbours that move towards each other still end up 8 m apart. With a spacing
        // below 8 m the slack is negative, the search below doesn't run, and only the finish is
        // left.
        const float ideal = Track::kStartMetres + float(gate) * spacing, slack = (spacing - kLeastSpacingMetres) / 2;
        std::optional<float> best;
        float leastCost = INFINITY;
        for (float along = ideal - slack; along <= ideal + slack; ++along) {
            const Station station = line.At(along);
            // On the run-up to a bend: straight just behind, curved within 9 m ahead. This costs
            // more than standing in the bend itself.
            const bool amongArrows = line.At(along - 3).curvature == 0 && line.At(along + kArrowsMetres).curvature != 0;
            // Costs are in metres moved. A straight place 10 m from the ideal costs 10 and beats
            // the ideal place if that lies in a bend, at 14.
            const float cost = std::abs(along - ideal) + (amongArrows              ? kArrowsPenaltyMetres
                                                          : station.curvature != 0 ? kBendPenaltyMetres
                                                                                   : 0);
            // The cost is compared first because IsCrossed walks over the whole line. On a tie the
            // earlier place stays.
            if (cost >= leastCost || (station.bans & kNoGate) || IsCrossed(line, along)) continue;
            best = along;
            leastCost = cost;
        }
        // If nothing in the window is free, the gate is dropped and its neighbours stay where they
        // are.
        if (best) gates.push_back(*best);
    }
    // The finish is added as it is, without a look at bans or crossings. AddRacepoints recognises
    // it by this exact value.
    gates.push_back(track.Finish());
    // Only a number that the plan asks for can be missed. With a gateCount of 0 the finish alone
    // is enough.
    if (std::ssize(gates) < track.gateCount)
        track.source["gates"].Fail(fmt::format("the features leave room for only {} evenly spread", gates.size()));
    return gates;
}

/// The points that lead up to a gate. One stands at each end of a stretch that can have none.
std::vector<float> ChoosePointsBetween(const CentreLine& line, float from, float gate) {
    constexpr float kSpacingMetres = 11, kNarrowSpacingMetres = 5, kNarrowMetres = 3, kLeastMetres = 4;
    const auto isFree = [&](float along) { return !(line.At(along).bans & kNoRacepoint); };
    std::vector<float> points;
    float last = from;
    // Tries every metre, but stops 4 m short of the gate, which is a point itself. From 5 to a
    // gate at 40 on a wide, free track, this gives points at 16 and 27; 38 would be too close.
    for (float along = from + 1; along < gate - kLeastMetres; ++along) {
        const float spacing = line.At(along).halfWidth < kNarrowMetres ? kNarrowSpacingMetres : kSpacingMetres;
        // A place next to a banned one is due whatever the spacing. If 111 to 125 is banned,
        // points go to 110 and 126, so the gap is no longer than the ban makes it.
        const bool due = along - last >= spacing || !isFree(along + 1) || !isFree(along - 1);
        // `last` moves only when a point is placed, so a point that falls due on banned ground is
        // made up for on the first free metre.
        if (due && isFree(along)) points.push_back(last = along);
    }
    return points;
}

/// A rider who is sent off the track turns back on slow ground, which must be level, dry and near.
bool CanStray(const Site& site, const CentreLine& line, float along) {
    constexpr float kBeforeMetres = 16, kAfterMetres = 24, kStepMetres = 4, kRunOffMetres = 6, kLevelMetres = 1.2f;
    // Ten probes, from 16 m behind to 20 m ahead, each on both sides 6 m beyond the edge. One bad
    // place is enough to refuse the whole stretch.
    for (float probe = along - kBeforeMetres; probe < along + kAfterMetres; probe += kStepMetres) {
        const Station station = line.At(probe);
        if (station.bans & kNoStraying) return false;
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 place = station.Beside(side * (station.halfWidth + kRunOffMetres));
            const float height = site.ground.Height(place);
            // The comparison relies on the order of Layer's values: those after Soft are not slow
            // enough. A course without water compares with -INFINITY, which no height is below.
            if (site.ground.LayerAt(place) > Layer::Soft || std::abs(height - station.height) > kLevelMetres ||
                height < site.plan.waterLevel.value_or(-INFINITY))
                return false;
        }
    }
    return true;
}

ParticleSystem& AddFlames(Node& post) {
    ParticleSystem& flames = AddParticles(post.AddChild("Flames", kUp * (kPostHeightMetres + 0.3f)));
    // Silent until something switches it on through the gate's flamesLeft or flamesRight. The
    // pilot light on the same post is a separate system and is not switched off here.
    flames.emissionEnabled = false;
    flames.rate = 45;
    flames.coneAngle = 7;
    flames.startSpeed = {5, 8};
    flames.startLifetime = {0.35f, 0.55f};
    flames.startSize = {0.7f, 1.1f};
    flames.sizeOverLife = {0.6f, 1, 0.2f};
    flames.startColor = kFlameYellow;
    flames.endTint = kFlameRed;
    return flames;
}

Node& AddPost(Node& gate, std::string name, Vec3 position) {
    constexpr int kBands = 3, kSides = 6;
    MeshBuilder torch;
    for (int band = 0; band < kBands; ++band) {
        // Three bands of 0.5 m, from 0.3 m below the ground up to 1.2 m. The flared bowl takes
        // over there and ends at 1.5 m.
        const float step = kPostHeightMetres / kBands, foot = float(band) * step - 0.3f;
        torch.Paint(band % 2 ? kWhite : kNavy).Cylinder(kUp * foot, kUp * (foot + step), 0.22f, kSides, Cap::None);
    }
    torch.Paint(kWhite).Taper(kUp * (kPostHeightMetres - 0.3f), kUp * kPostHeightMetres, 0.22f, 0.5f, kSides);
    Node& post = gate.AddChild(std::move(name), position);
    post.Add<MeshRenderer>(torch.Build());

    ParticleSystem& pilotLight = AddParticles(post.AddChild("PilotLight", kUp * (kPostHeightMetres + 0.15f)));
    pilotLight.rate = 10;
    pilotLight.coneAngle = 10;
    pilotLight.startSpeed = {1.3f, 1.9f};
    pilotLight.startLifetime = 0.55f;
    pilotLight.startSize = 0.7f;
    pilotLight.sizeOverLife = {1, 0.7f, 0.1f};
    pilotLight.startColor = kFlameYellow;
    pilotLight.endTint = kFlameRed;
    return post;
}

/// A dashed line across the track, or for the finish a chequered band.
void PaintGateLine(Site& site, const Station& station, bool isFinish) {
    // An odd number of columns, so that a dash lies at both edges. A half width of 3 m gives 5
    // columns of 1.2 m, of which 0, 2 and 4 are painted. The half width must round to at least 1.
    const int columns = 2 * RoundToInt(station.halfWidth) - 1, rows = isFinish ? 3 : 1;
    const float width = 2 * station.halfWidth / float(columns), depth = isFinish ? width : width / 2;
    MeshBuilder paint;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool dark = (row + column) % 2 == 1;
            if (dark && !isFinish) continue;
            const Vec2 ahead = station.direction * depth, left = LeftOf(station.direction) * width;
            // Columns run from the right edge to the left, and the rows are centred on the
            // station: the finish's three start 1.5, 0.5 and -0.5 depths before it.
            const Vec2 corner =
                station.Beside(-station.halfWidth) + ahead * (float(row) - float(rows) / 2) + left * float(column);
            // Each piece is draped by itself, so that the band follows the ground from square to
            // square.
            site.Drape(paint.Paint(dark ? kNavy : site.trim.marking),
                       {corner, corner + left, corner + left + ahead, corner + ahead});
        }
    }
    site.ShowPaint(paint);
}

void MakeGate(Checkpoint& gate, float halfWidth) {
    constexpr float kTriggerHeightMetres = 14, kTriggerDepthMetres = 1.5f;
    Node& node = gate.GetNode();
    // The posts stand this far from the middle, 0.9 m outside the track's edge.
    gate.checkpointDistance = halfWidth + kPostSetBackMetres;
    gate.checkpointLeft = AddPost(node, "Left", -kRight * gate.checkpointDistance);
    gate.checkpointRight = AddPost(node, "Right", kRight * gate.checkpointDistance);
    gate.flamesLeft = AddFlames(*gate.checkpointLeft);
    gate.flamesRight = AddFlames(*gate.checkpointRight);
    gate.audioClipFlamethrower = Sounds().Get(sounds::kFlamethrower);

    // A rider who brushes past a post on its outside is let through.
    constexpr float kForgivenShare = 1.3f;
    Node& trigger = node.AddChild("Trigger");
    trigger.SetLocalScale({1, kTriggerHeightMetres, kTriggerDepthMetres});
    MakeZone(trigger.Add<BoxCollider>(Vec3{kForgivenShare, 1, 1}), zone::kCheckpoint);
}

Checkpoint& AddPoint(Site& site, Node& points, const CentreLine& line, float along) {
    // Placed at riding height, so on a ramp or bridge the point is up on the deck. Its direction
    // is flattened to keep a gate's posts upright.
    const Station station = line.At(along);
    auto& point = points
                      .AddChild("Racepoint", AtHeight(station.position, station.RidingHeight()),
                                LookRotation(AtHeight(station.direction, 0)))
                      .Add<Checkpoint>();
    point.dontGoOffTrack = !CanStray(site, line, along);
    // Only for a bend at a station that is not grounded.
    point.dontCutCorner = !station.grounded && station.curvature != 0;
    return point;
}

void AddSpawnPoints(Site& site, const Track& track, Node& spawns) {
    constexpr float kSpacingMetres = 6, kDropMetres = 0.3f;
    const CentreLine& line = track.line;
    const auto add = [&](float along) {
        // The spot carries its line, so that PositionOf can lift it onto a ramp or bridge instead
        // of leaving it on the earth below.
        const Spot spot{line.At(along).position, 0, &line, along};
        spawns.AddChild("SpawnPoint", site.PositionOf(spot) + kUp * kDropMetres).Add<SpawnPoint>();
    };
    // The start is added without a check, so every track has at least one spawn point.
    add(Track::kStartMetres);
    for (float along = Track::kStartMetres + kSpacingMetres; along < track.Finish(); along += kSpacingMetres)
        if (!(line.At(along).bans & kNoSpawn) && !IsCrossed(line, along)) add(along);
}

}  // namespace

void AddRacepoints(Site& site, const Track& track, Node& spawns) {
    AddSpawnPoints(site, track, spawns);
    const CentreLine& line = track.line;
    // `site.subLevel` must be set by now; it is used without a test.
    Node& points = site.subLevel->AddChild("Checkpoints");
    points.Add<CheckpointController>();
    // With stars there are no gates to ride through: a single plain point at the finish is all the
    // track gets.
    if (track.hasStars) {
        AddPoint(site, points, line, track.Finish());
        return;
    }

    float from = Track::kStartMetres;
    // Each gate is added after the points that lead up to it, so the children of `points` stand in
    // riding order.
    for (float gate : ChooseGates(track)) {
        for (float along : ChoosePointsBetween(line, from, gate)) AddPoint(site, points, line, along);
        MakeGate(AddPoint(site, points, line, gate), line.At(gate).halfWidth);
        PaintGateLine(site, line.At(gate), gate == track.Finish());
        from = gate;
    }
}

}  // namespace fw::content
