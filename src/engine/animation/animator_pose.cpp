/*
 * Puts the current state's clip onto the nodes and components that its channels name, and lets
 * inverse kinematics bend the result. WritePose binds the channels if isBound is false, samples
 * the source of a running fade, then blends and writes the current state. The bindings run
 * parallel to the graph's channels and carry the targets, the fade's starting values and the last
 * value written.
 */
#include "engine/animation/animator.h"

namespace fw {
namespace {

Node* FindTarget(Node& root, const std::string& path) {
    if (path.empty()) return &root;
    if (path.find('/') != std::string::npos) return root.FindChild(path);
    // Starts below root, so a bare name is not matched against root itself.
    for (int i = 0; i < root.ChildCount(); ++i)
        if (Node* found = root.Child(i).FindDescendant(path, Inactive::Include)) return found;
    return nullptr;
}

}  // namespace

void Animator::BindChannels() {
    for (size_t i = 0; i < bindings.size(); ++i) {
        const AnimationChannel& channel = graph->channels[i];
        Node* node = FindTarget(GetNode(), channel.path);
        bindings[i].node = node;
        bindings[i].component = node && channel.find ? channel.find(*node) : nullptr;
    }
    // The rig holds the stretch factors, so it must relax before it is replaced; a new one would
    // take lengthened bones for the limb's own.
    rig.Relax();
    rig = avatar ? IkRig(*avatar, GetNode()) : IkRig();
    isBound = true;
}

// The time of a stay may run past the clip: 2.5 s into a 1 s clip reads at 0.5 if it loops, at 1
// if not.
float Animator::ClipTime(const Visit& stay) const {
    const AnimationClip& clip = graph->states[stay.state].clip;
    return float(clip.Loops() ? std::fmod(stay.time, double(clip.Length()))
                              : std::min(stay.time, double(clip.Length())));
}

void Animator::WritePose() {
    if (!isBound) BindChannels();

    // A frozen source is not sampled again; the fadeFrom values already held stay in use.
    if (fade && !fade->sourceIsFrozen) {
        const AnimatorGraph::State& source = graph->states[fade->source.state];
        const float time = ClipTime(fade->source);
        for (size_t track = 0; track < source.trackChannels.size(); ++track)
            bindings[source.trackChannels[track]].fadeFrom = source.clip.Tracks()[track].Sample(time);
    }

    const AnimatorGraph::State& state = graph->states[visit.state];
    const float time = ClipTime(visit);
    for (size_t track = 0; track < state.trackChannels.size() && !redirected; ++track) {
        const size_t channel = state.trackChannels[track];
        Vec4 value = state.clip.Tracks()[track].Sample(time);
        // A channel without a fadeFrom value takes the new one at once.
        if (const auto& from = bindings[channel].fadeFrom; fade && from)
            value = graph->channels[channel].Blend(*from, value, fade->elapsed / fade->duration);
        Write(channel, value);
    }

    if (onInverseKinematics) {
        IkGoals goals;
        onInverseKinematics(goals);
        rig.Solve(goals);
    }
}

void Animator::Write(size_t channel, Vec4 value) {
    using Kind = AnimationChannel::Kind;
    Binding& binding = bindings[channel];
    Node* node = binding.node;
    if (!node) return;
    binding.value = value;
    switch (graph->channels[channel].kind) {
        case Kind::Position: return node->SetLocalPosition(Vec3(value));
        // Quat takes w first, while the value holds it last.
        case Kind::Rotation: return node->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Kind::EulerAngles: return node->SetLocalEulerAngles(Vec3(value));
        case Kind::Scale: return node->SetLocalScale(Vec3(value));
        case Kind::Property:
            if (binding.component) graph->channels[channel].set(*binding.component, value.x);
    }
}

}  // namespace fw
