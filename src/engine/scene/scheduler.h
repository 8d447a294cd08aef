#pragma once

#include <list>
#include <string>

#include "engine/scene/component.h"

namespace fw {

/// Delays are written as floats, so 0.1 s must count as exactly six ticks.
inline bool IsDue(double due, double now) {
    return now + 1e-4 >= due;
}

/// Work that components have left for later ticks, each piece under its owner and a name.
/// Cancelling only marks a piece, so it is safe from inside that piece's own callback.
template <class Work>
class OwnedWork {
public:
    struct Entry {
        Handle<Component> owner;  // empty once cancelled or finished
        std::string name;
        int64_t addedInFrame;
        Work work;
    };

    Entry& Add(Component& owner, std::string_view name, Work work) {
        entries.push_back({owner, std::string(name), Time::Frame(), std::move(work)});
        return entries.back();
    }

    bool Has(const Component& owner, std::string_view name) const {
        for (const Entry& entry : entries)
            if (entry.owner == &owner && entry.name == name) return true;
        return false;
    }

    void Cancel(const Component& owner, std::string_view name) {
        for (Entry& entry : entries)
            if (entry.owner == &owner && entry.name == name) entry.owner = nullptr;
    }

    void CancelAll(const Component& owner) {
        for (Entry& entry : entries)
            if (entry.owner == &owner) entry.owner = nullptr;
    }

    /// Visits the live pieces from earlier ticks, oldest first, then drops the dead ones.
    template <class Visit>
    void ForEach(Visit visit) {
        const int64_t frame = Time::Frame();
        for (Entry& entry : entries)
            if (entry.owner && entry.addedInFrame < frame) visit(entry);
        entries.remove_if([](const Entry& entry) { return !entry.owner; });
    }

private:
    std::list<Entry> entries;  // a callback may add while its own entry is in use
};

/// Runs the components' timers, routines and tweens. Components reach it through their own methods.
class Scheduler {
public:
    struct Timer {
        double due;
        float period;  // 0 for a single call
        std::function<void()> callback;
    };

    struct RunningTween {
        Tween tween;
        double elapsed = 0;
    };

    void Run();
    static void Advance(OwnedWork<Routine>::Entry& routine);

    OwnedWork<Timer> timers;
    OwnedWork<Routine> routines;
    OwnedWork<RunningTween> tweens;
};

}  // namespace fw
