/*
 * Runs a race without its controller: AddRace attaches the race rig with Game switched off, and a
 * Hands component does the rider update instead. StartRide is the way in; it clears the sticks,
 * calls AddRace, spawns the rider with his bike and waits for them to settle. After that a test
 * writes leftStick and rightStick, and the physics step passes them to Game::UpdateBiker, directly
 * or through the gamepad devices. The same component keeps the crash count and the widest limb
 * gaps. Ground and track must be laid before StartRide, because AddRace looks them up in the
 * scene.
 */
#include "game/ride/ride_test.h"

#include <cstdlib>
#include <utility>

#include "content/levels/levels.h"
#include "content/models/pair_builder.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "game/items/game_profile.h"
#include "game/race/global.h"
#include "game/race/joypad.h"
#include "game/race/spawn_point.h"
#include "game/ride/camera_move.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/game_engine_animated_character.h"

namespace fw {
namespace {

/// Takes the race controller's place in the physics step, and looks at the rider once he is placed.
struct Hands : Component {
    void OnPhysicsStep() override { step(); }
    void OnLateUpdate() override { look(); }
    // One later than the stick's own order, so that look measures limbs the stick has already
    // placed in this frame.
    int Order(Hook hook) const override { return hook == Hook::LateUpdate ? Stick::kOrder + 1 : 0; }

