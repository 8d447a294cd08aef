/*
 * Puts the world round a course's track: sky, light, weather, land out into the fog, fall-off
 * boxes and water. AddSurroundings is the way in; it takes what to build from site.plan, and
 * heights and the terrain's reach from site.ground, so both have to be ready before the call. The
 * fall-off boxes stand along the terrain's border, in trenches and under the water. A plan without
 * trenches or a water level simply gets none of those.
 */
#include "content/courses/site.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/water_surface.h"
#include "game/ride/water.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

// Shared by the land and the water, so that neither stops well short of the other.
constexpr float kBeyondMetres = 200;

/// Keeps its node in front of the camera, so that one small emitter serves a whole course.
class AheadOfCamera : public Component {
    void OnUpdate() override {
        constexpr Vec3 kOffset{0, -1, 20};
        if (const Camera* camera = Camera::Main()) GetNode().SetPosition(camera->GetNode().Position() + kOffset);
    }
};

void AddSky(const Place& place, uint64_t seed, Node& node) {
    Environment& environment = AddDaylight(node, place.sunAngles);
    environment.sky = place.sky;
    // Has to follow the copy of place.sky, which would overwrite the seed.
    environment.sky.seed = seed;
    environment.ambient = place.ambient;
    environment.fog = place.fog;
    node.GetInChildren<Light>()->color = place.sunlight;
    if (place.weather) place.weather(node.AddChild("Weather").Add<AheadOfCamera>().GetNode());
}

/// Carries the terrain's border on until the fog hides it.
void AddOutskirts(Site& site) {
    constexpr int kPiecesOnASide = 4, kColumns = 4, kRings = 4;
    // The sheets start 3 m inside the terrain's edge and 0.4 m below it, so that the two overlap
    // and the seam shows no gap.
    constexpr float kTuckedMetres = 3, kSunkMetres = 0.4f;
    const float reach = site.ground.Reach() - kTuckedMetres;
    for (Vec2 outwards : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        for (int piece = 0; piece < kPiecesOnASide; ++piece) {
            MeshBuilder land;
            land.Paint(site.plan.place.layers[size_t(Layer::Ground)].patches);
            land.Sheet(kColumns, kRings, [&](float u, float v) {
                const float across = 1 - 2 * (float(piece) + u) / kPiecesOnASide;
                const Vec2 border = (outwards + LeftOf(outwards) * across) * reach;
                // Points move straight out from the middle of the course, so neighbouring sides
                // still meet at their corners. Squaring v widens the strips: at the middle of a
                // side, v = 0.5 lies 50 m out and v = 1 lies 200 m out. The height stays that of
                // the border.
                return AtHeight(border * (1 + v * v * kBeyondMetres / reach), site.ground.Height(border) - kSunkMetres);
            });
            site.Show(land);
        }
    }
}

void AddFallOff(Site& site, Vec3 center, Vec3 size, float yaw = 0) {
    Node& node = site.AddNode(std::string(zone::kFallOffCube));
    node.SetLocalPosition(center);
    node.SetLocalEulerAngles({0, yaw, 0});
    MakeZone(node.Add<BoxCollider>(size), zone::kFallOffCube);
}

void AddBorders(Site& site) {
    // A wall's centre is at reach - 14 + 20, so its 40 m run from 14 m inside the terrain's edge
    // to 26 m outside it.
    constexpr float kInsetMetres = 14, kThicknessMetres = 40, kHeightMetres = 300;
    const float reach = site.ground.Reach();
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        AddFallOff(site, Euler(0, yaw, 0) * kRight * (reach - kInsetMetres + kThicknessMetres / 2),
                   {kThicknessMetres, kHeightMetres, 2 * reach}, yaw);
}

// Asks all of the plan's lines, as another stretch may cross the trench. With `top` at 4, a
// station at 4.5 or higher is a bridge overhead and doesn't count.
bool TrackPassesThrough(const CoursePlan& plan, Vec2 place, float radius, float top) {
    constexpr float kWheelRoomMetres = 0.5f;
    return std::ranges::any_of(plan.Lines(), [&](const CentreLine* line) {
        return std::ranges::any_of(line->Stations(), [&](const Station& station) {
            return station.height < top + kWheelRoomMetres &&
                   Distance(station.position, place) < radius + station.halfWidth;
        });
    });
}

