#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace fw {

/// Tells whether one object is still there. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : cell(other.cell) {
        if (cell) ++cell->holders;
    }
    Lifeline(Lifeline&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Lifeline() {
        if (cell) Release();
    }

    bool IsAlive() const { return cell && cell->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    struct Cell {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    Cell* cell = nullptr;
};

/// The base of whatever a Handle can point at, and of whatever can own a subscription.
class Tracked {
public:
    Tracked();
    /// A copy is another object: handles stay with the original.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    const Lifeline& Life() const { return life; }

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [life = life, callback = std::move(callback)](auto&&... args) mutable {
            if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// The same for one of this object's methods: `Bind(&MenuShop::OnPurchased)`.
    template <class Class, class... Args>
    auto Bind(void (Class::*method)(Args...)) {
        return [life = life, self = static_cast<Class*>(this), method](Args... args) {
            if (life.IsAlive()) (self->*method)(std::forward<Args>(args)...);
        };
    }

protected:
    ~Tracked() { EndLife(); }

    /// Empties every handle, ahead of the destructor.
    void EndLife() { life.cell->alive = false; }

private:
    Lifeline life;
};

[[noreturn]] void ThrowEmptyHandle(const char* signature);

/// A reference that reads as null once its target is destroyed. Going through an empty one throws.
/// T may be incomplete wherever the handle is only held.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), life(object ? object->Life() : Lifeline{}) {}
    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Handle(U& object) : Handle(static_cast<T*>(&object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return object;
    }

    const Lifeline& TargetLife() const { return life; }

private:
    T* object = nullptr;
    Lifeline life;
};

/// Tells a running audit (scene/reference_audit.h) of a required reference.
void NoteRequiredReference(const Lifeline& reference, const char* signature);

/// A component's field that its builder must set. A test builds every template and names those left empty.
template <class T>
class Required : public Handle<T> {
public:
    Required() { NoteRequiredReference(this->TargetLife(), __PRETTY_FUNCTION__); }

    template <class Target>
    Required& operator=(Target&& target) {
        Handle<T>::operator=(Handle<T>(std::forward<Target>(target)));
        return *this;
    }
};

}  // namespace fw