    std::function<void()> step, look;
};

/// As the race reads them: its buttons stand in for the right stick.
Vec2 RightStickOf(const Joypad& joypad) {
    // Pump is asked first and so wins while both buttons are down.
    if (joypad.ButtonPush(JoypadData::kPump)) return Game::kPumpStick;
    if (joypad.ButtonPush(JoypadData::kJump)) return Game::kJumpStick;
    return joypad.joyR();
}

template <class T>
T& FindOrAdd(std::string name) {
    // A controller that the test has already laid is reused; the name serves only a newly added
    // one.
    T* found = GetScene().Find<T>();
    return found ? *found : GetScene().AddNode(std::move(name)).Add<T>();
}

}  // namespace

Terrain& RideTest::LayGround() {
    Node& node = GetScene().AddNode("Ground");
    // Minus half of the 400 m size, which puts the middle of the terrain over the origin.
    node.SetPosition({-200, 0, -200});
    auto& terrain = node.Add<Terrain>();
    terrain.data = std::make_shared<TerrainData>(201, 200, Vec3{400, 20, 400});
    node.Add<TerrainCollider>(terrain.data);
    using enum TerrainTextureData::TerrainTexture;
    node.Add<TerrainTextureData>().terrainTexture = {Road, Sand, Gras, Snow};
    return terrain;
}

BoxCollider& RideTest::AddZone(std::string_view material, Vec3 center, Vec3 size) {
    auto& zone = GetScene().AddNode(std::string(material)).Add<BoxCollider>(size, center);
    zone.SetTrigger(true);
    zone.SetMaterial({std::string(material)});
    return zone;
}

void RideTest::AddRace() {
    GameProfile& profile = *GameProfile::Instance();
    profile.SetSelectedLevelDefinition(profile.levelDefinitions.front(), GameMode::Training);

    auto rig = std::make_unique<Node>("Rig");
    content::AddRaceRig(*rig);
    game = rig->GetInChildren<Game>();
    // Switched off while the rig is still outside the scene, so that it does not start driving the
    // rider alongside Hands.
    game->SetEnabled(false);
    Node& root = GetScene().Attach(std::move(rig));
    game->global->playersReady = true;
    game->terrainTextureData = GetScene().Find<TerrainTextureData>();
    game->spawnPointController = FindOrAdd<SpawnPointController>("SpawnPoints");
    game->checkpointController = FindOrAdd<CheckpointController>("Track");
    game->cameraMove = game->mainCamera->GetNode().Require<CameraMove>();

    auto& hands = root.Add<Hands>();
    hands.look = [this] {
        // The hook enters the scene before StartRide has a rider to give it, and a thrown rider's
        // limbs would spoil the gaps.
        if (!stick || !stick->isRiding || !stick->animatedCharacter) return;
        const GameEngineAnimatedCharacter& body = *stick->animatedCharacter;
        handGap = std::max({handGap, Distance(body.boneLeftHand->Position(), bike->handleLeft->Position()),
                            Distance(body.boneRightHand->Position(), bike->handleRight->Position())});
        footGap = std::max({footGap, Distance(body.boneLeftFoot->Position(), bike->pedalLeft->Position()),
                            Distance(body.boneRightFoot->Position(), bike->pedalRight->Position())});
    };
    hands.step = [this] {
        if (game->start == 0 || !game->global->playersReady) return;  // there is no podium to stand on
        // Read before the update, which may throw him. Adding the bool below counts 1 only on the
        // step from riding to not riding.
        const bool wasRiding = stick->isRiding;
        if (byGamepad) {
            MoveGamepadSticks();
            game->UpdateBiker(*pair, game->joypad->joyL(), RightStickOf(*game->joypad), false);
        } else {
            game->UpdateBiker(*pair, leftStick, rightStick, false);
        }
        crashes += wasRiding && !stick->isRiding;
    };
}

void RideTest::KeepShot(const std::string& name, Vec3 eye) const {
    KeepShot(name, eye, bike->rigid->WorldCenterOfMass() + Vec3{0, 0.5f, 0});
}

void RideTest::KeepShot(const std::string& name, Vec3 eye, Vec3 aim) const {
    const char* folder = std::getenv("FREEWHEEL_SHOTS");
    // Returns before the camera is touched, so a run without the variable keeps its view as it
    // was.
    if (!folder) return;
    game->mainCamera->priority = 100;
    Node& camera = game->mainCamera->GetNode();
    // The eye is an offset: with the aim at {10, 1, 0} the default one puts the camera at {11.5,
    // 2.4, -3.6}.
    camera.SetPosition(aim + eye);
    camera.LookAt(aim);
    CaptureFrame(960, 540)->SavePng(std::filesystem::path(folder) / (name + ".png"));
}

void RideTest::MoveGamepadSticks() {
    constexpr int kPad = 0;
    if (leftStick != sentLeftStick) {
        GetInput().Push(PadAxisEvent{kPad, PadAxis::LeftX, leftStick.x});
        GetInput().Push(PadAxisEvent{kPad, PadAxis::LeftY, leftStick.y});
    }
    // Events go out only for a change. Moving from the centre to kJumpButton presses A, leaves X
    // alone and sends 0 for both axes.
    if (rightStick != sentRightStick) {
        // Jumping and pumping are the gamepad's buttons.
        for (const auto& [button, stick] : {std::pair{PadButton::A, kJumpButton}, {PadButton::X, kPumpButton}})
            if ((rightStick == stick) != (sentRightStick == stick))
                GetInput().Push(PadButtonEvent{kPad, button, rightStick == stick});
        const bool pressed = rightStick == kJumpButton || rightStick == kPumpButton;
        GetInput().Push(PadAxisEvent{kPad, PadAxis::RightX, pressed ? 0 : rightStick.x});
        GetInput().Push(PadAxisEvent{kPad, PadAxis::RightY, pressed ? 0 : rightStick.y});
    }
    // Stored last, since the comparisons above need the values of the previous step.
    sentLeftStick = leftStick;
    sentRightStick = rightStick;
}

void RideTest::StartRide(Vec3 position, int bikeIndex, float heading) {
    leftStick = rightStick = sentLeftStick = sentRightStick = {};
    crashes = 0;
    if (byGamepad) GetInput().Push(PadConnectionEvent{0, true});
    AddRace();
    GameProfile::Instance()->selectedBike[PlayerBiker::kLocalPlayerNo] = bikeIndex;
    pair = Templates().Find<PlayerBiker>(content::kPairTemplate).Instantiate();
    game->localPlayerBiker = pair;
    bike = pair->bike;
    stick = pair->stick;
    // Gives the new components a tick before Reset puts the bike in its place.
    Tick();

    // Five centimetres above the requested point, so that the wheels come down onto the road
    // instead of starting in it.
    pair->Reset(position + Vec3{0, 0.05f, 0}, heading);
    bike->SetAttributes(1);
    // The Hands step returns early while this is 0, so the rider gets his first update only after
    // he has been placed.
    game->start = 1;
    game->life = 10;
    RunUntil([this] { return pair->HasSettled(); });
    // Cleared last, so that the drop and the settling do not count towards the gaps.
    handGap = footGap = 0;
}

}  // namespace fw
