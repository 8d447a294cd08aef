/*
 * Turns each row of riders.json into a template that builds a whole rider on a given node. The
 * look is found at registration, so a wrong id fails there and not when a rider is first built.
 * Building runs the same look on two figures of different detail, then shares one skeleton and one
 * material between the meshes.
 */
#include "content/models/riders.h"

#include "content/models/rider_figure.h"
#include "content/models/rider_looks.h"
#include "engine/core/data_file.h"
#include "engine/render/mesh_renderer.h"
#include "game/ride/game_engine_animated_character.h"

namespace fw::content {
namespace {

constexpr float kGloss = 0.55f;
constexpr float kFineDetail = 1.5f, kCoarseDetail = 0.62f;

void BuildRider(Node& root, rider::Look look, Color color) {
    rider::Figure fine(color, kFineDetail), coarse(color, kCoarseDetail);
    look(fine);
    look(coarse);

    auto& character = root.Add<GameEngineAnimatedCharacter>();
    const std::vector<Node*> bones = rider::BuildSkeleton(character);
    const MaterialPtr material = MakeMaterial({.gloss = kGloss});
    character.meshRenderer = root.Add<SkinnedMeshRenderer>(fine.BodyMesh(), material);
    character.meshRenderer->coarseMesh = coarse.BodyMesh();
    character.meshRenderer->BindBones(bones);

    // A look without a hat yields a null mesh and adds no node. The hat is a plain mesh below the
    // head's bone, so it follows the head stiffly and needs no skinning.
    if (MeshPtr hatMesh = fine.HatMesh()) {
        Node& hat = bones[rider::kHead]->AddChild("Hat", rider::kHeadCenter + rider::Figure::kHatOrigin);
        hat.Add<MeshRenderer>(hatMesh, material).coarseMesh = coarse.HatMesh();
    }
}

}  // namespace

void RegisterRiders() {
    for (const DataValue& row : DataValue::Load("riders.json").Elements("riders")) {
        const auto id = row.Get<std::string>("id");
        const rider::Look look = rider::FindLook(id);
        if (!look) row["id"].Fail("no rider's look has this id");
        // Look and colour are copied into the function, because it may run long after this pass of
        // the loop has ended.
        Templates().Register("Rider_" + id,
                             [look, color = row.Get<Color>("color")](Node& root) { BuildRider(root, look, color); });
    }
}

}  // namespace fw::content
