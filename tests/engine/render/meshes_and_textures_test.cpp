/*
 * Checks the geometry of built meshes, the storage of textures, the register of named pictures and
 * the terrain mesher, all by reading data in memory or in temporary files. The mesh tests share
 * one walk over the triangles, which hands out area vectors: added up, these give volume,
 * closedness and ground covered without looking at single vertices. The texture tests write
 * pictures themselves and compare what comes back. Expected values are worked out from the shapes,
 * with tolerances for rounding and for curves made of flat faces.
 */
#include <fstream>

#include "engine/core/temp_folder.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/pictures.h"
#include "engine/render/sample_course.h"
#include "engine/render/terrain_mesher.h"
#include "support/engine_test.h"

namespace fw {
namespace {

/// Calls back with each triangle's first vertex and its area times its normal.
void ForEachTriangle(const Mesh& mesh, const std::function<void(const Vertex&, Vec3)>& visit) {
    // Three indices make one triangle. The checked access turns an index outside the vertices into
    // an exception. Half the cross product of two edges has the triangle's area as its length and
    // points to the side that the winding makes its front.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) -> const Vertex& { return mesh.vertices.at(mesh.indices.at(i + n)); };
        visit(corner(0),
              Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position) / 2.0f);
    }
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // A polygon of 48 sides has about 0.3 percent less area than its circle, well within the 2
    // percent allowed for volumes.
    constexpr int kSides = 48;
    constexpr float kBall = 4 * kPi / 3;
    Random random;
    // An L of area 3, running counterclockwise with one inward corner. Extruded over 2 it gives 6,
    // and swept over a length of 5 it gives 15.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Volumes are those of the ideal shapes. The bevelled box starts from 8; each of 12 edges
    // loses a prism with a cross-section of 0.125 and a length of 1, and each of 8 corners loses
    // 5/6 of a cube of 0.125, leaving about 5.67. The bent tube is half a ring of radius 4: a path
    // of 4 * pi times a section of pi.
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> make;
    } cases[] = {
        {"box", 6,
         [](auto& b) {
             b.Box({1, 1, 1}, {1, 2, 3}, Euler(10, 20, 30));
         }},
        {"bevelled box", 8 - 12 * 0.125f - 8 * 0.125f * 5 / 6, [](auto& b) { b.BevelledBox({}, Vec3{2}, 0.5f); }},
        {"upright beam", 4,
         [](auto& b) {
             b.Beam({}, {0, 2, 0}, {1, 2});
         }},
        {"wedge", 3,
         [](auto& b) {
             b.Wedge({}, {1, 2, 3});
         }},
        {"sphere", kBall, [&](auto& b) { b.Sphere({}, 1, kSides); }},
        {"dome", kBall,
         [&](auto& b) {
             b.Dome({}, {1, 2, 1}, kSides);
         }},
        {"lump", kBall, [&](auto& b) { b.Lump({}, Vec3{1}, 0, random, 3); }},
        {"cylinder", 2 * kPi,
         [&](auto& b) {
             b.Cylinder({}, {2, 0, 0}, 1, kSides);
         }},
        {"cone", kPi,
         [&](auto& b) {
             b.Cone({}, {0, 3, 0}, 1, kSides);
         }},
        {"capsule", kPi + kBall,
         [&](auto& b) {
             b.Capsule({}, {0, 0, -1}, 1, kSides);
         }},
        {"bent tube", 4 * kPi * kPi, [&](auto& b) { b.Tube(ArcPath({}, 4, 0, 180, kSides), 1, kSides); }},
        {"torus", 6 * kPi * kPi, [&](auto& b) { b.Torus({}, kForward, 3, 1, kSides, kSides); }},
        {"concave slab", 6, [&](auto& b) { b.Extrude(ell, 2, 0); }},
        {"sweep", 15,
         [&](auto& b) {
             b.Sweep(ell, SmoothPath({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}));
         }},
    };
    for (const auto& [name, expectedVolume, make] : cases) {
        for (bool smoothAndMirrored : {false, true}) {
            MeshBuilder builder;
            // The mirroring scale turns the triangles inside out unless the builder reverses their
            // winding. The shift by 3 leaves the volume of a closed solid alone but would distort
            // that of an open one.
            if (smoothAndMirrored) builder.Smooth().Push({3, 0, 0}, {}, {1, 1, -1});
            make(builder);

            float volume = 0;
            Vec3 opening;
            int normalsAstray = 0;
            ForEachTriangle(builder.Current(), [&](const Vertex& corner, Vec3 area) {
                // Each triangle spans a tetrahedron with the origin, with a sign for its facing.
                // Together they give the enclosed volume, which is negative if the faces point
                // inwards.
                volume += Dot(corner.position, area) / 3;
                // The area vectors of a closed surface cancel out, so whatever remains measures a
                // hole.
                opening += area;
                // A shading normal must point to the same side as the face. Smoothing may tilt it,
                // but not past a right angle.
                normalsAstray += Dot(corner.normal, area) <= 0;
            });
            SCOPED_TRACE(fmt::format("{}, smooth and mirrored: {}", name, smoothAndMirrored));
            EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02f);
            EXPECT_LT(Length(opening), 0.001f);
            EXPECT_EQ(normalsAstray, 0);
        }
    }
}

