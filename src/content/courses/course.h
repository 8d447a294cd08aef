#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_file.h"

namespace fw {
class Node;
class SpawnPointController;
class TerrainTextureData;
}  // namespace fw

namespace fw::content {

/// What a level's rig is wired to.
struct Course {
    Node& levelMarkers;
    TerrainTextureData& terrainTextureData;
    SpawnPointController& spawnPointController;
};

/// Gives a level scene all that belongs to its course, as children of `scene`:
///  - daylight, terrain, water, scenery and the spawn points;
///  - "StartGate";
///  - "LevelMarkers" with "BikeGoalStart", the three "CameraRotate" nodes, the intro positions on the podium and the
///    sub-levels. Each sub-level holds its start positions, its CheckpointController, its stars and its Route.
/// Cameras, riders, the race controller and the screens are the rig's. Throws a DataError for a bad course.
Course AddCourse(Node& scene, const DataValue& file);
/// The same for `data/courses/<name>.json`.
Course AddCourse(Node& scene, std::string_view name);

/// The courses in `data/courses`, sorted.
std::vector<std::string> CourseNames();

}  // namespace fw::content
