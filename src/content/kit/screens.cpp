/*
 * Builds the frames of full screens and popups, the canvas layers they stand in and the waiting
 * spinners. A menu node first gets its group and an animator that shares one graph; a frame then
 * adds a sheet or a window below it. The animation clips and the lookup functions both find these
 * parts by node name, so the names join the two halves. RegisterKit has to run before a scene is
 * made, because the loading screen already asks for the spinner's picture.
 */
#include "content/kit/screens.h"

#include "content/kit/pictures.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "engine/ui/tweens.h"
#include "game/menu_framework/game_engine_menu_animation.h"
#include "game/menu_framework/game_engine_panel_spinner.h"

namespace fw::kit {
namespace {

// The clips use the sheet's and the window's names as paths from the menu's node, so both must be
// its direct children. Renaming such a node cuts it off from the animation.
constexpr const char* kSheet = "MenuSheet";
constexpr const char* kWindow = "MenuWindow";
constexpr const char* kBodyName = "MenuBody";
constexpr const char* kTitleName = "MenuTitle";
constexpr const char* kTitleRow = "MenuTitleRow";

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;
constexpr Vec3 kSheetAway{0, -28, 0};
constexpr Vec3 kWindowAway{0.86f};
constexpr float kPopupTitleHeight = 72;

// One clip serves both kinds of menu: a sheet slides up by 28 and a window grows from 0.86 with a
// slight overshoot. The empty path is the menu's own node, whose group fades everything in
// together.
AnimationClip OpenClip() {
    AnimationClip clip(kOpenSeconds);
    clip.Property<ui::Group>("", "alpha", &ui::Group::alpha, {{0, 0}, {kOpenSeconds, 1, Ease::Out}})
        .Position(kSheet, {{0, kSheetAway}, {kOpenSeconds, {}, Ease::Out}})
        .Scale(kWindow, {{0, kWindowAway}, {kOpenSeconds, Vec3{1}, Ease::OutBack}})
        .Call(0, &GameEngineMenu::OnMenuAudioAnimationEvent);
    return clip;
}

// Closing is shorter and leaves the sheet in place, so a full screen only fades while a window
// also shrinks.
AnimationClip CloseClip() {
    AnimationClip clip(kCloseSeconds);
    clip.Property<ui::Group>("", "alpha", &ui::Group::alpha, {{0, 1}, {kCloseSeconds, 0, Ease::Out}})
        .Scale(kWindow, {{0, Vec3{1}}, {kCloseSeconds, kWindowAway, Ease::Out}});
    return clip;
}

std::shared_ptr<const AnimatorGraph> MakeMenuGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddBool("IsOpen").AddBool("DidOpen");
    graph->AddState("Closed").AddState("Open", OpenClip()).AddState("Close", CloseClip());
    graph->AddTransition({.from = "Closed", .to = "Open", .when = {IsTrue("IsOpen")}});
    graph->AddTransition({.from = "Open", .to = "Close", .when = {IsFalse("IsOpen")}});
    // Leaving Close takes no condition, only the end of the clip. No transition leads from Close
    // to Open, so a menu opened again while closing first finishes its 0.2 seconds and then opens
    // from Closed.
    graph->AddTransition({.from = "Close", .to = "Closed", .exitTime = 1});
    graph->AddBehaviour<GameEngineMenuAnimationBehaviourOpen>("Open");
    graph->AddBehaviour<GameEngineMenuAnimationBehaviourClose>("Close");
    return graph;
}

Node& PartOf(Menu& menu, const char* name) {
    // Hidden parts are found too, so a body can be reached while it is switched off. The frame
    // must have been added before.
    return *Handle(menu.GetNode().FindDescendant(name, Inactive::Include));
}

/// A wheel that turns, with a text below it.
GameEnginePanelSpinner& AddSpinner(Node& node, NodeRef plate, std::string text) {
    auto& spinner = node.Add<GameEnginePanelSpinner>();
    AsColumn(plate, 16, Align::Center, Margins::Symmetric(32, 28));
    // The column stretches the hub to its full width, while the wheel inside stays 84 square in
    // the middle. Placed directly in the column, the wheel would be widened.
    spinner.image = Size(Picture(Height(Area(plate, "Hub"), 84), "Wheel", SpinnerPicture()), Vec2{84}).GetNode();
    spinner.labelText = Label(plate, kHeading.Sized(22).Wrapped(), std::move(text));
    return spinner;
}

/// Holds the spinner back for a moment, so that a quick answer does not make the screen blink.
class LateFadeIn final : public Component {
    void OnCreate() override { ui::FadeTo(GetNode().Require<ui::Group>(), 1, 0.15f, 0.15f); }
};

void BuildSpinner(Node& node) {
    ui::BoxOf(node).Stretch();
    // Starts invisible. LateFadeIn requires this group when it is created, so the group has to be
    // added first.
    node.Add<ui::Group>().alpha = 0;
    node.Add<LateFadeIn>();
    Patch(node, "Dim", kNavyDeep.WithAlpha(0.55f));
    // The width is fixed at 420 and only the height follows the content, so a longer text wraps
    // and makes the panel taller.
    AddSpinner(node, FitContent(Size(Panel(node), {420, ui::kNoSize}), false, true), "PLEASE WAIT...");
}

Node& AddLoadingScreen(Node& root) {
    Node& screen = root.AddChild("CanvasLoading");
    ui::AddCanvas(screen, kLoadingOrder);
    ui::Image& sky = Patch(screen, "Sky", kNavyLight);
    sky.shape.bottomShade = kWhite.Shaded(0.4f);
    // Keeps taps from reaching the menus beneath while loading.
    sky.takesHits = true;
    AddSpinner(screen, Area(screen, "Middle"), "LOADING...");
    return screen;
}

}  // namespace

