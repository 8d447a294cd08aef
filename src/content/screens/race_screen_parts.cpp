/*
 * Holds the shared look of the race screens' panes and discs, and ShowWhile, which ties a node's
 * visibility to a condition. ShowWhile adds a ConditionalView to the node's parent, which sets the
 * node active or inactive on each late update.
 */
#include "content/screens/race_screen_parts.h"

#include "game/foundation/game_engine_input.h"

namespace fw::content::race_screen {
namespace {

/// Stands on the parent of what it shows, since an inactive node gets no update.
class ConditionalView final : public Component {
public:
    ConditionalView(Node& target, std::function<bool()> condition) : target(target), condition(std::move(condition)) {}

private:
    // Overrides whatever else sets the target's active state, so leave that to the condition
    // alone.
    void OnLateUpdate() override { target->SetActive(condition()); }

    Handle<Node> target;
    std::function<bool()> condition;
};

}  // namespace

ui::Image& Glass(kit::NodeRef parent, std::string name, float radius) {
    ui::Image& glass = kit::Patch(parent, std::move(name), kit::kNavy.WithAlpha(0.9f), radius);
    glass.shape.outlineWidth = 1.5f;
    glass.shape.outlineColor = kWhite.WithAlpha(0.22f);
    return glass;
}

ui::Image& ControlDisc(kit::NodeRef parent, std::string name, Vec2 center, float size) {
    ui::Image& disc = kit::Patch(parent, std::move(name), kit::kNavy.WithAlpha(0.5f), ui::kFullyRound);
    disc.shape.outlineWidth = 3;
    disc.shape.outlineColor = kWhite.WithAlpha(0.75f);
    // A negative x picks the bottom right corner: (-104, 222) lies 104 in from the right edge and
    // 222 up.
    const Vec2 corner{center.x < 0 ? 1 : 0, 0};
    disc.GetBox().SetAnchors(corner, corner).SetSizeDelta(Vec2{size}).SetAnchoredPosition(center);
    return disc;
}

ui::Image& PadButton(kit::NodeRef parent, const std::string& letter, float size) {
    // Anything but A and X gets the gold of Y.
    const Color color = letter == "A" ? kit::kPositive.color : letter == "X" ? kit::kBlue : kit::kGold.Shaded(0.85f);
    ui::Image& face = kit::Size(kit::Patch(parent, "PadButton", color, ui::kFullyRound), Vec2{size});
    kit::Label(face, kit::kHeading.Sized(size * 0.58f), letter);
    return face;
}

void ShowWhile(kit::NodeRef node, std::function<bool()> condition) {
    // The node must already have a parent. Several checks may share one.
    node->Parent()->Add<ConditionalView>(*node, std::move(condition));
}

bool HasGamepad() {
    return GameEngineInput::Instance()->IsControllerConnected();
}

}  // namespace fw::content::race_screen
