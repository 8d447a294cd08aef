#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"
#include "engine/core/run_local.h"

namespace fw {

/// A list of listeners, called in the order of adding. A subscription ends with its owner.
/// Raising works on a copy of the list, so listeners may add, remove and raise again.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adding the same method twice calls it twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append({owner->Life(), IdOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    void Add(const Tracked* owner, Listener listener) { Append({owner->Life(), {}, std::move(listener)}); }
    /// A listener that stays as long as the event does.
    void Add(Listener listener) { Append({std::nullopt, {}, std::move(listener)}); }

    /// Takes out the last such subscription, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
            return entry.owner == owner->Life() && entry.method == IdOf(method);
        });
        if (last != entries.rend()) entries.erase(std::next(last).base());
    }
    void RemoveAll(const Tracked* owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner->Life(); });
    }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return std::none_of(entries.begin(), entries.end(), std::mem_fn(&Entry::IsLive)); }

    /// A listener that throws is reported and does not stop the others.
    void Raise(Args... args) const {
        RaiseThrough([](auto&& call) { Guarded("event listener", call); }, args...);
    }

    /// Hands each listener's call to `invoke`, for a raiser that deals with their failures itself.
    template <class Invoke>
    void RaiseThrough(Invoke invoke, Args... args) const {
        for (const Entry& entry : std::vector(entries))
            if (entry.IsLive()) invoke([&] { entry.listener(args...); });
    }

private:
    using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

    struct Entry {
        std::optional<Lifeline> owner;
        MethodId method;
        Listener listener;

        bool IsLive() const { return !owner || owner->IsAlive(); }
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, sizeof(id));
        return id;
    }

    void Append(Entry entry) {
        std::erase_if(entries, [](const Entry& old) { return !old.IsLive(); });
        entries.push_back(std::move(entry));
    }

    std::vector<Entry> entries;
};

/// An event of static lifetime, emptied when the runtime shuts down: `static inline StaticEvent<int> onScore;`.
template <class... Args>
class StaticEvent final : public Event<Args...>, RunState {
    void ResetForNextRun() override { this->Clear(); }
};

}  // namespace fw
