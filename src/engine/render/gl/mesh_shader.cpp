/*
 * Turns a bit mask of features into one GLSL program and feeds it the uniforms for a view and its
 * items. FeaturesFor and CasterFeaturesFor work out the mask, the constructor compiles the shared
 * sources with a #define for each set bit, then Begin loads what a whole view shares and SetItem
 * what belongs to one item. SetItem writes to whichever program is current, so Begin on the same
 * variant has to come first. A uniform that a variant does not use has location -1, which GL
 * ignores, so values are set without asking which features are on.
 */
#include "engine/render/gl/mesh_shader.h"

#include <glm/gtc/type_ptr.hpp>

namespace fw::gl {
namespace {

// A name's position is its bit number, from 1 << 0 for the first to 1 << 8 for the last. The order
// must follow the Feature enum, or a mask would switch on the wrong parts of the sources.
constexpr std::array kFeatureNames{"LIT",    "GLOSS",   "SHADOWED", "FOGGED",    "TEXTURED",
                                   "CUTOUT", "BLENDED", "WAVES",    "DEPTH_ONLY"};

/// Surfaces are looked up this far outside themselves, so that they do not shadow themselves.
constexpr float kShadowOffsetTexels = 1.2f;
/// The waves' speeds are whole multiples of a tenth, so they repeat after this long.
constexpr double kWavePeriodSeconds = 20 * double(kPi);

// SHADOWED reads the normal that only LIT declares, so a mask with the first but not the second
// would not compile. Under SHADOWED the sunlight travels apart from the other light, so that the
// fragment shader can dim it alone. The slant curve lifts a facing of 0.5 to 0.675 and leaves 1 at
// 1.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uWorldToClip, uWorldToShadow, uModel;
uniform mat3 uNormalTransform;
uniform vec3 uEye, uToSun, uSunColor, uSkyLight, uGroundLight;
uniform vec4 uColor, uFogPlane, uUvTransform;
uniform float uCoverage, uGloss, uShadowOffset, uTime, uWaveHeight;

out vec3 vColor;
out float vAlpha;
out float vFog;
out vec2 vUv;
out vec3 vSunlight;
out vec3 vShadowPlace;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = aColor * uColor;
#ifdef WAVES
    world.y += uWaveHeight * sin(world.x * 0.5 + uTime * 1.3) * cos(world.z * 0.4 + uTime * 0.9);
    base.rgb += 0.035 * sin(aUv.x + uTime * 1.6);
#endif
    gl_Position = uWorldToClip * world;

    vec3 color = base.rgb;
    vec3 sunlight = vec3(0.0);
#ifdef LIT
    vec3 normal = normalize(uNormalTransform * aNormal);
    color *= mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    // Brighter at a slant than real light, so that walls and signs keep their colour under a high sun.
    float facing = max(dot(normal, uToSun), 0.0);
    sunlight = base.rgb * uSunColor * (facing * (1.7 - 0.7 * facing));
#ifdef GLOSS
    vec3 toEye = normalize(uEye - world.xyz);
    float rim = 1.0 - abs(dot(normal, toEye));
    color += uSkyLight * (uGloss * 0.4 * rim * rim * rim);
    sunlight += uSunColor * (uGloss * pow(max(dot(normal, normalize(toEye + uToSun)), 0.0), 14.0));
#endif
#endif

#ifdef BLENDED
    color *= base.a;
    sunlight *= base.a;
    vAlpha = base.a * uCoverage;
#endif
#ifdef SHADOWED
    vSunlight = sunlight;
    vShadowPlace = (uWorldToShadow * vec4(world.xyz + normal * uShadowOffset, 1.0)).xyz * 0.5 + 0.5;
#else
    color += sunlight;
#endif
#ifndef DEPTH_ONLY
    vColor = color;
#endif
#ifdef FOGGED
    vFog = dot(uFogPlane, world);
#endif
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
)";

// Texels arrive premultiplied, so a cutout divides by alpha to get its full colour back; the
// discard before it rules out dividing by zero. Shadows fade towards the map's border: 0.42 from
// the middle gives 0.42 * 12.5 - 5.25 = 0, and 0.5 gives 1, which is full sun. The fog colour is
// scaled by alpha to stay premultiplied, so an additive surface, whose alpha is 0, fades to
// nothing.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uFogColor;

in vec3 vColor;
in float vAlpha;
in float vFog;
in vec2 vUv;
in vec3 vSunlight;
in vec3 vShadowPlace;

#ifndef DEPTH_ONLY
out vec4 oColor;
#endif

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
#endif

#ifndef DEPTH_ONLY
    vec4 color = vec4(vColor, 1.0);
#ifdef SHADOWED
    vec2 fromMiddle = abs(vShadowPlace.xy - 0.5);
    float faded = clamp(max(fromMiddle.x, fromMiddle.y) * 12.5 - 5.25, 0.0, 1.0);
    color.rgb += vSunlight * max(texture(uShadowMap, vShadowPlace), faded);
#endif
#ifdef TEXTURED
    color.rgb *= texel.rgb;
#endif
#ifdef BLENDED
    color.a = vAlpha;
#ifdef TEXTURED
    color.a *= texel.a;
#endif
#endif
#ifdef FOGGED
    color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vFog, 0.0, 1.0));
#endif
    oColor = color;
#endif
}
)";

