/*
 * Pins down the behaviour of the game's small helpers with fixed inputs and worked results, from
 * angle math and text parsing to picture scaling and the merging of mesh colliders. The plain
 * tests call code that needs no running game. Those built on GameTest use its virtual clock,
 * scene, screen, files, log or physics. Cube builds the input for the collider test at the end,
 * where the tool's steps work on one shared level node and depend on their order.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_fixed_random.h"
#include "game/foundation/game_engine_math.h"
#include "game/foundation/game_engine_mesh_collider_combine.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_texture_scale.h"
#include "game/foundation/game_extensions.h"
#include "game/foundation/screen_borders.h"
#include "game/foundation/version.h"
#include "game/game_test.h"

namespace fw {
namespace {

using UtilitiesTest = GameTest;
using namespace GameEngineMath;
using namespace GameEngineMisc;

TEST(FrameworkMath, RescalingAnglesAndRectangles) {
    // Without clamping the result may leave the target range: 15 lies half a range beyond 10,
    // which gives 1.5.
    EXPECT_FLOAT_EQ(ScaleValueWithSource(15, 0, 10, 0, 1), 1.5f);
    EXPECT_FLOAT_EQ(ScaleValueWithSourceClamped(5, 10, 0, 2, 3), 2) << "reversed bounds answer an end";
    EXPECT_FLOAT_EQ(ScaleValueInvertedWithSourceClamped(-1, 0, 10, 1, 0), 1);
    EXPECT_FLOAT_EQ(ToAngleD({0, 1}), 90);
    EXPECT_FLOAT_EQ(DeprecatedAngle({0, 0}, {1, 0}), 90);
    // -170 and 170 are compared the short way across 180, which gives 20. An angle above 180 is
    // not brought back into range first, so 10 and 350 give 340.
    for (const auto& [a, b, difference] : {std::tuple{-170, 170, 20}, {170, -170, 20}, {-10, 20, 30}, {10, 350, 340}})
        EXPECT_FLOAT_EQ(GetAngleDifferenceBetweenDAngles(a, b), difference);
    // The same rectangle reaches down from y = 0 to -2 when its origin is the top left corner, and
    // up to 2 when it is the bottom left one. Points on the edge count as inside.
    EXPECT_TRUE(DoesLeftTopRectContainPoint({0, 0, 2, 2}, {2, -2}));
    EXPECT_FALSE(DoesLeftBottomRectContainPoint({0, 0, 2, 2}, {2, -2}));
    // The nearest corner is (2, 0), 3 away across and 4 away down, hence 5.
    EXPECT_FLOAT_EQ(DistancePointToRectangle({5, -4}, {0, 0, 2, 2}), 5);
}

TEST(FixedRandom, FollowsItsSequence) {
    GameEngineFixedRandom random;
    // The numbers themselves are the contract: any change to the arithmetic that shifts the
    // sequence fails here.
    for (int expected : {38, 7719, 21238, 2437, 8855}) EXPECT_EQ(random.Random(), expected);
    random.Seed(1);
    // Reversed bounds answer the first one instead of failing.
    EXPECT_EQ(random.Random(7, 3), 7);
    EXPECT_EQ(random.Random(10, 19), 17);
    EXPECT_FLOAT_EQ(random.Random(0.0f, 10.0f), 0.6334f);
}

TEST(FrameworkTexts, ListsVectorsAndVersions) {
    EXPECT_TRUE(CommaSeparatedStringMatches("Android, iOS", "ios"));
    // The gap between the two commas is an empty entry and matches the empty text, while an empty
    // list has no entries to match.
    EXPECT_TRUE(CommaSeparatedStringMatches("a,,b", ""));
    EXPECT_FALSE(CommaSeparatedStringMatches("", ""));
    // Blanks are skipped and a third component is ignored, but fewer than two throw.
    EXPECT_EQ(Vector2FromString("1.5, -2,9"), Vec2(1.5f, -2));
    for (const char* bad : {"", "1", "1,x"}) EXPECT_THROW(Vector2FromString(bad), FormatError) << bad;
    // A part that is absent sorts below a part that is 0, and parts compare as numbers, so 10
    // comes after 9.
    EXPECT_LT(Version("1.2"), Version("1.2.0"));
    EXPECT_LT(Version("1.9.9"), Version("1.10"));
    for (const char* bad : {"1", "1..2", "1.-2", "1.2.3.4.5", "v1.2"}) EXPECT_THROW(Version{bad}, FormatError) << bad;
    // A begun minute counts in full once the first has passed, so 61 seconds show 2, yet half a
    // second shows 0.
    for (const auto& [seconds, text] : {std::pair{0.5, "0 min"}, {60, "1 min"}, {61, "2 min"}})
        EXPECT_EQ(GetMins(seconds), text);
}

TEST(FrameworkTexts, DictionaryReadsConvertOrAnswerNothing) {
    using GameEngineDictionaryExtensions::TryGetValue;
    const Json dict = {{"n", 5}, {"flag", true}, {"text", "2.5"}, {"null", nullptr}, {"nested", Json::object()}};
    EXPECT_EQ(TryGetValue<std::string>(dict, "n"), "5");
    EXPECT_EQ(TryGetValue<std::string>(dict, "flag"), "True");
    EXPECT_EQ(TryGetValue<float>(dict, "text"), 2.5f);
    // "2.5" is not cut down to 2; text that is no whole number gives nothing.
    EXPECT_EQ(TryGetValue<int>(dict, "text"), std::nullopt);
    for (const char* key : {"null", "nested", "missing"}) EXPECT_EQ(TryGetValue<std::string>(dict, key), std::nullopt);
}

TEST_F(UtilitiesTest, CountdownShowsDaysFromTheSecondOne) {
    std::string text;
    for (const auto& [seconds, expected] : {std::pair{-5, "00:00:00"},
                                            {0, "00:00:00"},
                                            {90061, "25:01:01"},
                                            {172799, "47:59:59"},
                                            {172801, "2d, 00:00:01"}}) {
        // The virtual clock stands still between making the date and reading it, so the seconds
        // come back exactly. A past date answers -1 whatever its distance. 90061 seconds are 25 h,
        // 1 min and 1 s, and hours run on up to 47 until two full days, 172800 seconds, are
        // reached.
        EXPECT_EQ(GetTimeUntilString(DateTime::UtcNow() + TimeSpan::Seconds(seconds), text), std::max(seconds, -1));
        EXPECT_EQ(text, expected);
    }
}

TEST_F(UtilitiesTest, DestroyedChildrenLeaveAtOnceAndDieLater) {
    Node& list = GetScene().AddNode("List");
    const Handle<Node> row = list.AddChild("Row");
    EXPECT_EQ(DestroyChildObjects(list), 1);
    EXPECT_EQ(list.ChildCount(), 0);
    Tick();
    // The node has left the list but still exists here, so the handle can be followed. A moment
    // later it has become empty.
    EXPECT_FALSE(row->IsActive());
    RunFor(0.15f);
    EXPECT_FALSE(row);
}

TEST_F(UtilitiesTest, SegmentsCrossTheScreenBorders) {
    GetScreen().Resize(800, 500);
    // A margin of 10 on a screen of 800 by 500 puts the right border at x = 790 and the top one at
    // y = 490.
    const ScreenBorders borders(10);
    EXPECT_EQ(borders.GetIntersection(BorderType::Right, {400, 250}, {790, 250}), Vec2(790, 250));
    EXPECT_EQ(borders.GetIntersection(BorderType::Top, {400, 250}, {400, 730}), Vec2(400, 490));
    // This segment runs along the bottom border itself, and a parallel line has no single crossing
    // point.
    EXPECT_EQ(borders.GetIntersection(BorderType::Bottom, {0, 10}, {900, 10}), std::nullopt);
    EXPECT_EQ(borders.GetIntersection(BorderType::Left, {400, 250}, {900, 250}), std::nullopt);
}

TEST_F(UtilitiesTest, PicturesShrinkToFitTheirText) {
    const auto noise = std::make_shared<Texture>(60, 60);
    // Random pixels hardly compress. 60 by 60 pixels of 3 bytes make 10800 bytes, so the text can
    // stay within 5000 characters only if the picture gets smaller.
    for (Color32& pixel : noise->EditPixels()) pixel = Pack(Color::Hex(uint32_t(GameRandom().Next())));

    const std::string text = TextureToString(noise, PixelFormat::RGB24, false, 5000).value();
    EXPECT_LE(text.size(), 5000u);
    EXPECT_LT(StringToSprite(text)->rect.width, 60);
    EXPECT_EQ(TextureToString(noise, PixelFormat::RGB24, true, 1), std::nullopt);
    // The shrinking works on a copy and leaves the caller's texture at its size.
    EXPECT_EQ(noise->Width(), 60);

    SaveTextureToFile(noise, "avatar.png");
    EXPECT_EQ(LoadTextureFromFile("avatar.png")->Pixel(5, 7), noise->Pixel(5, 7));
    WriteFileAtomically(FilesFolder() / "avatar.png", "no picture");
    EXPECT_EQ(LoadTextureFromFile("avatar.png"), nullptr);
    EXPECT_EQ(StringToTexture(EncodeBase64("no picture")), nullptr);
}

TEST(TextureScale, SamplesEveryRowAndCopesWithThinSources) {
    Texture ramp(1, 2, Pack(kBlack));
    ramp.SetPixel(0, 1, kWhite);
    GameEngineTextureScale::Bilinear(ramp, 3, 51);
    // Row y samples the source at y / 51, so the last row is at 50 / 51 and not quite white. The
    // tolerance is less than one step of an 8-bit channel, about 0.0039.
    for (int y = 0; y < 51; ++y) EXPECT_NEAR(ramp.Pixel(2, y).r, float(y) / 51, 0.003f) << y;

    Texture marked(4, 4);
    marked.SetPixel(2, 2, kWhite);
    // Halving the size makes target pixel (1, 1) take source pixel (2, 2), without any blending.
    GameEngineTextureScale::Point(marked, 2, 2);
    EXPECT_EQ(marked.Pixel(1, 1), kWhite);
    EXPECT_THROW(GameEngineTextureScale::Bilinear(marked, 4, 0), std::invalid_argument);
}

/// Six separate quads.
MeshPtr Cube(float halfSide) {
    Mesh mesh;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Rotating the components of an axis gives another axis: (1, 0, 0) becomes (0, 0, 1). With
        // the cross product, the two span the face.
        const Vec3 u{normal.y, normal.z, normal.x};
        const Vec3 v = Cross(normal, u);
        // The indices go in before the face's four vertices, so the current vertex count is the
        // index of its first corner.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(uint32_t(mesh.vertices.size()) + corner);
        for (const Vec3& offset : {-u - v, u - v, u + v, v - u})
            mesh.vertices.push_back({(normal + offset) * halfSide});
    }
    return Share(std::move(mesh));
}

TEST_F(UtilitiesTest, CollidersCombineWeldAndLoseTheirHiddenFaces) {
    Node& level = GetScene().AddNode("Level");
    auto& tool = level.Add<GameEngineMeshColliderCombine>();
    const auto& outer = level.AddChild("Outer", {5, 0, 0}).Add<MeshCollider>(Cube(2));
    // The inner cube reaches from y = -0.5 to 1.5 and the outer from -2 to 2, so the inner one is
    // wholly enclosed.
    level.AddChild("Inner", {5, 0.5f, 0}).Add<MeshCollider>(Cube(1));
    auto& ignored = level.AddChild("Ignored", {-9, 0, 0}).Add<MeshCollider>(Cube(1));
    tool.IgnoreMeshColliders = {ignored};
    // In the way of the rays while the tool works, with more triangles than the merged mesh.
    Mesh stranger;
    for (int i = 0; i < 5; ++i) stranger.Append(*Cube(float(30 - i)));
    GetScene().AddNode("Stranger").AddChild("Hull", Vec3{999}).Add<MeshCollider>(Share(stranger));

    tool.CombineMeshes();
    const auto& merged = level.Require<MeshCollider>();
    EXPECT_TRUE(merged.IsEnabled() && ignored.IsEnabled());
    EXPECT_FALSE(outer.IsEnabled());

    tool.MergeVertices();
    // Two cubes of six quads have 48 vertices. Welding leaves 8 corners for each, 16 in all, and
    // the 32 removed are 66.7%, shown without the fraction.
    EXPECT_TRUE(log.Contains("Verts reduced from 48 to 16\nRemoved 32 Verts (66%)"));
    EXPECT_TRUE(tool.RemoveHiddenTrianglesFromInside());
    // Of the 24 triangles the 12 of the enclosed cube are gone, and the outer shell remains.
    EXPECT_EQ(merged.GetMesh()->TriangleCount(), 12);
    // The ray starts at y = 10 and meets the outer cube's top at y = 2, so the children's offset
    // of 5 in x was kept in the merged mesh.
    EXPECT_NEAR(Physics().Raycast({5, 10, 0.3f}, -kUp, 20).value().distance, 8, 1e-3f);
}

}  // namespace
}  // namespace fw
