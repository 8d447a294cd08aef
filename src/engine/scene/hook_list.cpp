/*
 * Runs one hook over its components in order. Add puts them in a waiting list, which Run sorts and
 * merges before its loop, so hooks may enlist others without disturbing the iteration. Components
 * that stopped running are dropped after the loop.
 */
#include "engine/scene/hook_list.h"

#include <algorithm>

namespace fw {

void HookList::Add(Component& component) {
    const uint8_t bit = Component::Bit(hook);
    if (!(component.overriddenHooks & bit) || (component.listedHooks & bit) || !Wants(component)) return;
    component.listedHooks |= bit;
    newcomers.push_back({{component.Order(hook), component.creationIndex}, component});
}

void HookList::Run() {
    if (HasNewcomers()) AdmitNewcomers();

    // A start entry is used up by running, so the Start list is cleaned after every pass.
    bool anyIdle = hook == Hook::Start;
    for (const Entry& entry : entries) {
        Component* component = entry.component;
        if (component && component->runningNow)
            component->RunHook(hook);
        else
            anyIdle = true;
    }
    if (anyIdle) DropIdle();
}

bool HookList::Wants(const Component& component) const {
    return component.runningNow && !(hook == Hook::Start && component.startHookRan);
}

void HookList::AdmitNewcomers() {
    std::sort(newcomers.begin(), newcomers.end());
    const auto middle = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    std::inplace_merge(entries.begin(), middle, entries.end());
    newcomers.clear();
}

void HookList::DropIdle() {
    std::erase_if(entries, [&](const Entry& entry) {
        if (!entry.component) return true;
        // A start that was passed over and then switched on again goes back in line.
        if (hook != Hook::Start && Wants(*entry.component)) return false;
        // The bit must go first, or Add would refuse the component as already listed. Add checks
        // Wants again, so an idle one simply leaves.
        entry.component->listedHooks &= ~Component::Bit(hook);
        Add(*entry.component);
        return true;
    });
}

}  // namespace fw
