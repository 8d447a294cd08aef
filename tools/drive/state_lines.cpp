/*
 * Adds the script lines that look at the game's state: a question that answers with all of it, an
 * action that checks one key at once, and an action that waits for such a check to come true. Both
 * actions take the same path: the key's value is looked up, the script's word is turned into a
 * value of a like kind, and the two are compared. A check that does not hold ends in a
 * StepFailure.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"

namespace fw::drive {
namespace {

/// A word is read as what it is compared with: a text stays a text, anything else is JSON if it can be.
Json ReadLike(const Json& actual, const std::string& word) {
    // Against the string "12" the word 12 stays text, against the number 12 it is parsed, and ==
    // holds both times.
    return actual.is_string() ? Json(word) : ParseJson(word).value_or(Json(word));
}

bool Holds(const Json& actual, const std::string& comparison, const Json& expected) {
    if (comparison == "==") return actual == expected;
    if (comparison == "!=") return actual != expected;
    if (comparison != "<" && comparison != ">")
        throw StepFailure(fmt::format("'{}' is not one of == != < >", comparison));

    // The JSON library also orders values of different types, by type, so without this a null
    // would count as less than 5.
    const bool areOrdered =
        (actual.is_number() && expected.is_number()) || (actual.is_string() && expected.is_string());
    return areOrdered && (comparison == "<" ? actual < expected : actual > expected);
}

void Expect(const Vocabulary& vocabulary, const ScriptLine& line) {
    const Json actual = vocabulary.StateOf(line.Text(0));
    const Json expected = ReadLike(actual, line.Text(2));
    if (!Holds(actual, line.Text(1), expected))
        throw StepFailure(fmt::format("expected {} {} {}, but it is {}", line.Text(0), line.Text(1), DumpJson(expected),
                                      DumpJson(actual)));
}

void WaitUntil(const Vocabulary& vocabulary, Session& session, const ScriptLine& line) {
    const auto holds = [&] {
        // Looked up anew on each call, and the word read anew with it, since the value's type may
        // change during the wait.
        const Json actual = vocabulary.StateOf(line.Text(0));
        return Holds(actual, line.Text(1), ReadLike(actual, line.Text(2)));
    };
    session.WaitUntil(holds, line.SecondsOr(3, kDefaultTimeoutSeconds));
    // However the wait ended, the line passes only if the comparison holds now; otherwise this
    // throws with both values in the message.
    Expect(vocabulary, line);
}

}  // namespace

void AddStateLines(Vocabulary& vocabulary) {
    // The lambdas hold a reference to this vocabulary, so it must stay where it is for as long as
    // its lines can run.
    vocabulary.AddQuestion("state", [&vocabulary](Session&, const ScriptLine&) { return vocabulary.State(); });
    vocabulary.AddAction("expect KEY OP VALUE",
                         [&vocabulary](Session&, const ScriptLine& line) { Expect(vocabulary, line); });
    vocabulary.AddAction("wait-until KEY OP VALUE [SECONDS]", [&vocabulary](Session& session, const ScriptLine& line) {
        WaitUntil(vocabulary, session, line);
    });
}

}  // namespace fw::drive
