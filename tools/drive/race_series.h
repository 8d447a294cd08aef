#pragma once

#include <functional>

#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

struct RaceSeriesOptions {
    int races = 100;
    int drawEvery = 10;        // ticks; often enough that every part of a course that comes into view is drawn
    double mostGrowth = 0.05;  // of the resident memory on the map, from the tenth race to the last
};

/// A new player in a window plays the map through its menus, and rides its levels again in turn once it is won, for
/// that many races. After each race `report` gets the memory that the process held at the summary and then back on the
/// map, with what the scene, the device and the picture library hold there. The answer holds the last race to the
/// tenth, on the map.
Json RunRaceSeries(DriveOptions options, const RaceSeriesOptions& series,
                   const std::function<void(const Json&)>& report);

}  // namespace fw::drive