TEST(Texture, SurvivesEncodingTheRightWayUp) {
    Texture texture(16, 16, {255, 0, 0, 255});
    // Paints rows 8 to 15, the upper half, blue. A picture flipped by the encoder or decoder would
    // swap the two colours checked below.
    for (int i = 0; i < 16 * 8; ++i) texture.SetPixel(i % 16, 8 + i / 16, {0, 0, 1, 1});
    const TexturePtr jpeg = Texture::Decode(texture.EncodeJpeg(90));
    ASSERT_TRUE(jpeg);
    // JPEG loses detail, so the samples lie well away from the border between the halves and have
    // some tolerance.
    EXPECT_GT(jpeg->Pixel(8, 1).r, 0.9f);
    EXPECT_GT(jpeg->Pixel(8, 14).b, 0.9f);

    // A half transparent pixel off the centre: PNG must give back its exact bytes, with the colour
    // not multiplied by alpha. The folder "new" does not exist yet, so saving has to create it.
    texture.SetPixel(3, 2, {0.2f, 0.4f, 0.6f, 0.5f});
    const TempFolder folder;
    texture.SavePng(folder.Path() / "new/picture.png");
    const TexturePtr png = Texture::Load(folder.Path() / "new/picture.png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::ranges::equal(png->Pixels(), texture.Pixels()));
}

TEST(Texture, RefusesWhatIsNoPicture) {
    const std::string png = Texture(8, 8).EncodePng();
    // The first 40 bytes of a PNG still hold its signature and its whole header of 33 bytes, so
    // the size can be read but the picture data is cut off.
    for (const std::string& bytes : {std::string(), std::string("<html>not found</html>"), png.substr(0, 40)})
        EXPECT_FALSE(Texture::Decode(bytes));
    // A directory can be named like a file but not read as one, which must end in an empty result
    // and not in an exception.
    EXPECT_FALSE(Texture::Load("/"));
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
}

TEST(Texture, AnOpenedFileIsReadWhenItsPixelsAreAskedForAndCanBeLetGo) {
    Texture original(6, 4, {10, 20, 30, 255});
    original.SetPixel(5, 3, kWhite);
    const TempFolder folder;
    original.SavePng(folder.Path() / "picture.png");

    const TexturePtr opened = Texture::Open(folder.Path() / "picture.png");
    ASSERT_TRUE(opened);
    // Size and name are known from opening alone; the pixels are read by the first call that asks
    // for them.
    EXPECT_EQ(opened->Size(), Vec2(6, 4));
    EXPECT_EQ(opened->name, "picture");
    EXPECT_FALSE(opened->HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(opened->Pixels(), original.Pixels()));
    const uint32_t version = opened->Version();

    opened->ReleasePixels();
    EXPECT_FALSE(opened->HoldsPixels());
    EXPECT_EQ(opened->Pixel(5, 3), kWhite);
    // Reading the same file again is no change, so the version must stay as it was. Whoever
    // compares versions would otherwise take the picture for a new one.
    EXPECT_EQ(opened->Version(), version);

    // Once changed, it is no longer the file's picture and keeps its pixels.
    opened->SetPixel(0, 0, kBlack);
    opened->ReleasePixels();
    EXPECT_TRUE(opened->HoldsPixels());
    EXPECT_EQ(opened->Pixel(0, 0), kBlack);
    Texture made(2, 2);
    // A texture made in memory has nowhere to be read from again, so releasing its pixels must do
    // nothing.
    made.ReleasePixels();
    EXPECT_TRUE(made.HoldsPixels());

    EXPECT_FALSE(Texture::Open(folder.Path() / "absent.png"));
    EXPECT_FALSE(Texture::Open("/"));
    // The name promises a picture but the content does not. Opening must find that out at once,
    // not later when the pixels are needed.
    std::ofstream(folder.Path() / "page.png") << "<html>not found</html>";
    EXPECT_FALSE(Texture::Open(folder.Path() / "page.png"));
}

TEST(Texture, ShrinkingAveragesWithoutDarkFringes) {
    Texture texture(32, 32);
    // Every fourth column is white and the rest stays as created, so a quarter of the area is
    // covered.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; x += 4) texture.SetPixel(x, y, kWhite);
    // Each new pixel takes in 16 columns, 4 of them white, hence an alpha of 0.25. The height does
    // not divide evenly: 32 / 3 is about 10.7 rows, so rows have to be shared between pixels.
    texture.Resize(2, 3);
    EXPECT_EQ(texture.Size(), Vec2(2, 3));
    EXPECT_NEAR(texture.Pixel(1, 1).a, 0.25f, 0.01f);
    // Colour is averaged by coverage, so the white stays full white. A plain mean would mix in the
    // colour of the empty texels and darken the edges.
    EXPECT_EQ(texture.Pixel(1, 1).r, 1);
}

using PicturesTest = EngineTest;

TEST_F(PicturesTest, MakesEachOnceAndReportsAMissOnce) {
    int made = 0;
    Pictures().Register("coin", [&] { return Sprite::FromTexture(std::make_shared<Texture>(++made, 1)); });
    // One maker may ask for another picture while it runs. The result gets the name it was asked
    // for by, and "coin" must keep its own name although both come from the same sprite.
    Pictures().Register("money", [] { return Pictures().Get("coin"); });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Pictures().Get("money")->name, "money");
    EXPECT_EQ(Pictures().Get("coin")->name, "coin");
    // The counter shows that registering runs nothing, and that asking through the second name and
    // then directly makes the coin just once.
    EXPECT_EQ(made, 1);

    EXPECT_FALSE(Pictures().Get("absent"));
    EXPECT_FALSE(Pictures().Get("absent"));
    EXPECT_EQ(log.Count("absent"), 1);
}

