// The picture on a level's card: a rider at the one thing that the course is remembered by.

#include "bake_pictures/baker.h"
#include "bake_pictures/studio.h"
#include "content/courses/course.h"
#include "content/courses/course_plan.h"
#include "content/items/items.h"
#include "engine/scene/scene.h"
#include "game/items/game_profile.h"

namespace fw::bake {
namespace {

using content::CentreLine;
using content::Station;

constexpr glm::ivec2 kPixels{516, 372};
constexpr float kFieldOfView = 40;

/// Where the rider is, and how the camera stands to them.
struct View {
    float along = 0;
    float height = 0;  // m above the track
    Vec3 from;         // the camera; a view that is not the file's own is mirrored for a rider heading left
    Vec3 aim;
};

/// The kinds of feature, the most striking first, each with its view from where it begins.
constexpr struct {
    std::string_view kind;
    View view;
} kSights[] = {
    {"loop", {-7, 0, {-5, 3.5f, -15}, {5, 4.8f, 2}}},      {"boost", {14, 5, {6, 2.5f, -9}, {-1, -0.4f, 0}}},
    {"wall_ride", {20, 0, {4, 4.5f, -9}, {0, 1.6f, 0}}},   {"gap", {9, 2.6f, {2.5f, 2.2f, -10}, {-0.8f, 0.2f, 0}}},
    {"stars", {-3, 0, {7, 2.6f, -6}, {1, 1.5f, 0}}},       {"planks", {10, 0, {7, 3.4f, -7}, {-0.5f, 1, 0}}},
    {"bridge", {13, 0, {7, 3.6f, -10}, {-0.5f, 0.8f, 0}}}, {"ford", {13, 0, {7, 3, -7}, {-0.5f, 1.4f, 0}}},
    {"tunnel", {24, 0, {8, 2.6f, -5}, {-2, 2, 0}}},        {"rollers", {24, 0.5f, {8, 3, -6}, {-1, 1.4f, 0}}},
    {"table", {8, 1.2f, {6, 1.8f, -8}, {-1, 0.8f, 0}}},    {"ramp", {7, 2, {6, 1.8f, -8}, {-1, 0.4f, 0}}},
};
constexpr View kStartingGrid{16, 0, {8, 3, -6}, {-1.5f, 1.8f, 0}};

/// Where the first feature of that kind begins.
std::optional<float> FindFeature(const CentreLine& line, std::string_view kind) {
    for (size_t leg = 0; leg < line.Legs().size(); ++leg) {
        for (const DataValue& feature : line.Corners()[leg].source.Elements("features"))
            if (feature.Get<std::string>("kind") == kind) return line.Legs()[leg].origin + feature.Get<float>("at");
    }
    return std::nullopt;
}

View Facing(const CentreLine& line, View view) {
    const Vec3 mirror{line.At(view.along).direction.x < 0 ? -1 : 1, 1, 1};
    return {view.along, view.height, view.from * mirror, view.aim * mirror};
}

View ChooseView(const CentreLine& line) {
    for (auto [kind, view] : kSights) {
        const std::optional<float> begin = FindFeature(line, kind);
        if (!begin) continue;
        view.along += *begin;
        return Facing(line, view);
    }
    return kStartingGrid;
}

View ReadView(const CentreLine& line, const DataValue& card) {
    card.AllowOnly({"at", "height", "from", "aim"});
    return {content::NearestAlong(line, card.Get<Vec2>("at")), card.Get("height", 0.0f),
            card.Get("from", kStartingGrid.from), card.Get("aim", kStartingGrid.aim)};
}

/// The course's level lends its bike, and the riders take turns.
Actor RiderAt(const std::string& course, const Station& station, float height) {
    constexpr float kFlightPitchDegrees = 14;
    const GameProfile& profile = *GameProfile::Instance();
    const auto level = std::ranges::find(profile.levelDefinitions, course, &LevelDefinition::sceneName);
    const bool isUsed = level != profile.levelDefinitions.end();
    const size_t turn = isUsed ? size_t((*level)->levelNo - 1) : 0, bike = isUsed ? size_t((*level)->bike - 1) : 0;
    const auto& riders = profile.characterDefinitions;
    const auto& bikes = profile.bikeDefinitions;
    const float ground = station.EarthHeight(station.routeLeft) + station.deck;
    return {riders[turn % riders.size()]->itemID,
            bikes[bike % bikes.size()]->itemID,
            content::AtHeight(station.Beside(station.routeLeft), ground + height),
            {0, content::YawOf(station.direction), height > 0 ? kFlightPitchDegrees : 0}};
}

}  // namespace

void ShootLevelPicture(const std::string& course, const Save& save) {
    const DataValue file = DataValue::Load("courses/" + course + ".json");
    const content::CoursePlan plan(file);
    const CentreLine& line = plan.tracks.front().line;
    const View view = file.Has("card") ? ReadView(line, file["card"]) : ChooseView(line);

    auto scenery = std::make_unique<Node>("Course");
    content::AddCourse(*scenery, file);
    GetScene().Attach(std::move(scenery), nullptr);
    const Actor rider = RiderAt(course, line.At(view.along), view.height);
    save("levels/" + course,
         Shoot({kPixels, rider.position + view.from, rider.position + view.aim, kFieldOfView, {rider}}));
}

}  // namespace fw::bake
