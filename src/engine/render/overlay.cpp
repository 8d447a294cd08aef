/*
 * Runs Dear ImGui as an immediate-mode overlay and turns its output into triangles for a DrawList.
 * The first label, window or area of a tick opens an ImGui frame through BeginTick, Run closes it
 * in the Layout phase, and Paint can then draw it until the next frame opens. Windows and areas
 * both go through Panel, which restarts the numbering that BeginControl uses to identify the
 * controls inside. ImGui measures y downwards, while the pointer input and the draw list measure
 * it upwards, so y is flipped on the way in and on the way out.
 */
#include "engine/render/overlay.h"

#include <bit>

#include <imgui.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_time.h"

namespace fw {
namespace {

/// Twice the size that the built-in font was drawn for, so that it bears scaling both ways.
constexpr float kAtlasFontPixels = 26;
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
constexpr ImGuiWindowFlags kAreaFlags =
    kWindowFlags | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove;

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromImGui(ImVec2 v) {
    return {v.x, v.y};
}

// Stores the glyph coverage as the alpha of white pixels, so that the vertex colours alone decide
// the colour of the text. The font has to be added before the pixels are requested, because that
// request builds the atlas.
TexturePtr BuildFontAtlas(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.SizePixels = kAtlasFontPixels;
    config.OversampleH = config.OversampleV = 1;
    fonts.AddFontDefault(&config);

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    auto atlas = std::make_shared<Texture>(width, height);
    for (Color32& pixel : atlas->EditPixels()) pixel = {255, 255, 255, *coverage++};
    return atlas;
}

// The first touch takes precedence over the mouse, whose position alone can hover but not press. A
// touch that is over still gives its position while the button goes up, so the release lands on
// the control under the finger.
void FeedPointer(ImGuiIO& io) {
    const Input& input = GetInput();
    const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
    const Vec2 position = touch ? touch->position : input.MousePosition();
    io.MousePos = {position.x, io.DisplaySize.y - position.y};
    io.MouseDown[0] = touch && !touch->IsOver();
}

void AddCommands(DrawList& list, const ImDrawList& source, const TexturePtr& atlas, float screenHeight) {
    std::vector<Vertex2D> vertices;
    for (const ImDrawVert& vertex : source.VtxBuffer)
        vertices.push_back(
            {{vertex.pos.x, screenHeight - vertex.pos.y}, FromImGui(vertex.uv), std::bit_cast<Color32>(vertex.col)});

    // A command's indices count from the start of the whole vertex list, so it is passed all the
    // vertices with its own slice of the indices.
    for (const ImDrawCmd& command : source.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        const ImDrawIdx* first = source.IdxBuffer.Data + command.IdxOffset;
        // ImGui's clip rectangle holds left, top, right and bottom. Flipping swaps the vertical
        // edges: on a screen 600 high, 100 to 250 from the top becomes 350 to 500 from the bottom.
        list.AddTriangles({.texture = atlas,
                           .clip = Rect::FromCorners({clip.x, screenHeight - clip.w}, {clip.z, screenHeight - clip.y})},
                          vertices, std::vector<uint32_t>(first, first + command.ElemCount));
    }
}

}  // namespace

// The order of the members matters: the atlas is built from the fonts of the ImGui context, so the
// context must be created first.
struct Overlay::State {
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{ImGui::CreateContext(), ImGui::DestroyContext};
    TexturePtr atlas = BuildFontAtlas(*ImGui::GetIO().Fonts);
    bool isBuilding = false;  // between the tick's first control and its end
    // True while ImGui holds finished draw data that Paint may read.
    bool hasFrame = false;
    int controlCount = 0;
    // Empty outside a row; inside one, the number of controls placed so far.
    std::optional<int> controlsInRow;
};

Overlay::Overlay() : state(std::make_unique<State>()) {
    // Keeps ImGui from saving window positions to a file and loading them again.
    ImGui::GetIO().IniFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 3;
}

Overlay::~Overlay() = default;

void Overlay::Label(Rect rect, const std::string& text, const OverlayTextStyle& style) {
    BeginTick();
    ImFont* font = ImGui::GetFont();
    const Vec2 size = FromImGui(font->CalcTextSizeA(style.fontSize, FLT_MAX, 0, text.c_str()));
    // The anchor shares out the space that the text leaves free: text 80 wide in a rectangle 200
    // wide starts 60 from the left at anchor 0.5. The background list puts it behind the windows.
    ImGui::GetBackgroundDrawList()->AddText(font, style.fontSize,
                                            ToImGui(rect.Min() + (rect.Size() - size) * style.anchor),
                                            std::bit_cast<ImU32>(Pack(style.color)), text.c_str());
}

bool Overlay::Toggle(Rect rect, bool value, const std::string& text) {
    Area(rect, [&] { value = Toggle(value, text); });
    return value;
}

Rect Overlay::Window(int id, Rect rect, const std::string& title, const std::function<void()>& contents) {
    BeginTick();
    // The position applies just when the window appears, so that a drag is not undone in the next
    // tick.
    ImGui::SetNextWindowPos(ToImGui(rect.Min()), ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints({rect.width, 0}, {FLT_MAX, FLT_MAX});
    // ImGui identifies a window by what follows the ###, so the title may change without making it
    // a new window.
    Panel(fmt::format("{}###{}", title, id), kWindowFlags, [&] {
        contents();
        // The size and position have to be read inside the panel, while the window is still the
        // current one.
        const Vec2 corner = FromImGui(ImGui::GetWindowPos());
        rect = Rect::FromCorners(corner, corner + FromImGui(ImGui::GetWindowSize()));
    });
    return rect;
}

void Overlay::Area(Rect rect, const std::function<void()>& contents) {
    BeginTick();
    // Shifts the window by its padding, so that the contents rather than the invisible frame start
    // at the rectangle's corner.
    ImGui::SetNextWindowPos(ToImGui(rect.Min() - FromImGui(ImGui::GetStyle().WindowPadding)));
    ImGui::SetNextWindowSizeConstraints({rect.width, 0}, {FLT_MAX, FLT_MAX});
    // The corner serves as the identity, so areas shown together need different corners.
    Panel(fmt::format("area at {} {}", rect.x, rect.y), kAreaFlags, contents);
}

void Overlay::Row(const std::function<void()>& contents) {
    state->controlsInRow = 0;
    contents();
    state->controlsInRow.reset();
}

void Overlay::Label(const std::string& text) {
    BeginControl();
    // Lowers the text to the height of button text, so that they line up in a row.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
}

bool Overlay::Button(const std::string& text) {
    const std::string id = BeginControl();
    const float textWidth = ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    // Width 0 lets ImGui fit a button in a row to its text. Elsewhere it fills the line: text that
    // needs 58 pixels gets 200 if 200 are free.
    const float width = state->controlsInRow ? 0 : std::max(textWidth, ImGui::GetContentRegionAvail().x);
    return ImGui::Button((text + id).c_str(), {width, 0});
}

bool Overlay::Toggle(bool value, const std::string& text) {
    ImGui::Checkbox((text + BeginControl()).c_str(), &value);
    return value;
}

int Overlay::Toolbar(int selected, std::span<const std::string> labels) {
    const std::string id = BeginControl();
    for (int i = 0; i < std::ssize(labels); ++i) {
        if (i > 0) ImGui::SameLine();
        // The buttons share one control number and differ in the suffix, as in ###4.0 and ###4.1.
        ImGui::RadioButton(fmt::format("{}{}.{}", labels[size_t(i)], id, i).c_str(), &selected, i);
    }
    return selected;
}

float Overlay::Slider(float value, float min, float max) {
    ImGui::SliderFloat(BeginControl().c_str(), &value, min, max, "%.1f", ImGuiSliderFlags_NoInput);
    // ImGui leaves a value that came in out of range as it is until the user drags, hence the
    // clamp.
    return Clamp(value, min, max);
}

void Overlay::Paint(DrawList& list) const {
    if (!state->hasFrame) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, size_t(data.CmdListsCount)))
        AddCommands(list, *source, state->atlas, data.DisplaySize.y);
}