void AddTrenchVolumes(Site& site, const Trench& trench) {
    constexpr float kPieceMetres = 3, kFilledShare = 0.35f, kThicknessMetres = 6, kWidthShare = 0.75f;
    // Pieces are 3 m long but 2 m apart; the overlap closes the gaps that bends would open.
    for (float along = trench.from + kPieceMetres / 2; along < trench.to; along += kPieceMetres - 1) {
        const Station station = trench.line->At(along);
        const float lowerEnd = std::min(trench.FloorAt(along), trench.FloorAt(trench.to));
        // With the floor at 2 here and 0 at the trench's end, ground at 2 and a depth of 8, this
        // gives max(0, 1) + 2.8 = 3.8.
        const float top = std::max(lowerEnd, site.ground.Height(station.position) - 1) + trench.depth * kFilledShare;
        const float halfWidth = trench.reach * kWidthShare;
        // Such a piece would catch riders who are still on the track.
        if (top > station.height - 1 || TrackPassesThrough(site.plan, station.position, halfWidth, top)) continue;
        AddFallOff(site, AtHeight(station.position, top - kThicknessMetres / 2),
                   {kPieceMetres, kThicknessMetres, 2 * halfWidth}, YawOf(station.direction));
    }
}

void BuildSplash(Node& node, Color foam) {
    const auto addSpray = [&](std::string name, int count, Spread speed) -> ParticleSystem& {
        ParticleSystem& spray = AddParticles(node.AddChild(std::move(name)));
        spray.looping = false;
        spray.burst = count;
        spray.startSpeed = speed;
        spray.startColor = foam;
        return spray;
    };
    auto& splash = node.Add<WaterParticle>();
    splash.audioSplash = node.Add<AudioSource>();

    ParticleSystem& plume = addSpray("Plume", 3, {1, 3});
    plume.startLifetime = 0.6f;
    plume.sizeOverLife = {0.1f, 0.45f, 0.55f};
    plume.alphaOverLife = {0.9f, 0.5f, 0};
    splash.particleSplashBig = plume;

    ParticleSystem& drops = addSpray("Drops", 40, {4, 10});
    drops.coneAngle = 35;
    drops.birthRadius = 0.6f;
    drops.startSize = {0.15f, 0.4f};
    drops.gravity = {0, -18, 0};
}

void AddWater(Site& site, float level) {
    constexpr float kDepthMetres = 12, kWadingMetres = 0.7f, kFacetMetres = 6, kFoamMetres = 0.12f;
    const WaterLook& look = site.plan.place.water;
    const float side = 2 * (site.ground.Reach() + kBeyondMetres);
    Node& node = site.AddNode("Water");
    node.SetLocalPosition(kUp * level);
    auto& surface = node.Add<WaterSurface>();
    surface.size = Vec2{side};
    surface.facetSize = kFacetMetres;
    surface.foamDepth = kFoamMetres;
    surface.deep = look.deep;
    surface.shallow = look.shallow;
    surface.foam = look.foam;

    const Vec3 size{side, kDepthMetres, side}, center = -kUp * kDepthMetres / 2.0f;
    node.Add<BoxCollider>(size, center).SetTrigger(true);
    auto& water = node.Add<Water>();
    // The foam colour is copied into the builder, which may run long after this call.
    water.templateWaterEffect = {"Splash", [foam = look.foam](Node& splash) { BuildSplash(splash, foam); }};
    water.waterAudioClip = Sounds().Get(sounds::kSplash);
    // The box's top lies 0.7 m under the surface, so a rider touches the water before falling off.
    // At level 3 it spans -9.7 to 2.3.
    AddFallOff(site, center + kUp * (level - kWadingMetres), size);
}

}  // namespace

void AddSurroundings(Site& site, Node& scene, Node& terrain) {
    const CoursePlan& plan = site.plan;
    AddSky(plan.place, plan.seed, scene.AddChild("Daylight"));
    terrain.Add<TerrainRenderer>().layers = plan.place.layers;
    AddOutskirts(site);
    AddBorders(site);
    for (const Trench& trench : plan.trenches) AddTrenchVolumes(site, trench);
    if (plan.waterLevel) AddWater(site, *plan.waterLevel);
}

}  // namespace fw::content
