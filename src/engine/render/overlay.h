#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/runtime.h"

namespace fw {

struct OverlayTextStyle {
    float fontSize = 16;  // pixels
    Color color;
    Vec2 anchor{0, 0};  // within the rectangle: (0, 0) upper left, (0.5, 1) lower centre
};

/// Immediate-mode controls for developers, on top of everything. Call it from OnUpdate in every tick in which the
/// controls should show; it needs no GL. Rectangles are screen pixels from the TOP left.
class Overlay : public System {
public:
    Overlay();
    ~Overlay() override;

    float fontSize = 16;  // pixels, for the windows and areas that follow

    void Label(Rect rect, const std::string& text, const OverlayTextStyle& style);
    bool Toggle(Rect rect, bool value, const std::string& text);

    /// Lays the controls that `contents` makes out from top to bottom. A window grows to fit, can be dragged, and
    /// answers where it is now.
    Rect Window(int id, Rect rect, const std::string& title, const std::function<void()>& contents);
    /// The same without a frame.
    void Area(Rect rect, const std::function<void()>& contents);

    // These go inside a window or an area, and answer the value as the user has left it.
    void Row(const std::function<void()>& contents);
    void Label(const std::string& text);
    bool Button(const std::string& text);
    bool Toggle(bool value, const std::string& text);
    int Toolbar(int selected, std::span<const std::string> labels);
    float Slider(float value, float min, float max);

    /// Adds what the last tick showed.
    void Paint(DrawList& list) const;
    void Run(Phase phase) override;

private:
    struct State;

    void BeginTick();
    /// Answers the suffix that identifies the control, whatever its text.
    std::string BeginControl();
    void Panel(const std::string& name, int flags, const std::function<void()>& contents);

    std::unique_ptr<State> state;
};

}  // namespace fw
