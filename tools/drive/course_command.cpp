/*
 * Builds a single course in a scene of its own, prints its measurements as JSON and, when a folder
 * is given, saves two pictures of it. RunCourseCommand loads the course data, starts a session
 * without a first scene, and registers and loads the preview scene; the helpers then read routes,
 * checkpoints, spawn points and stars back out of that scene. Both pictures share one camera and
 * the global graphics settings. The rider's views have to be taken before the map, because SaveMap
 * changes the fog, the detail distance and the camera and leaves them changed.
 */
#include "drive/course_command.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "content/courses/course.h"
#include "content/courses/route.h"
#include "drive/stopwatch.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/environment.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/race/spawn_point.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/star.h"

namespace fw::drive {
namespace {

using content::Route;
using content::RoutePoint;

constexpr const char* kScene = "CoursePreview";

// A name that ends in .json is a path from the working directory, so it is made absolute. Any
// other name is looked up among the courses: "coast" becomes courses/coast.json.
DataValue LoadCourse(const std::string& course) {
    return DataValue::Load(course.ends_with(".json") ? std::filesystem::absolute(course)
                                                     : std::filesystem::path("courses") / (course + ".json"));
}

/// The points of all routes, so that the tutorial shows each of its lessons.
std::vector<RoutePoint> RoutePoints() {
    // Inactive routes count too. Their points are joined in the order in which the scene lists the
    // routes, with nothing to mark where one route ends.
    std::vector<RoutePoint> points;
    for (const Route* route : GetScene().FindAll<Route>(Inactive::Include))
        points.insert(points.end(), route->points.begin(), route->points.end());
    return points;
}

// A closed route also counts the leg from its last point back to its first, so it needs at least
// one point. Four corners of a square with 10 m sides give 10 + 30 = 40 when closed and 30 when
// open.
float RouteLength(const Route& route) {
    float length = route.closed ? Distance(route.points.back().position, route.points.front().position) : 0;
    for (size_t i = 1; i < route.points.size(); ++i)
        length += Distance(route.points[i - 1].position, route.points[i].position);
    return length;
}

/// What the race camera sees at even steps along the route, on one sheet. Answers each view's triangles.
std::vector<int> SaveViews(Camera& camera, int count, const std::filesystem::path& file) {
    constexpr int kWidth = 640, kHeight = 360, kColumns = 3;
    // The offset is fixed in world axes: the camera stays 5 m above the rider and 12 m towards
    // negative z, whichever way the route turns.
    constexpr Vec3 kCameraOffset{0, 5, -12};
    constexpr float kPitchDegrees = 20, kRiderMetres = 2.2f;
    const std::vector<RoutePoint> points = RoutePoints();
    // Rounds up, so that a last row that is only partly filled still gets its space: 9 views need
    // 3 rows, 10 need 4.
    const int rows = (count + kColumns - 1) / kColumns;
    Texture sheet(kColumns * kWidth, rows * kHeight, Pack(kBlack));
    std::vector<int> triangles;
    Node& standIn = GetScene().AddNode("Rider");
    standIn.Add<MeshRenderer>(
        MeshBuilder().Paint(Color::Hex(0xD02BF6)).Cylinder({}, kUp * kRiderMetres, 0.3f, 6).Build());
    for (int view = 0; view < count; ++view) {
        // The steps are even in the number of points, not in metres. With 100 points and 9 views
        // the indexes are 0, 11, 22 and so on to 88. Multiplying before dividing keeps the spread
        // even, and the index stays below the size because view is below count.
        const Vec3 rider = points[points.size() * size_t(view) / size_t(count)].position;
        standIn.SetPosition(rider);
        camera.GetNode().SetPosition(rider + kCameraOffset);
        camera.GetNode().SetEulerAngles({kPitchDegrees, 0, 0});
        FrameStats stats;
        const TexturePtr frame = CaptureFrame(kWidth, kHeight, &stats);
        triangles.push_back(stats.triangles);
        // Views fill the sheet from left to right, and the first row takes the highest y. With 9
        // views, view 0 starts at (0, 720) and view 8 at (1280, 0).
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                sheet.SetPixel(view % kColumns * kWidth + x, (rows - 1 - view / kColumns) * kHeight + y,
                               frame->Pixel(x, y));
    }
    sheet.SavePng(file);
    return triangles;
}

/// Shows the race points in yellow, the spawn points in blue, and a cross at every 50 m of the map.
void DrawMapMarks(const Bounds& extent) {
    constexpr float kGridMetres = 50;
    const auto cross = [&](Vec3 at, float size, Color color) {
        // Every mark is raised to 1 m above the highest route point, so that hills on the route do
        // not hide it from the camera overhead.
        at.y = extent.max.y + 1;
        for (const Vec3& arm : {kRight, kForward}) DrawDebugLine(at - arm * size, at + arm * size, color);
    };
    // Inactive checkpoints are drawn as well, with mandatory ones three times as large. The spawn
    // points below are only the active ones.
    for (const Checkpoint* point : GetScene().FindAll<Checkpoint>(Inactive::Include))
        cross(point->GetNode().Position(), point->IsMandatory() ? 3 : 1, Color::Hex(0xFFEB04));
    for (const SpawnPoint* point : GetScene().FindAll<SpawnPoint>())
        cross(point->GetNode().Position(), 0.5f, Color::Hex(0x0030FF));
    // The grid is centred on the world's origin, not on the course, and reaches 150 m each way.
    // The larger cross marks the origin itself.
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) cross(Vec3(x, 0, z) * kGridMetres, x == 0 && z == 0 ? 5 : 2, kBlack);
}

void SaveMap(Camera& camera, const std::filesystem::path& file) {
    constexpr int kWidth = 1400, kHeight = 1000;
    constexpr float kMarginMetres = 60, kAltitudeMetres = 30;
    Bounds extent;
    for (const RoutePoint& point : RoutePoints()) extent.Include(point.position);
    // The marks are drawn before the capture below, which has to show them.
    DrawMapMarks(extent);
    Environment::Current()->fog.enabled = false;
    Graphics().detailDistance = 10;
    // The picture must hold both the depth and the width of the course, so the width is turned
    // into the height that it needs at this aspect. A course 280 m wide and 150 m deep needs
    // max(150, 280 * 1000 / 1400) = 200, and 260 with the margin.
    camera.orthographicHeight = kMarginMetres + std::max(extent.Size().z, extent.Size().x * kHeight / kWidth);
    camera.GetNode().SetPosition({extent.Center().x, extent.max.y + kAltitudeMetres, extent.Center().z});
    camera.GetNode().SetEulerAngles({90, 0, 0});
    CaptureFrame(kWidth, kHeight)->SavePng(file);
}

}  // namespace

