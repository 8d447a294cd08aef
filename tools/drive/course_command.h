#pragma once

#include <filesystem>

#include "drive/session.h"

namespace fw::drive {

struct CourseCommand {
    std::string course;           // a name in data/courses, or the path of a .json file
    std::filesystem::path shots;  // a folder for the pictures; empty for none
    int views = 9;
};

/// Builds a course and prints what it measures. A bad file throws.
bool RunCourseCommand(DriveOptions options, const CourseCommand& command);

}  // namespace fw::drive
