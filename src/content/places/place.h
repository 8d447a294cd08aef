#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/material.h"
#include "engine/render/terrain_renderer.h"
#include "game/ride/terrain_texture_data.h"

namespace fw::content {

/// The terrain's four layers, as course files name them.
enum class Layer {
    Ground,  // all that is not painted; slow
    Soft,    // shores and pits; slow
    Track,   // fast
    Accent,  // a second fast surface, or Snow in a snowy place
};

/// A model that is scattered, or placed by its name. Its origin is where it meets the ground and its front faces -z;
/// let it reach a little below the origin, for slopes.
struct PropKind {
    MeshPtr mesh;     // the part that never moves; may be null
    MeshPtr farMesh;  // a simpler stand-in
    MaterialPtr material;
    float radius = 1;           // m of ground that it needs
    float solidRadius = 0;      // m of an upright post that stops a bike; 0 to ride through
    bool floats = false;        // it stands on the water, not on the ground
    bool levelsGround = false;  // placed by name, it gets level ground to stand on: buildings
    /// Adds moving parts, colliders or sounds to a node that has the prop's pose.
    std::function<void(Node&)> furnish;
};

/// How one kind of prop is strewn over every course of a place. None lands on the track or a steep slope, in another,
/// or where it would hide a rider.
struct Scatter {
    std::string prop;
    float density = 1;       // tries for each 1000 m²
    Vec2 distance{5, 1000};  // m from the track's edge, nearest and furthest
    Vec2 scale{0.8f, 1.25f};
    float clumping = 0;        // 0 spreads them evenly; 1 gathers them in groves
    std::vector<Color> tints;  // one of these multiplies each prop's colours
    bool squared = false;      // turned by quarter turns only: houses, crates
    float drawDistance = 0;    // m; set it on all that is small, which then casts no shadow either
    GraphicsPreset lowestPreset = GraphicsPreset::Low;
};

/// The land away from the track.
struct Relief {
    float hillHeight = 5;     // m
    float hillSize = 45;      // m from one top to the next
    float terraceHeight = 0;  // m; above 0 the hills rise in steps, like mesas
    /// The height, above the track's, to which the land rises or falls on its far side (+z), and on the other three.
    /// Below the water level it ends in the open sea.
    float farHorizon = 12, nearHorizon = 7;
};

struct WaterLook {
    Color deep = Color::Hex(0x1E9BDC), shallow = Color::Hex(0x4FD2E3), foam = Color::Hex(0xF0FCFF);
};

/// The colours of what is built along the track.
struct Trim {
    Color signal = Color::Hex(0xFF7A1A);  // ramps, loops and boost pads; nothing else should have it
    Color marking = kWhite;               // arrows and lines on the track
    Color kerb = Color::Hex(0xE5484D);
    Color deck = Color::Hex(0xC08A52);   // bridges, planks and walls
    Color frame = Color::Hex(0x7A5233);  // their posts and sides
    Color stone = Color::Hex(0xA9AEB5);  // tunnels and blocks
};

/// The look that several courses share.
struct Place {
    Sky sky;
    Ambient ambient;
    Fog fog;
    Vec3 sunAngles{52, 30, 0};  // keep it high and behind the camera
    Color sunlight = Color{0.44f, 0.37f, 0.22f};
    std::function<void(Node&)> weather;  // fills a node that stays ahead of the camera: snowflakes

    TerrainPalette layers;  // both by Layer
    std::array<TerrainTextureData::TerrainTexture, TerrainData::kLayerCount> surfaces;
    Relief relief;
    std::optional<float> waterLevel;  // for courses that name none
    WaterLook water;
    Trim trim;

    std::map<std::string, PropKind, std::less<>> props;  // landmarks too; the common props are added to them
    std::vector<Scatter> scatter;                        // large props first: earlier ones take the ground
};

/// Empty for an unknown name.
std::optional<Place> MakePlace(std::string_view name);

}  // namespace fw::content
