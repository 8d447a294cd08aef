/*
 * Builds the game's dialogs as templates. Each builder makes a frame, lays content above a row of
 * buttons and points the dialog's fields at the widgets. Captions and close flags come from the
 * caller, so two components finish the look at run time: DialogTrim at the start, KeyHint on every
 * frame. RegisterDialogs enters three builders under their names, and DialogTemplate relies on
 * that; the tutor templates are handed out directly.
 */
#include "content/screens/dialogs.h"

#include "content/kit/kit.h"
#include "game/foundation/game_engine_input.h"
#include "game/menus_front/base/dialog_image_and_text.h"
#include "game/menus_front/base/dialog_tutor.h"
#include "game/race/tutorial_text.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

// Also sets where the content ends and where the key cap is centred.
constexpr float kButtonRowHeight = 60;
constexpr float kTeacherWidth = 250;
constexpr int kTutorRows = 5;

/// A dialog has no parent, so it brings a canvas of its own.
template <class T>
T& DialogFrame(Node& node, std::string header, Vec2 size) {
    // The menu component comes first, as the frame is built around it.
    T& dialog = kit::AsMenu<T>(node);
    ui::AddCanvas(node, kit::kDialogOrder);
    kit::AddPopupFrame(dialog, std::move(header), size);
    return dialog;
}

Node& ButtonRow(Menu& dialog) {
    return kit::Dock(kit::Row(kit::Body(dialog), 20), Align::Bottom, kButtonRowHeight).GetNode();
}

Node& AboveButtons(Menu& dialog) {
    // The bottom margin is the button row plus a gap of 20. Each call makes a new area, so call it
    // once for a dialog and keep the result.
    return kit::Fill(kit::Area(kit::Body(dialog), "Content"), {.bottom = kButtonRowHeight + 20});
}

template <class T, class Method>
ui::Button& AddButton(T& dialog, Node& row, const char* name, const kit::ButtonLook& look, Method onClick) {
    // The caption starts empty. DialogTrim treats an empty caption as a button that is not in use.
    ui::Button& button = kit::OnClick(kit::Button(row, name, "", look), dialog, onClick);
    // Three buttons at 250 with two gaps of 20 need 790, more than a 700 wide dialog has, so they
    // must be able to shrink. At 150 they need 490.
    kit::LayoutOf(button).SetMinWidth(150).SetPreferredWidth(250);
    return button;
}

/// Shows the close control only on a dialog that it would close, and marks the main action by the initial focus.
class DialogTrim final : public Component {
public:
    // AddControls sets this as soon as it adds the component; OnStart depends on it.
    Required<Node> closeControl;

private:
    // Waits for the start, since the caller chooses captions and close flags after the template is
    // built.
    void OnStart() override {
        auto& dialog = GetNode().Require<Dialog>();
        closeControl->SetActive(dialog.onCloseIsLeft || dialog.onCloseIsRight || dialog.onCloseIsMiddle);

        // Without a choice of the caller's, the first button with a caption leads.
        for (Node* button :
             {dialog.panelButtonLeft.Get(), dialog.panelButtonRight.Get(), dialog.panelButtonMiddle.Get()})
            if (!dialog.initialSelectedObject && !kit::CaptionOf(*button).Text().empty())
                dialog.initialSelectedObject = button;
        // The leading button is known only now, which is why AddControls gives all three the same
        // secondary look. With captions on the middle and right only, the right one leads, as it
        // is tried first.
        if (dialog.initialSelectedObject) kit::FaceOf(dialog.initialSelectedObject).color = kit::kOrange;
    }
};

/// Beside a tutor's buttons: the key that presses the focused one, while the keyboard is in use. The focus mark shows
/// for a gamepad too, but Enter is no key of a gamepad's.
class KeyHint final : public Component {
public:
    Required<Node> keyCap;

private:
    // Checks late in the frame, when the focus may already have moved. Only focus below this
    // dialog's node counts, so another dialog's button does not show the hint here. No focus, or
    // focus on something other than a button, hides it.
    void OnLateUpdate() override {
        const Node* focus = GameEngineInput::selectedObject();
        const auto* button = focus && focus->IsBelow(GetNode()) ? focus->Get<ui::Button>() : nullptr;
        // The component sits on the dialog and not on the key cap, so hiding the cap does not stop
        // these updates.
        keyCap->SetActive(GameEngineInput::IsKeyboardInUse() && button && button->AcceptsInput());
    }
};

