/*
 * Builds and shows two overlays, a passing toast and a rating dialog. RegisterNotices stores their
 * templates and listens to the platform and to RatingPrompt; on a request, Show removes the
 * overlay of that type, makes a new one, and the listener fills in its text. Notice fades both in.
 * A toast then leaves by itself, while the dialog holds the input until a button calls Answer.
 */
#include "content/foundation/notices.h"

#include "content/kit/kit.h"
#include "engine/platform/platform.h"
#include "engine/platform/rating_prompt.h"
#include "engine/ui/event_system.h"
#include "engine/ui/tweens.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr const char* kToastTemplate = "Toast";
constexpr const char* kRatingTemplate = "RatingPrompt";
constexpr float kFadeSeconds = 0.2f;
constexpr float kToastSeconds = 4;
constexpr int kStarCount = 5;

/// What the platform shows above the game. It outlasts a change of scene.
class Notice : public Component {
protected:
    void OnCreate() override {
        GetNode().KeepAcrossScenes();
        // Starts from clear, or the notice would flash up before the fade.
        Fader().alpha = 0;
        ui::FadeTo(Fader(), 1, kFadeSeconds);
    }

    ui::Group& Fader() const { return GetNode().Require<ui::Group>(); }
};

class Toast : public Notice {
public:
    Required<ui::Label> label;

private:
    void OnStart() override { StartRoutine(Expire()); }

    Routine Expire() {
        // Unscaled time, so that a toast also goes away while the game's clock is stopped. The 4
        // seconds include the fade-in.
        co_await UnscaledSeconds(kToastSeconds);
        // The node goes in the callback, once the fade is over; destroying it here would cut the
        // fade off.
        ui::FadeTo(Fader(), 0, kFadeSeconds, 0, [this] { GetNode().Destroy(); });
    }
};

class RatingDialog : public Notice {
public:
    Required<ui::Label> labelTitle;
    Required<ui::Label> labelMessage;
    Required<ui::Button> buttonRate;

    // Hides the dialog at once and gives the selection back before passing the answer on, so
    // whatever reacts to the answer finds the screen as it was before.
    void Answer(RatingAnswer answer) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        ui::Events().Select(selectedBefore);
        Service<RatingPrompt>().Answer(answer);
    }

private:
    void OnStart() override {
        // Has to be read first, as the next two lines move the selection into the dialog.
        selectedBefore = ui::Events().Selected();
        ui::Events().Capture(GetNode());
        buttonRate->Select();
    }

    Handle<Node> selectedBefore;
};

template <class T>
T& AsNotice(Node& root) {
    ui::AddCanvas(root, kit::kSystemOrder);
    // Notice fetches this group through Require as soon as it is created, so it goes on the node
    // before the notice.
    root.Add<ui::Group>();
    return root.Add<T>();
}

void BuildToast(Node& root) {
    auto& toast = AsNotice<Toast>(root);
    // A toast only informs, so presses go through it to the game below.
    root.Require<ui::Group>().blocksPointer = false;

    auto& plate = kit::Place(kit::Card(root, "Plate"), Align::Bottom, {0, 40}, {620, 80});
    kit::AsRow(plate, 16, Align::Left, Margins::Symmetric(kit::kMargin, 10));
    kit::Icon(plate, "alert-circle", 36, kit::kGold);
    toast.label = kit::Height(kit::Grow(kit::Label(plate, kit::kParagraph.Left())), 60);
}

void BuildRatingDialog(Node& root) {
    auto& dialog = AsNotice<RatingDialog>(root);
    // The opposite of the toast: the scrim catches presses beside the panel, which keeps them from
    // the screen below.
    kit::Patch(root, "Scrim", kit::kNavyDeep.WithAlpha(0.62f)).takesHits = true;

    auto& panel = kit::Place(kit::Panel(root), Align::Center, {}, {700, 340});
    panel.color.a = 1;
    kit::AsColumn(panel, 16, Align::Center, Margins::All(kit::kMargin));
    auto& stars = kit::Row(panel, 6);
    for (int star = 0; star < kStarCount; ++star) kit::Icon(stars, "star", 56, kit::kGold);
    dialog.labelTitle = kit::Height(kit::Label(panel, kit::kTitle.Sized(32)), 44);
    dialog.labelMessage = kit::Height(kit::Label(panel, kit::kParagraph.Colored(kit::kMuted)), 68);

    auto& buttons = kit::Row(panel);
    const auto addButton = [&](const char* caption, kit::ButtonLook look, RatingAnswer answer) -> ui::Button& {
        // `answer` is captured by value, because the parameter is gone when the button is pressed.
        return kit::OnClick(kit::Button(buttons, caption, caption, look.Sized(204)), dialog,
                            [&dialog, answer] { dialog.Answer(answer); });
    };
    addButton("NO, THANKS", kit::kQuiet, RatingAnswer::Never);
    kit::OverlayShortcut(addButton("LATER", kit::kSecondary, RatingAnswer::Later), "UICancel");
    dialog.buttonRate = addButton("RATE", kit::kPrimary, RatingAnswer::Rate);
}

/// Replaces the one that is showing.
template <class T>
T& Show(const char* templateName) {
    // Removed immediately, so that two of a kind never overlap. A toast and a rating dialog can
    // still show together, since the search is by type.
    if (T* showing = GetScene().Find<T>()) showing->GetNode().DestroyNow();
    return Templates().Find<T>(templateName).Instantiate();
}

}  // namespace

void RegisterNotices() {
    Templates().Register(kToastTemplate, BuildToast);
    Templates().Register(kRatingTemplate, BuildRatingDialog);

    GetPlatform().onToast.Add([](const std::string& text) {
        // While the game shuts down, a late toast is dropped instead of adding a node to a scene
        // that is going away.
        if (!Runtime::Current().IsQuitting()) Show<Toast>(kToastTemplate).label->SetText(text);
    });
    Service<RatingPrompt>().onShow.Add([](const RatingRequest& request) {
        const auto& dialog = Show<RatingDialog>(kRatingTemplate);
        dialog.labelTitle->SetText(request.title);
        dialog.labelMessage->SetText(request.message);
    });
}

}  // namespace fw::content
