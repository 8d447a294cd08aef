/*
 * Gives the setting enums their printable names and fills in the quality fields from a table with
 * one row per preset.
 */
#include "engine/render/graphics_settings.h"

#include "engine/scene/runtime.h"

namespace fw {

// The view outlives the array because it points at a string literal. Names must stand in the
// enum's order, and `at` throws for a value beyond them.
std::string_view NameOf(ShadowMode mode) {
    return std::array{"Off", "HardOnly", "All"}.at(size_t(mode));
}

std::string_view NameOf(ShadowResolution resolution) {
    return std::array{"Low", "Medium", "High", "VeryHigh"}.at(size_t(resolution));
}

std::string_view NameOf(ShadowProjection projection) {
    return std::array{"CloseFit", "StableFit"}.at(size_t(projection));
}

void GraphicsSettings::SetPreset(GraphicsPreset value) {
    constexpr struct {
        ShadowMode shadows;
        ShadowResolution resolution;
        int cascades;
        int antiAliasing;
        float detailDistance;
    } kPresets[] = {
        {ShadowMode::Off, ShadowResolution::Low, 1, 0, 0.7f},
        {ShadowMode::All, ShadowResolution::Medium, 1, 2, 0.85f},
        {ShadowMode::All, ShadowResolution::High, 2, 4, 1.0f},
    };
    // Clamping keeps the table index within 0..2. High, for instance, gives 2 cascades, 4 samples
    // and a distance scale of 1.
    preset = Clamp(value, GraphicsPreset::Low, GraphicsPreset::High);
    const auto& chosen = kPresets[size_t(preset)];
    shadows = chosen.shadows;
    shadowResolution = chosen.resolution;
    shadowProjection = ShadowProjection::StableFit;
    shadowCascades = chosen.cascades;
    antiAliasing = chosen.antiAliasing;
    detailDistance = chosen.detailDistance;
}

GraphicsSettings& Graphics() {
    return Service<GraphicsSettings>();
}

}  // namespace fw