// Adds the three buttons in the order in which they stand in the row, and the close control. It
// needs the dialog's frame, so call it after DialogFrame.
void AddControls(Dialog& dialog) {
    Node& row = ButtonRow(dialog);
    ui::Button& left = AddButton(dialog, row, "Left", kit::kSecondary, &Dialog::OnLeftButtonClicked);
    ui::Button& middle = AddButton(dialog, row, "Middle", kit::kSecondary, &Dialog::OnMiddleButtonClicked);
    ui::Button& right = AddButton(dialog, row, "Right", kit::kSecondary, &Dialog::OnRightButtonClicked);
    dialog.panelButtonLeft = left.GetNode();
    dialog.panelButtonMiddle = middle.GetNode();
    dialog.panelButtonRight = right.GetNode();
    dialog.labelButtonLeft = kit::CaptionOf(left);
    dialog.labelButtonMiddle = kit::CaptionOf(middle);
    dialog.labelButtonRight = kit::CaptionOf(right);
    dialog.buttonImageLeft = kit::FaceOf(left);
    dialog.buttonImageMiddle = kit::FaceOf(middle);
    dialog.buttonImageRight = kit::FaceOf(right);
    dialog.labelHeader = kit::TitleOf(dialog);
    dialog.GetNode().Add<DialogTrim>().closeControl = kit::BackButton(dialog, &Dialog::OnCloseClicked).GetNode();
}

void BuildDialog(Node& node) {
    auto& dialog = DialogFrame<Dialog>(node, "FREEWHEEL", {700, 400});
    // Turns the area itself into the column, so that contentRect is the box the texts are stacked
    // in.
    auto& content = kit::AsColumn(AboveButtons(dialog), 8, Align::Center);
    dialog.contentRect = content.GetBox();
    dialog.labelTitle = kit::Label(content, kit::kParagraph.Sized(26).WithMarkup());
    dialog.labelText = kit::Label(content, kit::kParagraph.Sized(19).Colored(kit::kMuted));
    AddControls(dialog);
}

void BuildDialogTextAndImage(Node& node) {
    auto& dialog = DialogFrame<DialogTextAndImage>(node, "FREEWHEEL", {700, 400});
    auto& content = kit::AsRow(AboveButtons(dialog), 24);
    dialog.contentRect = content.GetBox();
    dialog.labelText = kit::Grow(kit::Label(content, kit::kParagraph.Left()));
    dialog.image = kit::Size(kit::Picture(content, "Picture"), Vec2{190});
    AddControls(dialog);
}

// Wires its two buttons itself instead of using AddControls. Without DialogTrim nothing recolours
// them, so the right button's primary look is fixed here.
void BuildDialogImageAndText(Node& node) {
    auto& dialog = DialogFrame<DialogImageAndText>(node, "FREEWHEEL", {700, 440});
    Node& content = AboveButtons(dialog);
    dialog.labelSubHeader = kit::Dock(kit::Label(content, kit::kHeading.Colored(kit::kGold)), Align::Top, 32);
    dialog.panelSubHeader = dialog.labelSubHeader->GetNode();

    // The 44 at the top holds the sub-header's 32 and a gap of 12.
    auto& row = kit::Fill(kit::Row(content, 24), {.top = 44});
    dialog.panelImage = kit::Size(kit::Well(row), Vec2{190}).GetNode();
    // Keeps the lowest 44 of the well free for the caption that is docked there.
    dialog.image = kit::Fill(kit::Picture(dialog.panelImage, "Picture"), {12, 12, 12, 44});
    dialog.labelImageText = kit::Dock(kit::Label(dialog.panelImage, kit::kHeading.Sized(22)), Align::Bottom, 44);
    dialog.labelText = kit::Grow(kit::Label(row, kit::kParagraph.Left()));
    dialog.panelText = dialog.labelText->GetNode();
    dialog.bigImage = kit::Photo(content, "BigPicture");

    Node& buttons = ButtonRow(dialog);
    ui::Button& left = AddButton(dialog, buttons, "Left", kit::kSecondary, &DialogImageAndText::OnLeftButtonClicked);
    ui::Button& right = AddButton(dialog, buttons, "Right", kit::kPrimary, &DialogImageAndText::OnRightButtonClicked);
    dialog.panelButtonLeft = left.GetNode();
    dialog.panelButtonRight = right.GetNode();
    dialog.labelButtonLeft = kit::CaptionOf(left);
    dialog.labelButtonRight = kit::CaptionOf(right);
    dialog.buttonImageLeft = kit::FaceOf(left);
    dialog.buttonImageRight = kit::FaceOf(right);
    // The right button is listed first, in line with its look as the main action.
    dialog.initialSelectables = {right, left};
}

