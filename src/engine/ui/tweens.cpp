/*
 * Builds the interface's fades, tints and scale punches as tweens whose apply function writes
 * straight into a field or node. Fades and tints share one tween name, so on a graphic a tint
 * takes the place of a running fade and the other way round. Punches run on a component of their
 * own, added on first use, which keeps the scale to come back to.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace fw::ui {
namespace {

constexpr std::string_view kColorTween = "Color", kPunchTween = "Punch";

/// The value lives in the component that runs the tween, so the reference cannot dangle.
template <class T>
Tween Towards(T& value, T target, float seconds, float delay) {
    return {.duration = seconds,
            .delay = delay,
            .ease = Ease::Out,
            .unscaled = true,
            .apply = [&value, target, start = std::optional<T>()](float t) mutable {
                if (!start) start = value;
                // The end writes the target itself, so no rounding from the interpolation stays
                // behind.
                value = t < 1 ? Lerp(*start, target, t) : target;
            }};
}

/// Remembers a node's true scale while a punch distorts it.
class ScalePunch final : public Component {
public:
    void Start(Vec3 amount, float seconds) {
        // During a punch the node's scale is distorted, and taking that as the rest scale would
        // let repeated punches drift.
        if (!HasTween(kPunchTween)) restScale = GetNode().LocalScale();
        const auto apply = [this, amount](float t) {
            GetNode().SetLocalScale(t < 1 ? restScale + amount * Punch(t) : restScale);
        };
        StartTween(kPunchTween, {.duration = seconds, .unscaled = true, .apply = apply});
    }

private:
    Vec3 restScale;
};

}  // namespace

void FadeTo(Group& group, float alpha, float seconds, float delay, std::function<void()> onFinished) {
    Tween tween = Towards(group.alpha, alpha, seconds, delay);
    tween.onFinished = std::move(onFinished);
    group.StartTween(kColorTween, std::move(tween));
}

void FadeTo(Graphic& graphic, float alpha, float seconds, float delay) {
    graphic.StartTween(kColorTween, Towards(graphic.color.a, alpha, seconds, delay));
}

void TintTo(Graphic& graphic, Color color, float seconds, float delay) {
    graphic.StartTween(kColorTween, Towards(graphic.color, color, seconds, delay));
}

void PunchScale(Node& node, Vec3 amount, float seconds) {
    node.GetOrAdd<ScalePunch>().Start(amount, seconds);
}

}  // namespace fw::ui
