/*
 * Draws whole frames through the device and checks single pixels of the captured pictures. A test
 * fills the scene, or sets the paint callback of the screen layer, then captures a frame and
 * compares colours at points worked out beforehand. Pixel rows count upwards from the bottom. The
 * callbacks refer to local variables by reference, so a test can change what is shown between two
 * captures.
 */
#include "engine/render/frame.h"

#include "engine/core/temp_folder.h"
#include "engine/platform/screen.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sample_course.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace fw {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Coordinates are cut to whole pixels. The error is the length of the difference over all four
// channels, so the tolerance of 0.03 covers rounding to 8 bits but not a wrong blend, and a
// failure prints the colour that was seen.
testing::AssertionResult Shows(const Texture& picture, Vec2 pixel, Color expected) {
    const Color seen = picture.Pixel(int(pixel.x), int(pixel.y));
    const Vec4 error{seen.r - expected.r, seen.g - expected.g, seen.b - expected.b, seen.a - expected.a};
    if (glm::length(error) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it shows {} {} {} {}", seen.r, seen.g, seen.b, seen.a);
}

class Frame : public EngineTest {
protected:
    // The small screen keeps captures cheap and fixes the coordinates used below: its centre is
    // (80, 45).
    Frame() { GetScreen().Resize(160, 90); }

    Node& AddPanel(Vec3 position, Color color) {
        Node& node = root.AddChild("Panel", position);
        // Unlit, so the picture shows exactly the given colour whatever lights there are.
        node.Add<MeshRenderer>(MeshBuilder().Panel({}, Vec2{1}).Build(), MakeMaterial({.color = color, .lit = false}));
        return node;
    }

    Node& root = GetScene().AddNode("Root");
};

TEST_F(Frame, ShowsTheWorldUnmirroredWhereTheCameraSaysItIs) {
    const auto& camera = root.AddChild("Camera", {0, 0, -5}).Add<Camera>();
    AddPanel({2, 1, 0}, kRed);
    // This panel lies on the same line of sight as the red one: from the camera the red is at (2,
    // 1, 5), and 1.2 times that is (2.4, 1.2, 6). It is added later but is farther away, so red
    // has to win by depth.
    AddPanel({2.4f, 1.2f, 1}, kBlue);
    // A negative scale reverses the winding of the triangles, yet the panel must still count as
    // facing the camera. The next one is turned by 180 degrees, really shows its back and is left
    // out, so black remains there.
    AddPanel({-2, 1, 0}, kBlue).SetLocalScale({-1, 1, 1});
    AddPanel({0, -1, 0}, kBlue).SetLocalEulerAngles({0, 180, 0});

    const Vec3 pixel = camera.WorldToScreen({2, 1, 0});
    // Right of and above the centre, which a picture mirrored in either direction would fail.
    EXPECT_GT(pixel.x, 80);
    EXPECT_GT(pixel.y, 45);
    EXPECT_LT(Distance(camera.ScreenToWorld(pixel), Vec3(2, 1, 0)), 0.001f);
    const TexturePtr picture = CaptureFrame();
    EXPECT_TRUE(Shows(*picture, pixel, kRed));
    EXPECT_TRUE(Shows(*picture, camera.WorldToScreen({-2, 1, 0}), kBlue));
    EXPECT_TRUE(Shows(*picture, camera.WorldToScreen({0, -1, 0}), kBlack));
}

TEST_F(Frame, ScreenLayerBlendsClipsStretchesAndFollowsChangedTextures) {
    const auto texture = std::make_shared<Texture>(1, 2, Pack(kRed));
    texture->filter = Texture::Filter::Nearest;
    Service<ScreenLayer>().paint = [&](DrawList& list) {
        list.AddRect({texture}, {0, 0, 160, 90}, kWhite);
        list.AddRect({.clip = Rect{0, 0, 40, 20}}, {0, 0, 160, 90}, kBlue.WithAlpha(0.5f));
        list.AddRect({.blend = Blend::Additive}, {120, 0, 40, 20}, kBlue);
    };
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 80}, kRed));

    // Row 1 is the upper one, so the top half turns blue. The texture has already been drawn once,
    // so the device has to notice the change.
    texture->SetPixel(0, 1, kBlue);
    // The layer's 160 by 90 units are stretched over twice as many pixels, which doubles the clip
    // rectangle to 80 by 40.
    const TexturePtr picture = CaptureFrame(320, 180);
    EXPECT_TRUE(Shows(*picture, {160, 160}, kBlue));
    // The last pixel column inside the clip has half blue over red, and its neighbour at 80 is
    // untouched red.
    EXPECT_TRUE(Shows(*picture, {79, 39}, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Shows(*picture, {80, 39}, kRed));
    // The additive rectangle covers x 240 to 320 after stretching. Blue is added to the red below
    // it, giving magenta instead of replacing it.
    EXPECT_TRUE(Shows(*picture, {300, 10}, {1, 0, 1, 1}));
}