void AddTutorRow(kit::NodeRef rows) {
    ui::Group& group = kit::Height(kit::Group(rows, "Line"), 38);
    auto& line = group.GetNode().Add<TutorialText>();
    // The lines run on as one speech, so their mark is a rule down the margin rather than a bullet.
    line.backgroundImage = kit::Dock(kit::Patch(group, "Mark", kit::kOrange), Align::Left, 4);
    // The text starts at 20: 4 for the mark and a gap of 16.
    line.labelText = kit::Fill(kit::Label(group, kit::kBody.Sized(24).Left().WithMarkup()), {.left = 20});
}

// Fills a tutor's frame with a fixed set of rows, title, text, picture and buttons. The picture is
// only created here; the callers place it, so they must do that afterwards. The key cap is 26 high
// in a row of 60, so an offset of 17 centres it.
void AddSpeech(DialogTutor& dialog) {
    Node& content = AboveButtons(dialog);
    auto& rows = kit::Column(content, 0, Align::Left);
    for (int i = 0; i < kTutorRows; ++i) AddTutorRow(rows);
    dialog.contentRect = rows.GetBox();
    dialog.labelTitle = kit::Dock(kit::Label(content, kit::kHeading.Left()), Align::Top, 30);
    dialog.labelText = kit::Dock(kit::Label(content, kit::kSmall.Left()), Align::Bottom, 24);
    dialog.image = kit::Picture(content, "Picture");
    AddControls(dialog);
    // Outside the buttons, whose captions are their texts.
    ui::Image& key =
        kit::Place(kit::KeyCap(kit::Body(dialog), "ENTER", 26), Align::BottomRight, {0, (kButtonRowHeight - 26) / 2});
    dialog.GetNode().Add<KeyHint>().keyCap = key.GetNode();
}

void PlacePictureBesideSpeech(DialogTutor& dialog) {
    kit::Place(*dialog.image, Align::Right, {}, Vec2{130});
}

void BuildLessonDialog(Node& node) {
    // Used for the frame and again when the panel is moved, so that moving it does not resize it.
    constexpr Vec2 kSize{560, 370};
    auto& dialog = DialogFrame<DialogTutor>(node, "", kSize);
    // The scrim comes with the popup frame, so DialogFrame has to run first. Made clear, it leaves
    // the scene behind the lesson undimmed.
    node.FindChild("Scrim")->Require<ui::Image>().color = kClear;
    // The body's parent is the panel, so this moves the whole dialog to the right and not just its
    // content.
    kit::Place(*kit::Body(dialog).Parent(), Align::Right, {-2 * kit::kMargin, 0}, kSize);
    AddSpeech(dialog);
    PlacePictureBesideSpeech(dialog);
}

DialogTutor& BuildTutorFrame(Node& node, TexturePtr teacherView) {
    auto& dialog = DialogFrame<DialogTutor>(node, "", {1000, 430});
    Node& body = kit::Body(dialog);
    ui::Image& stage =
        kit::Dock(kit::Card(body, "Stage", kit::kSky), Align::Left, kTeacherWidth - 20, {.left = -kTeacherWidth});
    kit::Picture(stage, "Rays", kit::RaysPicture()).color.a = 0.5f;
    kit::Photo(stage, "Teacher").texture = std::move(teacherView);
    // Adds to the present offset, so the margin that the frame gave the body is kept.
    ui::BoxOf(body).SetOffsetMin(ui::BoxOf(body).OffsetMin() + Vec2{kTeacherWidth, 0});
    AddSpeech(dialog);
    return dialog;
}

}  // namespace

Template<Dialog> DialogTemplate() {
    return Templates().Find<Dialog>("Dialog");
}

Template<DialogTutor> DialogTutorTemplate(TexturePtr teacherView) {
    // The function keeps its own reference to the picture and passes on a copy, so the template
    // can be built more than once.
    return {"DialogTutor", [teacherView](Node& node) { PlacePictureBesideSpeech(BuildTutorFrame(node, teacherView)); }};
}

Template<DialogTutor> DialogNextBikeTemplate(TexturePtr teacherView) {
    return {"DialogNextBike", [teacherView](Node& node) {
                // Here the picture fills the content area instead of standing beside the speech.
                // The negative margin lets it reach 14 beyond two of the edges.
                kit::Fill(*BuildTutorFrame(node, teacherView).image, Margins::Symmetric(0, -14));
            }};
}

Template<DialogTutor> DialogLessonTemplate() {
    return {"DialogTutor", BuildLessonDialog};
}

void RegisterDialogs() {
    // The name has to match the one that DialogTemplate looks up.
    Templates().Register("Dialog", BuildDialog);
    Templates().Register("DialogTextAndImage", BuildDialogTextAndImage);
    Templates().Register("DialogImageAndText", BuildDialogImageAndText);
}

}  // namespace fw::content
