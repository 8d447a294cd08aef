#pragma once

#include <string>

#include "drive/session.h"

namespace fw::drive {

/// Runs the command that the arguments name, and answers the exit status.
int RunCommandLine(int argc, const char* const* argv);

/// Reads the options of every command from one text, such as "--config tv --offline". Throws for a bad one.
DriveOptions ParseDriveOptions(const std::string& text);

}  // namespace fw::drive
