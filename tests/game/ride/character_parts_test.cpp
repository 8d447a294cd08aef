/*
 * Tests small parts of a character and its surroundings on bare nodes: the switch to a ragdoll,
 * the recolouring of clothes, the ghost's flame and the random scenery. Each test builds just the
 * nodes its component needs, often with gaps, and the expected values follow from those few
 * inputs. No ride or race is loaded.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/game_engine_animated_character_mesh_uv_colorizer.h"
#include "game/ride/ghost_fire.h"
#include "game/ride/random_object_enabler.h"
#include "support/engine_test.h"

namespace fw {
namespace {

using CharacterPartsTest = EngineTest;

TEST_F(CharacterPartsTest, BodyWithGapsAndNoAnimatorSwitchesModes) {
    struct Owner : IGameEngineAnimatedCharacter {
        void EnableRagdollForBody(RigidBody&, GameEngineAnimatedCharacter&) override { ++calls; }
        int calls = 0;
    } owner;
    // Only the head has a body, and there is no animator. Switching modes must therefore pass over
    // every body part that is not set.
    const Template<GameEngineAnimatedCharacter> headOnly("HeadOnly", [](Node& root) {
        Node& head = root.AddChild("Head");
        head.Add<SphereCollider>();
        root.Add<GameEngineAnimatedCharacter>().bodyHead = head.Add<RigidBody>();
    });
    Node& parent = GetScene().AddNode("Parent");
    // With a child already there, the later check on Child(0) shows that the new character is put
    // in front and not at the end.
    parent.AddChild("Older");

    auto& body = GameEngineAnimatedCharacter::InstantiateCharacter(headOnly, parent, &owner, kUp, {}, nullptr);
    const Collider& collider = body.bodyHead->GetNode().Require<Collider>();
    EXPECT_EQ(&parent.Child(0), &body.GetNode());
    EXPECT_TRUE(body.bodyHead->isKinematic && !collider.IsEnabled());

    body.EnableRagdoll();
    // The ragdoll flag is added to isAnimated and does not replace it. Head and collider do swap:
    // while animated the body is kinematic with its collider off, as a ragdoll it is free with the
    // collider on.
    EXPECT_TRUE(body.isRagdoll && body.isAnimated && !body.bodyHead->isKinematic && collider.IsEnabled());
    EXPECT_EQ(owner.calls, 1);
}

TEST_F(CharacterPartsTest, ColorizerShiftsEachPartFromItsFirstCoordinates) {
    Node& node = GetScene().AddNode("Body");
    // One vertex for each part: u = 0.1 belongs to the shirt, u = 0.3 to the shorts. Both start at
    // v = 0.9.
    auto& renderer =
        node.Add<SkinnedMeshRenderer>(Share({{{.uv = {0.1f, 0.9f}}, {.uv = {0.3f, 0.9f}}}}), MakeMaterial());
    auto& colorizer = node.Add<GameEngineAnimatedCharacterMeshUVColorizer>();
    colorizer.meshRenderer = renderer;
    colorizer.parts = {"shirt", "shorts"};

    // Part 2 is past the two parts and colour 4 past the colours. Both calls must return before a
    // mesh of its own is made for the renderer.
    colorizer.Colorize(2, 0);
    colorizer.Colorize(0, 4);
    EXPECT_FALSE(colorizer.newMesh);
    colorizer.Colorize(0, 3);
    colorizer.Colorize(colorizer.GetPartIndex("shorts"), 2);
    // The shirt had colour 3 before, yet ends at 0.9 + 0.8 = 1.7, as colour 1 alone would give.
    // Shifts thus start from the first coordinates and do not add up. Colour 2 on the shorts adds
    // 0.6.
    colorizer.Colorize(0, 1);
    EXPECT_FLOAT_EQ(renderer.mesh->vertices[0].uv.y, 1.7f);
    EXPECT_FLOAT_EQ(renderer.mesh->vertices[1].uv.y, 1.5f);

    EXPECT_THROW(colorizer.ModifyColor(1, 1, kWhite, true), std::runtime_error);
    // Recolouring the palette needs a texture, hence the throw before this line. On 10 by 10
    // pixels one colour is a block of 2 by 2, here from (2, 6) to (3, 7).
    const auto palette = renderer.material->texture = std::make_shared<Texture>(10, 10);
    colorizer.ModifyColor(1, 1, kWhite, true);
    EXPECT_EQ(std::ranges::count(palette->Pixels(), Pack(kWhite)), 4);
    EXPECT_EQ(palette->Pixel(2, 6), kWhite);
    EXPECT_EQ(palette->Pixel(3, 7), kWhite);
}

TEST_F(CharacterPartsTest, GhostFireRunsThroughItsCellsAndStaysUpright) {
    Node& head = GetScene().AddNode("Head");
    // Rolled by -90 degrees, the head has its up direction along x. The flame must sit 0.5 that
    // way while its own rotation stays upright.
    head.SetEulerAngles({0, 0, -90});
    Node& flame = head.AddChild("Flame");
    flame.SetRotation({});
    const MaterialPtr material = flame.Add<MeshRenderer>(nullptr, MakeMaterial()).material;
    auto& fire = flame.Add<GhostFire>();
    fire.totalCells = 6;
    fire.ghostHead = head;

    // A cell lasts 0.1 seconds. After 0.55 the sixth and last cell shows, second column of the
    // second row; 0.1 later the run is back at the first cell.
    RunFor(0.55f);
    EXPECT_EQ(material->textureOffset, Vec2(0.25f, 0.5f));
    EXPECT_LT(Distance(flame.Position(), {0.5f, 0, 0}), 1e-4f);
    head.SetEulerAngles({40, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(material->textureOffset, Vec2(0, 0.75f));
    EXPECT_LT(Angle(flame.Rotation(), Quat()), 0.1f);
}

TEST_F(CharacterPartsTest, RandomObjectEnablerShowsAnAmountWithinItsBounds) {
    const struct {
        // The bounds 5 and 9 exceed the three objects, so all three show. For 1 to 2, twenty
        // copies give both amounts the chance to turn up, and the set would reveal any other.
        int min, max;
        std::set<size_t> shown;
    } cases[] = {{0, 0, {0}}, {1, 2, {1, 2}}, {5, 9, {3}}};
    for (const auto& test : cases) {
        const Template<> scenery("Scenery", [&](Node& root) {
            auto& enabler = root.Add<RandomObjectEnabler>();
            enabler.sceneObjects = {root.AddChild("A"), root.AddChild("B"), root.AddChild("C")};
            enabler.minAmount = test.min;
            enabler.maxAmount = test.max;
        });
        std::set<size_t> shown;
        for (int copy = 0; copy < 20; ++copy)
            shown.insert(size_t(std::ranges::count_if(scenery.Instantiate().Children(), &Node::IsActive)));
        EXPECT_EQ(shown, test.shown);
    }
}

}  // namespace
}  // namespace fw
