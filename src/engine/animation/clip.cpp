/*
 * Builds clips from typed keys and samples them. Every track is widened to Vec4 by AddTrack, so
 * that one Sample and one Blend serve all kinds of channel. AddTrack also checks the keys, and
 * Sample relies on that: it needs at least one key and times that never fall.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

namespace fw {
namespace {

Vec4 Widen(float value) {
    return {value, 0, 0, 0};
}
Vec4 Widen(Vec3 value) {
    return {value, 0};
}
Vec4 Widen(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

}  // namespace

Vec4 AnimationChannel::Blend(Vec4 from, Vec4 to, float t) const {
    if (kind != Kind::Rotation) return from + (to - from) * t;
    // A quaternion and its negative are the same rotation; taking the nearer one turns the short
    // way round. The straight blend shortens the result, hence the normalizing.
    const Vec4 nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from + (nearer - from) * t);
}

Vec4 AnimationTrack::Sample(float time) const {
    // The two early returns leave a time from the first key up to, but not at, the last. That
    // keeps both loops below inside the keys and the divisors above zero.
    if (time >= keys.back().time) return keys.back().value;
    if (time < keys.front().time) return keys.front().value;

    // Long tracks are evenly spaced, so the guess is right and neither loop runs.
    const float progress = (time - keys.front().time) / (keys.back().time - keys.front().time);
    // Guesses the key after `time` as if all were evenly spaced. For keys at 0, 1, 1 and 2 s and a
    // time of 1, the guess is 2 and the first loop moves it to 3, so the second key at 1 s wins:
    // that is the jump.
    size_t next = std::min(size_t(progress * float(keys.size() - 1)) + 1, keys.size() - 1);
    while (keys[next].time <= time) ++next;
    while (keys[next - 1].time > time) --next;

    const Keyframe<Vec4>& from = keys[next - 1];
    const Keyframe<Vec4>& to = keys[next];
    const float t = (time - from.time) / (to.time - from.time);
    return channel.Blend(from.value, to.value, to.ease == Ease::Linear ? t : Eased(to.ease, t));
}

AnimationClip::AnimationClip(float length, Playback playback) : length(length), playback(playback) {
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) throw std::invalid_argument("AnimationClip: the length must be positive");
}

template <class T>
AnimationClip& AnimationClip::AddTrack(AnimationChannel channel, const Keys<T>& keys) {
    const bool inOrder = std::is_sorted(keys.begin(), keys.end(),
                                        [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    if (keys.empty() || !inOrder)
        throw std::invalid_argument("AnimationClip: the keys of '" + channel.path + "' are missing or out of order");

    // The channel is moved only here, because the message above still reads its path.
    AnimationTrack& track = tracks.emplace_back(AnimationTrack{std::move(channel)});
    track.keys.reserve(keys.size());
    for (const Keyframe<T>& key : keys) track.keys.push_back({key.time, Widen(key.value), key.ease});
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({AnimationChannel::Kind::Position, std::move(path)}, keys);
}

AnimationClip& AnimationClip::Rotation(std::string path, const Keys<Quat>& keys) {
    return AddTrack({AnimationChannel::Kind::Rotation, std::move(path)}, keys);
}

AnimationClip& AnimationClip::EulerAngles(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({AnimationChannel::Kind::EulerAngles, std::move(path)}, keys);
}

AnimationClip& AnimationClip::Scale(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({AnimationChannel::Kind::Scale, std::move(path)}, keys);
}

AnimationClip& AnimationClip::AddProperty(AnimationChannel channel, const Keys<float>& keys) {
    return AddTrack(std::move(channel), keys);
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Node&)> call) {
    time = Clamp(time, 0.0f, length);
    // Inserting before the first later event keeps the list sorted, and events at one time in the
    // order they were added. In a 1 s clip a call at 1.2 is held to 1.
    const auto later =
        std::find_if(events.begin(), events.end(), [&](const AnimationEvent& event) { return event.time > time; });
    events.insert(later, {time, std::move(call)});
    return *this;
}

}  // namespace fw
