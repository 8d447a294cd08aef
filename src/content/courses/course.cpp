/*
 * Builds the nodes of a level's course from its data file. The file first becomes a CoursePlan,
 * then the ground is made from the plan, and a Site ties both to the scene for the functions that
 * build on it. Tracks are built into numbered sub-levels under the markers, one for a race and
 * several for a tutorial, and site.subLevel points to the current one while its track is under
 * way. The course's own build steps and the scattered props follow after the tracks.
 */
#include "content/courses/course.h"

#include <fmt/format.h>

#include "content/courses/site.h"
#include "engine/render/camera.h"
#include "game/race/spawn_point.h"
#include "game/race/sub_level.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/zones.h"

namespace fw::content {
namespace {

constexpr std::string_view kCourseFolder = "courses";
constexpr float kGridHalfWidthMetres = 1.7f, kDropMetres = 0.1f;

Node& AddSubLevel(Node& markers, int number, bool active) {
    Node& node = markers.AddChild(fmt::format("SubLevel_{}", number));
    node.Add<SubLevel>();
    node.SetActive(active);
    return node;
}

/// The camera swings from the first point to the second and back, and about x = 0 by half their distance.
void AddFlyBy(const CoursePlan& plan, Node& markers) {
    const Bounds extent = plan.Extent();
    // Both camera points are offsets from here: x = 0, the height of the highest station, and the
    // edge with the least z.
    const Vec3 nearSide{0, extent.max.y, extent.min.z};
    markers.AddChild("CameraRotate (Lookat)",
                     {extent.Center().x, extent.min.y, Lerp(extent.min.z, extent.max.z, 0.45f)});
    markers.AddChild("CameraRotate (1)", nearSide + Vec3{0, 28, -38}).Add<Camera>();
    markers.AddChild("CameraRotate (2)", nearSide + Vec3{0, 19, 8}).Add<Camera>();
}

void AddRoute(Node& subLevel, const CentreLine& line) {
    constexpr float kStepMetres = 2;
    auto& route = subLevel.Add<Route>();
    route.closed = line.IsClosed();
    // A closed route goes on past the end of the lap, where At wraps round, and stops short of its
    // own first point. A lap of 100 m gets 50 points, the last of them 2 m before the first.
    const float end = line.Length() + (route.closed ? Track::kStartMetres - 1 : 0);
    for (float along = Track::kStartMetres; along < end; along += kStepMetres) {
        const Station station = line.At(along);
        route.points.push_back(
            {AtHeight(station.Beside(station.routeLeft), station.RidingHeight()), station.action, station.speedLimit});
    }
}

/// The teacher fails a rider who enters these.
void AddLessonBounds(Site& site, const CentreLine& line) {
    constexpr Vec3 kSize{6, 8, 3};
    constexpr float kGraceMetres = 3;
    // The boxes are 6 m long and follow each other every 5 m, so that they overlap and leave no
    // gap on a straight. Half their depth is added to the offset, which puts the inner face 3 m
    // outside the track's edge: 8.5 m from the middle of a track 11 m wide.
    for (float along = 0; along < line.Length(); along += kSize.x - 1) {
        const Station station = line.At(along);
        for (float side : {-1.0f, 1.0f})
            site.AddZone(
                fmt::format("{}1", zone::kTutorialTrigger),
                {station.Beside(side * (station.halfWidth + kGraceMetres + kSize.z / 2)), YawOf(station.direction)},
                kSize);
    }
}

void AddTrack(Site& site, const Track& track, Node& subLevel, int startIndex, Node& spawns) {
    // Set before the build steps run and cleared at the end, so that steps which belong to the
    // whole course do not find the last track's sub-level here.
    site.subLevel = &subLevel;
    for (const BuildStep& step : track.buildSteps) step(site);
    AddRacepoints(site, track, spawns);
    AddTrackMarkings(site, track);
    AddRoute(subLevel, track.line);

    const Station grid = track.line.At(Track::kStartMetres);
    // The two stalls are 3.4 m apart, the first to the right of the line. They lie 0.1 m above the
    // position found for them, so a bike is let down onto the ground and does not start inside it.
    const auto stall = [&](float left) { return site.PositionOf({grid.Beside(left)}) + kUp * kDropMetres; };
    AddStartPositions(subLevel, startIndex, stall(-kGridHalfWidthMetres), stall(kGridHalfWidthMetres));
    site.subLevel = nullptr;
}

/// The lessons are sub-levels 1 to 3; the welcome and the farewell, on the podium, come before and after.
void AddLessons(Site& site, Node& markers, Node& spawns) {
    // A talk has a single checkpoint, at the podium, and begins inactive. With three lessons the
    // talks are numbers 0 and 4.
    const auto addTalk = [&](int number) {
        Node& points = AddSubLevel(markers, number, false).AddChild("Checkpoints");
        points.Add<CheckpointController>();
        points.AddChild("Racepoint", site.PositionOf({site.plan.podium})).Add<Checkpoint>();
    };
    int number = 0;
    addTalk(number);
    for (const Track& lesson : site.plan.tracks) {
        ++number;
        // Of the tutorial's sub-levels, the first lesson is the one that begins active.
        AddTrack(site, lesson, AddSubLevel(markers, number, number == 1), number, spawns);
        AddLessonBounds(site, lesson.line);
    }
    addTalk(number + 1);
}

}  // namespace

Course AddCourse(Node& scene, const DataValue& file) {
    // The plan is read and checked before the first node is added, so a bad course throws while
    // the scene is still untouched.
    const CoursePlan plan(file);
    Node& terrain = scene.AddChild("Terrain");
    const Ground ground(plan, terrain);
    auto& surfaces = terrain.Add<TerrainTextureData>();
    surfaces.terrainTexture = plan.place.surfaces;

    Site site(plan, ground, scene.AddChild("Scenery"));
    AddSurroundings(site, scene, terrain);
    Node& spawns = scene.AddChild("SpawnPoints");
    Node& markers = scene.AddChild("LevelMarkers");
    if (plan.isTutorial)
        AddLessons(site, markers, spawns);
    else
        AddTrack(site, plan.tracks.front(), AddSubLevel(markers, 1, true), 1, spawns);
    AddStartGate(site, scene);
    AddFinishArch(site, markers);
    AddPodium(site, markers);
    AddFlyBy(plan, markers);
    for (const BuildStep& step : plan.buildSteps) step(site);
    ScatterProps(site);
    return {markers, surfaces, spawns.Add<SpawnPointController>()};
}

Course AddCourse(Node& scene, std::string_view name) {
    return AddCourse(scene, DataValue::Load(fmt::format("{}/{}.json", kCourseFolder, name)));
}

std::vector<std::string> CourseNames() {
    std::vector<std::string> names;
    // The iterator gives files in no particular order, hence the sorting below. It throws if the
    // folder does not exist. The extension has to match exactly, so "A.JSON" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / kCourseFolder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

}  // namespace fw::content