// The options are a copy, so clearing the first scene does not touch the caller's. The course must
// hold a Route and a CheckpointController, since both are read without a null check.
bool RunCourseCommand(DriveOptions options, const CourseCommand& command) {
    const DataValue file = LoadCourse(command.course);
    options.firstScene.clear();
    Session session(options);
    // The builder refers to the local course data, which is declared before the session and so
    // outlives it. The scene must be registered before Load can find it by name.
    GetScene().Register(kScene, [&](Node& scene) {
        content::AddCourse(scene, file);
        // Above the fly-by's cameras, which only a race switches off.
        scene.AddChild("Camera").Add<Camera>().priority = 1;
    });
    GetScene().Load(kScene);
    // Started after the call to Load, so buildMs covers the two ticks and the measuring below, but
    // not that call.
    const Stopwatch stopwatch;
    session.Tick(2);

    Json answer{{"ok", true},
                {"metres", RoundToInt(RouteLength(*GetScene().Find<Route>()))},
                {"gates", GetScene().Find<CheckpointController>()->mandatoryCheckpointCount},
                {"stars", GetScene().FindAll<Star>().size()},
                {"buildMs", RoundToInt(stopwatch.Milliseconds())}};
    if (!command.shots.empty()) {
        // Only the bare name goes into the picture names: both "coast" and "maps/coast.json" give
        // coast_views.png and coast_map.png.
        const std::string name = std::filesystem::path(command.course).stem().string();
        Camera& camera = *GetScene().FindNode("Camera")->Get<Camera>();
        session.Wait(1);
        if (options.quality) Graphics().SetPreset(*options.quality);
        Service<DebugLines>().enabled = true;
        answer["triangles"] = SaveViews(camera, command.views, command.shots / (name + "_views.png"));
        SaveMap(camera, command.shots / (name + "_map.png"));
    }
    std::cout << DumpJson(answer) << std::endl;
    return true;
}

}  // namespace fw::drive