TEST(TerrainMesher, CoversTheGroundAtEveryLevelAndThinsWithDistance) {
    const auto data = SampleTerrain();
    TerrainPalette palette;
    palette[2].rimLead = 0.5f;
    TerrainMesher mesher(data, palette);

    // The height error allowed at each level, from the finest to the coarsest.
    constexpr std::array<float, TerrainMesher::kLevelCount> kErrorMetres{0.05f, 0.5f, 1, 2};
    std::array<int, TerrainMesher::kLevelCount> triangles{};
    for (size_t level = 0; level < triangles.size(); ++level) {
        double covered = 0;
        float worstError = 0;
        int skirts = 0;
        for (int chunk = 0; chunk < mesher.ChunkCount(); ++chunk) {
            const Mesh& mesh = *mesher.MeshOf(chunk, int(level));
            triangles[level] += mesh.TriangleCount();
            ForEachTriangle(mesh, [&](const Vertex& corner, Vec3 area) {
                const Vec3 at = corner.position;
                // The upward part of a triangle's area is its footprint on the ground. Gaps lower
                // the sum and overlaps raise it, while vertical skirts add nothing.
                covered += area.y;
                // Vertices are in the terrain's own metres, from 0 to 256, and the height lookup
                // takes fractions of the side.
                worstError = std::max(worstError, std::abs(at.y - data->InterpolatedHeight(at.x / 256, at.z / 256)));
                // What is left after this is upright and not just a sliver, which means a skirt
                // along a chunk's border. It must face away from the middle of its chunk to be
                // seen from outside.
                if (area.y != 0 || Length(area) < 0.1f) return;
                ++skirts;
                EXPECT_GT(Dot(area, at - mesher.BoundsOf(chunk).Center()), 0) << "a skirt faces inwards";
            });
        }
        EXPECT_NEAR(covered, 256 * 256, 0.5);
        EXPECT_LT(worstError, kErrorMetres[level]);
        // The finest level has no skirts, and each coarser one must have some.
        EXPECT_EQ(skirts > 0, level > 0);
    }
    EXPECT_LT(triangles.back(), triangles.front() / 2);

    // The data object is the same but its content has changed, and the mesher must notice that it
    // no longer fits.
    data->SetSample(3, 3, 1);
    EXPECT_FALSE(mesher.IsFor(data, palette));
}

}  // namespace
}  // namespace fw
