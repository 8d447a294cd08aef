/*
 * Adds the script lines that make the local backend misbehave on request, and two that change who
 * is playing. A handler checks its arguments first and throws StepFailure before it touches
 * anything; the fault lines then write to the one online::Faults service, which failuresDue reads
 * back.
 */
#include "drive/regular_player.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "online/local/local_backend.h"
#include "online/local/local_social_login.h"

namespace fw::drive {
namespace {

void SwitchBackend(Session&, const ScriptLine& line) {
    // Any other word is refused; the assignment below would take a misspelt "on" for "off".
    if (line.Text(0) != "on" && line.Text(0) != "off") throw StepFailure("the backend is switched on or off");
    Service<online::Faults>().isReachable = line.Text(0) == "on";
}

void FailNextRequest(Session&, const ScriptLine& line) {
    const std::string& name = line.Text(0);
    // A misspelt name would otherwise plan a failure that no request ever meets.
    if (!online::LocalBackend::IsRequestName(name))
        throw StepFailure(fmt::format("the backend has no operation or script '{}'", name));
    // "fail NAME" takes kUnreachable, while "fail NAME abc" leaves `code` empty and is refused
    // below.
    const auto code = line.ArgumentCount() > 1 ? ParseInt(line.Text(1)) : online::errors::kUnreachable;
    if (!code) throw StepFailure("an error code is a whole number");
    Service<online::Faults>().FailNext(name, *code);
}

void SetFailureRate(Session&, const ScriptLine& line) {
    // Both ends are accepted.
    if (line.Number(0) < 0 || line.Number(0) > 1) throw StepFailure("a share lies between 0 and 1");
    Service<online::Faults>().failureRate = float(line.Number(0));
}

/// The social login knows one person; this renames them, for as long as the game runs.
void NameSocialIdentity(Session&, const ScriptLine& line) {
    if (line.Text(0).empty()) throw StepFailure("a social identity needs a name");
    Service<online::LocalSocialLogin>().identity.name = line.Text(0);
}

}  // namespace

void AddBackendLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("backend on|off", SwitchBackend);
    vocabulary.AddAction("fail OPERATION [CODE]", FailNextRequest);
    vocabulary.AddAction("fail-rate SHARE", SetFailureRate);
    vocabulary.AddStateKey("failuresDue", [] { return Service<online::Faults>().PlannedCount(); });
    vocabulary.AddAction("social-name TEXT", NameSocialIdentity);
    vocabulary.AddAction("regular [XP]", [](Session& session, const ScriptLine& line) {
        // Without an argument, BecomeRegular's own default decides the XP.
        line.ArgumentCount() > 0 ? BecomeRegular(session, int(line.Number(0))) : BecomeRegular(session);
    });
}

}  // namespace fw::drive
