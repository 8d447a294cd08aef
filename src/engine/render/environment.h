#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fw {

struct Sky {
    Color zenith = Color::Hex(0x2F8FEA);
    Color horizon = Color::Hex(0xC9ECFA);  // also the fog's colour
    Color cloud = kWhite;
    int cloudCount = 14;
    Color hills = Color::Hex(0x7DB9C9);  // the far ranges that ring the horizon
    float hillHeight = 5;                // degrees; 0 for an open horizon
    std::optional<Color> snowCaps;       // turns the ranges into snowy peaks
    uint64_t seed = 1;

    bool operator==(const Sky&) const = default;
};

/// The light that comes from everywhere: what a surface in shadow gets.
struct Ambient {
    Color above{0.63f, 0.69f, 0.82f};
    Color below{0.62f, 0.60f, 0.62f};
};

struct Fog {
    bool enabled = true;
    float start = 45;  // m from the camera
    float end = 170;   // m; fogged surfaces further away are not drawn
};

/// The sky, fog and ambient light of the scene. Without one there is no sky or fog, and a neutral light for showing
/// models in menus.
class Environment : public Component {
public:
    /// The one that began to run last, or null.
    static Environment* Current();

    Sky sky;
    Ambient ambient;
    Fog fog;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

enum class LightShadows { None, Hard, Soft };

/// The sun, shining along its node's +z. Only the one that began to run last counts.
class Light : public Component {
public:
    static Light* Current();

    Color color{0.44f, 0.37f, 0.22f};  // added to the ambient light on a surface that faces it
    LightShadows shadows = LightShadows::Soft;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The disc and glow of a Light on the same node, seen in the sky.
class LensFlare : public Renderer {
public:
    Color color = Color::Hex(0xFFF6D0);
    float size = 5;  // degrees across the disc

    void Submit(DrawQueue& queue) const override;
};

/// Gives the node an Environment and a child "Sun" with a Light and a LensFlare, turned by these Euler angles.
Environment& AddDaylight(Node& node, Vec3 sunAngles = {55, 35, 0});

}  // namespace fw
