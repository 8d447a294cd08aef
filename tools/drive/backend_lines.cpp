#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "online/local/local_backend.h"

namespace fw::drive {
namespace {

void SwitchBackend(Session&, const ScriptLine& line) {
    if (line.Text(0) != "on" && line.Text(0) != "off") throw StepFailure("the backend is switched on or off");
    Service<online::Faults>().isReachable = line.Text(0) == "on";
}

void FailNextRequest(Session&, const ScriptLine& line) {
    const std::string& name = line.Text(0);
    if (!online::LocalBackend::IsRequestName(name))
        throw StepFailure(fmt::format("the backend has no operation or script '{}'", name));
    const auto code = line.ArgumentCount() > 1 ? ParseInt(line.Text(1)) : online::errors::kUnreachable;
    if (!code) throw StepFailure("an error code is a whole number");
    Service<online::Faults>().FailNext(name, *code);
}

}  // namespace

void AddBackendLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("backend on|off", SwitchBackend);
    vocabulary.AddAction("fail OPERATION [CODE]", FailNextRequest);
}

}  // namespace fw::drive