void Overlay::Run(Phase phase) {
    if (phase != Phase::Layout) return;
    // A tick without any overlay call leaves hasFrame false, so the previous controls disappear.
    state->hasFrame = std::exchange(state->isBuilding, false);
    if (state->hasFrame) ImGui::Render();
}

void Overlay::BeginTick() {
    // Later calls in the same tick join the frame that is already open.
    if (std::exchange(state->isBuilding, true)) return;
    // NewFrame invalidates the old draw data, so Paint must not reach for it from here on.
    state->hasFrame = false;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(GetScreen().Size());
    io.DeltaTime = kTickSeconds;
    // ImGui works out hovering and clicks in NewFrame, so the pointer has to be set before it.
    FeedPointer(io);
    ImGui::NewFrame();
}

std::string Overlay::BeginControl() {
    if (!state->isBuilding) throw std::logic_error("An overlay control belongs in a window or an area");
    // The first control of a row starts a new line, and those after it stay on that line.
    if (state->controlsInRow && (*state->controlsInRow)++ > 0) ImGui::SameLine();
    return fmt::format("###{}", ++state->controlCount);
}

void Overlay::Panel(const std::string& name, int flags, const std::function<void()>& contents) {
    // ImGui aborts the process over a window that is left open, so this one is closed even if the contents throw.
    struct OpenWindow {
        ~OpenWindow() { ImGui::End(); }
    };

    ImGui::Begin(name.c_str(), nullptr, flags);
    const OpenWindow open;
    // Scales from the atlas size to the wanted one: 16 pixels is 16 / 26, or about 0.62. The lower
    // limit of 1 keeps the scale above zero.
    ImGui::SetWindowFontScale(std::max(fontSize, 1.0f) / kAtlasFontPixels);
    // ImGui keeps identities apart by window, so numbering can restart here. A control thus keeps
    // its number whatever other windows show, as long as the controls before it in its own panel
    // stay the same.
    state->controlCount = 0;
    state->controlsInRow.reset();
    contents();
}

}  // namespace fw
