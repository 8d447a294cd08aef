#pragma once

#include <iosfwd>
#include <string>

#include "drive/session.h"

namespace fw::drive {

enum class AfterFailure { Stop, GoOn };

/// Writes one line of JSON for each line of the script that is not blank, and answers whether all succeeded.
bool RunScript(Session& session, std::istream& script, std::ostream& answers, AfterFailure afterFailure);

/// The `run` command. The file "-" is standard input.
bool RunScriptCommand(const DriveOptions& options, const std::string& file);

}  // namespace fw::drive
