/*
 * Runs a script line by line against one session and answers in JSON. Answer turns every standard
 * exception, from parsing or from running, into a failed answer, so RunScript alone decides
 * whether to go on.
 */
#include "drive/script.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"

namespace fw::drive {
namespace {

/// Null for a blank line.
Json Answer(const Vocabulary& vocabulary, Session& session, const std::string& text, int lineNumber) {
    try {
        const ScriptLine line(text);
        if (line.IsBlank()) return {};

        Json answer = {{"ok", true}};
        answer.update(vocabulary.Run(session, line));
        // An exception that the frame loop caught fails the line during which it came up, even if
        // the verb itself succeeded.
        session.FailOnNewExceptions();
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}, {"line", lineNumber}};
    }
}

}  // namespace

bool RunScript(Session& session, std::istream& script, std::ostream& answers, AfterFailure afterFailure) {
    const Vocabulary vocabulary;
    bool succeeded = true;
    int lineNumber = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines are counted too, so that the number in an error fits the file.
        const Json answer = Answer(vocabulary, session, text, ++lineNumber);
        if (answer.is_null()) continue;

        // The flush lets a program at the other end read each answer before it sends its next
        // line.
        answers << DumpJson(answer) << std::endl;
        succeeded = succeeded && answer["ok"] == true;
        if (!succeeded && afterFailure == AfterFailure::Stop) break;
    }
    return succeeded;
}

bool RunScriptCommand(const DriveOptions& options, const std::string& file) {
    if (file == "-") {
        Session session(options);
        return RunScript(session, std::cin, std::cout, AfterFailure::GoOn);
    }

    std::ifstream script(file);
    // Opening a directory can succeed on some platforms. The check comes before the session, so a
    // bad path does not boot the game.
    if (!script || std::filesystem::is_directory(file)) throw StepFailure("cannot read the script " + file);
    Session session(options);
    return RunScript(session, script, std::cout, AfterFailure::Stop);
}

}  // namespace fw::drive