// A mask of 9, kLit and kFogged, gives the two lines for LIT and FOGGED.
std::string DefinesFor(uint32_t features) {
    std::string defines;
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit)
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    return defines;
}

void Set(GLint location, float value) {
    glUniform1f(location, value);
}
void Set(GLint location, Vec3 value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void Set(GLint location, Vec4 value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
// Nothing is transposed, because glm stores matrices by column, as GL reads them.
void Set(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

uint32_t MeshShader::FeaturesFor(const DrawItem& item, const View& view) {
    const Material& material = item.material;
    uint32_t wanted = 0;
    if (material.lit) wanted |= kLit;
    if (material.lit && material.gloss > 0 && view.gloss) wanted |= kGloss;
    // An item that the sun's frustum does not touch has no depths to compare with, so it takes
    // full sunlight without a lookup.
    if (material.lit && view.shadows && view.shadows->frustum.Touches(item.bounds)) wanted |= kShadowed;
    // Up to the fog's start the factor is clamped to 0, so an item that lies wholly nearer looks
    // the same without fog.
    if (material.fogged && view.fog && view.FurthestDepth(item.bounds) > view.fog->start) wanted |= kFogged;
    if (material.texture) wanted |= kTextured;
    if (material.texture && material.surface == Surface::Cutout) wanted |= kCutout;
    if (material.surface == Surface::Transparent || material.surface == Surface::Additive) wanted |= kBlended;
    if (item.waveHeight > 0) wanted |= kWaves;
    return wanted;
}

uint32_t MeshShader::CasterFeaturesFor(const DrawItem& item) {
    // Holes are made by discard, so a cutout caster still needs its texture to let the sun through
    // them.
    const bool hasHoles = item.material.texture && item.material.surface == Surface::Cutout;
    return kDepthOnly | (hasHoles ? kTextured | kCutout : 0);
}

MeshShader::MeshShader(uint32_t features)
    : features(features),
      program(kVertexSource, kFragmentSource, DefinesFor(features)),
      worldToClip(program.Uniform("uWorldToClip")),
      eye(program.Uniform("uEye")),
      toSun(program.Uniform("uToSun")),
      sunColor(program.Uniform("uSunColor")),
      skyLight(program.Uniform("uSkyLight")),
      groundLight(program.Uniform("uGroundLight")),
      fogPlane(program.Uniform("uFogPlane")),
      fogColor(program.Uniform("uFogColor")),
      worldToShadow(program.Uniform("uWorldToShadow")),
      shadowOffset(program.Uniform("uShadowOffset")),
      time(program.Uniform("uTime")),
      model(program.Uniform("uModel")),
      normalTransform(program.Uniform("uNormalTransform")),
      color(program.Uniform("uColor")),
      coverage(program.Uniform("uCoverage")),
      uvTransform(program.Uniform("uUvTransform")),
      gloss(program.Uniform("uGloss")),
      waveHeight(program.Uniform("uWaveHeight")) {
    // glUniform1i writes to the current program, hence Use first. uTexture keeps GL's initial
    // value, unit 0.
    program.Use();
    glUniform1i(program.Uniform("uShadowMap"), kShadowMapUnit);
}

void MeshShader::Begin(const View& view) const {
    program.Use();
    // A depth-only variant draws from the sun's side, so its view must have shadows.
    Set(worldToClip, features & kDepthOnly ? view.shadows->worldToClip : view.worldToClip);
    Set(eye, view.position);
    Set(toSun, view.toSun);
    Set(sunColor, Rgb(view.sunColor));
    Set(skyLight, Rgb(view.ambient.above));
    Set(groundLight, Rgb(view.ambient.below));
    // The remainder is taken in double, before the loss of precision in a float. One period turns
    // the speeds 1.3, 0.9 and 1.6 through 13, 9 and 16 whole circles, so the waves do not jump
    // when time wraps.
    Set(time, float(std::fmod(Time::Now(), kWavePeriodSeconds)));
    if (view.fog) {
        // At least 1, so that a fog whose start and end coincide does not divide by zero.
        const float depth = std::max(view.fog->end - view.fog->start, 1.0f);
        // Packs the fog's ramp into a plane, which leaves one dot product per vertex. With a start
        // of 50 and an end of 150, a point 100 ahead gives (100 - 50) / 100 = 0.5.
        Set(fogPlane, Vec4(view.forward, -Dot(view.forward, view.position) - view.fog->start) / depth);
        Set(fogColor, Rgb(view.background));
    }
    if (view.shadows) {
        Set(worldToShadow, view.shadows->worldToClip);
        Set(shadowOffset, view.shadows->texelSize * kShadowOffsetTexels);
    }
}

void MeshShader::SetItem(const DrawItem& item) const {
    const Material& material = item.material;
    Set(model, item.transform);
    glUniformMatrix3fv(normalTransform, 1, GL_FALSE, glm::value_ptr(NormalTransform(item.transform)));
    Set(color, Vec4(Rgb(material.color), material.color.a));
    // Zero coverage gives an additive surface alpha 0 while its colour stays multiplied by the
    // real alpha.
    Set(coverage, material.surface == Surface::Additive ? 0.0f : 1.0f);
    Set(uvTransform, Vec4(material.textureScale, material.textureOffset));
    Set(gloss, material.gloss);
    Set(waveHeight, item.waveHeight);
}

}  // namespace fw::gl
