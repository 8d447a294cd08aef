#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"

namespace fw {

template <class T>
struct Keyframe {
    float time = 0;  // s
    T value{};
    Ease ease = Ease::Linear;  // of the way from the previous key to this one
};

/// In order of time. The first value holds before them and the last after them; two keys at one time make a jump.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// One value that an animator drives.
struct AnimationChannel {
    enum class Kind { Position, Rotation, EulerAngles, Scale, Property };

    Kind kind = Kind::Position;
    std::string path;
    // Of a property only:
    std::string property;
    Component* (*find)(Node&) = nullptr;
    std::function<void(Component&, float)> set;

    bool operator==(const AnimationChannel& other) const {
        return kind == other.kind && path == other.path && property == other.property;
    }
    /// A rotation is held as x, y, z, w; a property in x.
    Vec4 Blend(Vec4 from, Vec4 to, float t) const;
};

struct AnimationTrack {
    AnimationChannel channel;
    Keys<Vec4> keys;

    Vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;  // s
    std::function<void(Node&)> call;
};

enum class Playback { Once, Loop };

/// Values over time, for the nodes and components at and below an animator.
///
/// A path is empty for the animator's own node, "a/b" to walk down from it, or a bare name for the first descendant
/// of that name. A track whose target is missing does nothing.
///
///     AnimationClip open(0.25f);
///     open.Property<ui::Group>("", "alpha", &ui::Group::SetAlpha, {{0, 0}, {0.25f, 1, Ease::Out}})
///         .Scale("Panel", {{0, Vec3{0.9f}}, {0.25f, Vec3{1}, Ease::OutBack}})
///         .Call(0, &Menu::PlayOpenSound);
class AnimationClip {
public:
    /// The length is in seconds; it throws unless that is positive.
    explicit AnimationClip(float length = 1, Playback playback = Playback::Once);

    // Local to the node's parent. Each throws for keys that are missing or out of order.
    AnimationClip& Position(std::string path, const Keys<Vec3>& keys);
    AnimationClip& Rotation(std::string path, const Keys<Quat>& keys);
    /// A rotation whose angles are interpolated, so that it can make whole turns.
    AnimationClip& EulerAngles(std::string path, const Keys<Vec3>& keys);
    AnimationClip& Scale(std::string path, const Keys<Vec3>& keys);

    /// Any number of the node's T. `setter` is a float field, a method taking a float, or a function of (T&, float).
    /// Clips that use the same T, path and name drive the same value.
    template <class T, class Setter>
    AnimationClip& Property(std::string path, const std::string& name, Setter setter, const Keys<float>& keys);

    /// Calls back with the animator's node whenever the clip passes that time, after that tick's values are written.
    AnimationClip& Call(float time, std::function<void(Node&)> call);
    /// The same for a method of the T on the animator's node, if it has one.
    template <class T>
    AnimationClip& Call(float time, void (T::*method)()) {
        return Call(time, [method](Node& node) {
            if (T* receiver = node.Get<T>()) (receiver->*method)();
        });
    }

    float Length() const { return length; }
    bool Loops() const { return playback == Playback::Loop; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return events; }

private:
    template <class T>
    AnimationClip& AddTrack(AnimationChannel channel, const Keys<T>& keys);
    AnimationClip& AddProperty(AnimationChannel channel, const Keys<float>& keys);

    float length;
    Playback playback;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

template <class T, class Setter>
AnimationClip& AnimationClip::Property(std::string path, const std::string& name, Setter setter,
                                       const Keys<float>& keys) {
    auto find = [](Node& node) -> Component* { return node.Get<T>(); };
    auto set = [setter](Component& component, float value) {
        if constexpr (std::is_member_object_pointer_v<Setter>)
            static_cast<T&>(component).*setter = value;
        else
            std::invoke(setter, static_cast<T&>(component), value);
    };
    return AddProperty({AnimationChannel::Kind::Property, std::move(path), typeid(T).name() + name, find, set}, keys);
}

}  // namespace fw