TEST_F(Frame, ShrunkMipmappedPictureShowsTheMeanOfItsCoverageAndFollowsChanges) {
    // A checker of red and of nothing, with sides that turn odd on the way down.
    const auto texture = std::make_shared<Texture>(48, 40);
    texture->filter = Texture::Filter::Mipmapped;
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, (x + y) % 2 ? kRed : kClear);
    // The rectangle is 8 units wide and high, so the texture shrinks 6 times across and 5 times
    // down and its smaller levels must be used. The sides go 48, 24, 12, 6, 3 and 40, 20, 10, 5.
    Service<ScreenLayer>().paint = [&](DrawList& list) { list.AddRect({texture}, {76, 41, 8, 8}, kWhite); };
    // Half the texels are covered, which over black gives red at 0.5. Colour that was not weighted
    // by coverage would come out at another brightness.
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, {0.5f, 0, 0, 1}));

    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, (x + y) % 2 ? kBlue : kClear);
    // Changing the texels must renew the smaller levels too, or the old red would still show here.
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, {0, 0, 0.5f, 1}));
}

TEST_F(Frame, PictureFromAFileIsHeldOnlyByTheDeviceAndReadAgainAfterALongAbsence) {
    const TempFolder folder;
    Texture(2, 2, Pack(kRed)).SavePng(folder.Path() / "backdrop.png");
    const TexturePtr backdrop = Texture::Open(folder.Path() / "backdrop.png");
    ASSERT_TRUE(backdrop);
    bool shown = true;
    Service<ScreenLayer>().paint = [&](DrawList& list) {
        // Blue lies underneath, so a backdrop that fails to draw shows up as blue and not as
        // leftovers of an earlier frame.
        list.AddRect({}, {0, 0, 160, 90}, kBlue);
        if (shown) list.AddRect({backdrop}, {0, 0, 160, 90}, kWhite);
    };

    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, kRed));
    // Once the device has its copy, the pixels in memory are dropped. The second capture must be
    // served from that copy without filling memory again.
    EXPECT_FALSE(backdrop->HoldsPixels());
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, kRed));
    EXPECT_FALSE(backdrop->HoldsPixels());

    // A whole race without it: the device lets it go, and the next screen that shows it reads the file again.
    shown = false;
    for (int frame = 0; frame < 400; ++frame) DrawFrame({0, 0, 160, 90});
    // The file is swapped for a green one, so green can only come from reading it again. Red would
    // mean that an old copy survived.
    std::filesystem::remove(folder.Path() / "backdrop.png");
    Texture(2, 2, Pack(kGreen)).SavePng(folder.Path() / "backdrop.png");
    shown = true;
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, kGreen));
}

TEST_F(Frame, DeviceLetsAPictureGoAfterALongAbsenceAndTakesItAgainWhenShown) {
    const TexturePtr made = std::make_shared<Texture>(2, 2, Pack(kRed));
    bool shown = true;
    Service<ScreenLayer>().paint = [&](DrawList& list) {
        list.AddRect({}, {0, 0, 160, 90}, kBlue);
        if (shown) list.AddRect({made}, {0, 0, 160, 90}, kWhite);
    };
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, kRed));
    // Other textures may be on the device as well, so the test compares with this count and not
    // with a fixed number.
    const int held = CountDeviceCopies().textures;

    shown = false;
    for (int frame = 0; frame < 400; ++frame) DrawFrame({0, 0, 160, 90});
    EXPECT_EQ(CountDeviceCopies().textures, held - 1);
    // This picture has no file to be read from again, so its pixels must stay in memory while the
    // device copy goes.
    EXPECT_TRUE(made->HoldsPixels());
    shown = true;
    EXPECT_TRUE(Shows(*CaptureFrame(), {80, 45}, kRed));
    EXPECT_EQ(CountDeviceCopies().textures, held);
}