MenuScene AddMenuScene(Node& root) {
    auto& manager = root.AddChild("MenuManager").Add<MenuManager>();
    Node& canvas = root.AddChild("Canvas");
    ui::AddCanvas(canvas);
    manager.canvasLoading = AddLoadingScreen(root);
    // The order of this list is the drawing order. Braces evaluate their elements from left to
    // right, so Backdrop becomes the first sibling and Popups the last, on top.
    return {manager, Area(canvas, "Backdrop"), Area(canvas, "Screens"), Area(canvas, "Header"), Area(canvas, "Popups")};
}

void PrepareMenuNode(Node& node) {
    // Built once, at the first menu, and shared as const by all of them.
    static const std::shared_ptr<const AnimatorGraph> graph = MakeMenuGraph();
    ui::BoxOf(node).Stretch();
    node.Add<ui::Group>();
    node.Add<Animator>(graph).unscaledTime = true;
}

Node& Sheet(Menu& menu) {
    Node* sheet = menu.GetNode().FindChild(kSheet);
    return sheet ? *sheet : Area(menu, kSheet);
}

void AddScreenFrame(Menu& menu, std::string title, std::string location) {
    menu.location = std::move(location);
    // Undoes the value that AsMenu sets for bare menus.
    menu.dontShowNewsFeed = false;
    const float rowTop = kHeaderHeight + 8;
    auto& row = Named(Row(Sheet(menu), kGap, Align::Left), kTitleRow);
    Dock(row, Align::Top, kTouchSize, {kMargin, kMargin, rowTop, 0});
    // The title takes the room left in the row, which pushes whatever is added after it to the
    // right edge.
    Named(Grow(Label(row, kTitle.Left().OverPicture(), std::move(title))), kTitleName);
    // The body starts one gap below the title row. This inset repeats the row's top and height, so
    // a change to the row has to be made here too.
    Fill(Area(Sheet(menu), kBodyName), {kMargin, kMargin, rowTop + kTouchSize + kGap, 20});
}

ui::Image& Scrim(Menu& menu, float darkness) {
    ui::Image& scrim = Patch(menu, "Scrim", kNavyDeep.WithAlpha(darkness));
    scrim.takesHits = true;
    // The first sibling is drawn behind the others, so the scrim may also be added after the
    // window. As a child of the menu and not of the window, it fades without scaling.
    scrim.GetNode().SetSiblingIndex(0);
    return scrim;
}

Node& Window(Menu& menu, Vec2 size) {
    return Place(Area(menu, kWindow), Align::Center, {}, size);
}

void AddPopupFrame(Menu& menu, std::string title, Vec2 size) {
    menu.audioClipOpen = Sounds().Get(content::sounds::kMenuOpen);
    Scrim(menu);
    Node& window = Window(menu, size);
    Panel(window);
    ui::Image& band = Patch(window, "TitleBand", kNavyLight, {kPanelRadius - 2, 0});
    // The band covers 2 to 72 below the window's top edge and leaves a rim of 2 around it. Its
    // corner radius is smaller by the same 2, so the curves run parallel.
    Dock(band, Align::Top, kPopupTitleHeight - 2, Margins::All(2));
    // Equal insets of 72 keep a long title clear of the corner button and centred in the band.
    Named(Fill(Label(band, kTitle.Sized(32), std::move(title)), Margins::Symmetric(kPopupTitleHeight, 0)), kTitleName);
    Fill(Area(window, kBodyName), {kMargin, kMargin, kPopupTitleHeight + 20, kMargin});
}

Node& Body(Menu& menu) {
    return PartOf(menu, kBodyName);
}
ui::Label& TitleOf(Menu& menu) {
    return PartOf(menu, kTitleName).Require<ui::Label>();
}
Node& TitleRow(Menu& menu) {
    return PartOf(menu, kTitleRow);
}

// Decides by what the menu holds at this moment, so the frame has to come first. A window gets a
// cross in its corner, a title row gets the arrow, and a menu with neither gets the arrow at the
// top left of its sheet, which is made here if needed.
ui::Button& BackButton(Menu& menu) {
    Node* window = menu.GetNode().FindChild(kWindow);
    Node* row = menu.GetNode().FindDescendant(kTitleRow, Inactive::Include);
    ui::Button& button = window ? IconButton(*window, "Back", "close")
                                : IconButton(row ? *row : Sheet(menu), "Back", "arrow-left", kBlue);
    if (window)
        Place(button, Align::TopRight, {-8, -7});
    else if (row)
        button.GetNode().SetSiblingIndex(0);
    else
        Place(button, Align::TopLeft, {kMargin, -kMargin});
    Shortcut(button, "UICancel");
    return button;
}

void RegisterKit() {
    Templates().Register("GameEnginePanelSpinner", BuildSpinner);
    RegisterPictures();
}

}  // namespace fw::kit
