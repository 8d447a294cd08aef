/*
 * Keeps the list of living RunStates, which constructors join and destructors leave, so that
 * ResetAll() can reach each one.
 */
#include "engine/core/run_local.h"

#include <vector>

namespace fw {
namespace {

std::vector<RunState*>& AllStates() {
    // Made on first use, because a static RunState in another file may be constructed before this
    // file's own statics.
    static std::vector<RunState*> states;
    return states;
}

}  // namespace

RunState::RunState() {
    AllStates().push_back(this);
}
RunState::~RunState() {
    std::erase(AllStates(), this);
}

void RunState::ResetAll() {
    for (RunState* state : std::vector(AllStates())) state->ResetForNextRun();
}

}  // namespace fw