TEST_F(Frame, CameraTargetShowsItsLayersOverWhateverIsBehindIt) {
    auto& camera = root.AddChild("Camera", {0, 0, -5}).Add<Camera>();
    camera.target = std::make_shared<Texture>(90, 90);
    camera.background = kClear;
    // Three units over 90 pixels make 30 pixels per unit, so the panel at height 1 covers rows 60
    // to 90 and the origin is at row 45.
    camera.orthographicHeight = 3;
    camera.layerMask = 1 << 4;
    AddPanel({0, 1, 0}, kRed).layer = 4;
    // Left on its default layer, which the mask excludes, so the blue behind the target shows at
    // row 15.
    AddPanel({0, -1, 0}, kRed);
    auto& veil = root.AddChild("Veil").Add<SpriteRenderer>();
    veil.GetNode().layer = 4;
    veil.sprite = Sprite::FromTexture(std::make_shared<Texture>(1, 1, Pack(kRed.WithAlpha(0.5f))));
    Service<ScreenLayer>().paint = [&](DrawList& list) {
        list.AddRect({}, {0, 0, 160, 90}, kBlue);
        list.AddRect({camera.target}, {0, 0, 90, 90}, kWhite);
    };

    // The scene's one camera draws into a texture, so it does not count as the main camera.
    EXPECT_EQ(Camera::Main(), nullptr);
    const TexturePtr picture = CaptureFrame();
    EXPECT_TRUE(Shows(*picture, {45, 75}, kRed));
    // The veil is half red in the target and is then laid over blue. Applying its alpha twice
    // would leave too little red.
    EXPECT_TRUE(Shows(*picture, {45, 45}, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Shows(*picture, {45, 15}, kBlue));
    const TexturePtr snapshot = camera.Snapshot(30, 30);
    // The snapshot gives full red with alpha 0.5, not red already multiplied by alpha. At 10
    // pixels per unit, row 5 is where the excluded panel would be.
    EXPECT_TRUE(Shows(*snapshot, {15, 15}, kRed.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(*snapshot, {15, 5}, kClear));
}

TEST_F(Frame, RiderInTheAirHasAShadowAtEveryPresetAndAfterARestart) {
    for (auto preset : {GraphicsPreset::Low, GraphicsPreset::Medium, GraphicsPreset::High}) {
        // A restart replaces the scene, so each pass sets the screen size and preset again and
        // builds the course under a new node instead of using the fixture's root.
        RestartRuntime();
        GetScreen().Resize(640, 360);
        Graphics().SetPreset(preset);
        const Camera& camera = BuildSampleCourse(GetScene().AddNode("Course"));
        // The light points straight down, which puts the shadow right below the rider.
        Light::Current()->GetNode().SetEulerAngles({90, 0, 0});
        Node& rider = *GetScene().FindNode("Rider");
        // Measured before the rider is lifted, so it is the pixel of the ground that the shadow
        // should darken. Two units up, the body no longer hides that spot.
        const Vec3 ground = camera.WorldToScreen(rider.Position());
        rider.SetPosition(rider.Position() + kUp * 2.0f);
        Tick();

        const float shaded = CaptureFrame()->Pixel(int(ground.x), int(ground.y)).r;
        rider.SetActive(false);
        // The same pixel without the rider is the reference, so lighting and ground colour cancel
        // out. If it reads 0.5, the shaded value has to be below 0.4.
        EXPECT_LT(shaded, CaptureFrame()->Pixel(int(ground.x), int(ground.y)).r * 0.8f) << int(preset);
    }
}

}  // namespace
}  // namespace fw
