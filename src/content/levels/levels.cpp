/*
 * Registers a scene for each course and fills it with what a race needs. When such a scene is
 * built, AddCourse lays the course first and AddRaceRig then adds the controllers, cameras,
 * sounds, prizes and screens. The rig is mainly wiring: it creates nodes and hands references to
 * them to Game and Global. RaceTune lends the shared background source another tune until the
 * scene is destroyed.
 */
#include "content/levels/levels.h"

#include "content/courses/course.h"
#include "content/items/items.h"
#include "content/levels/prizes.h"
#include "content/models/pair_builder.h"
#include "content/screens/race_screens.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/messages.h"
#include "game/race/race_debug.h"
#include "game/race/recorder.h"
#include "game/ride/bike.h"
#include "game/ride/camera_move.h"

namespace fw::content {
namespace {

/// Makes the race's tune the background music for as long as its scene lasts.
class RaceTune : public Component {
    void OnCreate() override {
        music = GameEngineAudio::Instance()->audioSourceBackground;
        menuTune = ChangeTo(Sounds().Get(sounds::kRaceTune));
    }
    void OnDestroy() override {
        // The source belongs to the global audio object, which may be gone before this scene is.
        if (music) ChangeTo(menuTune);
    }

    /// Answers the tune that it replaces.
    Sound ChangeTo(Sound tune) const {
        // The swap leaves the old clip in `tune`, so one method both puts the race tune on and
        // brings the menu tune back. Play is called only if the source was playing: music that is
        // off stays off.
        std::swap(music->clip, tune);
        if (music->IsPlaying()) music->Play();
        return tune;
    }

    Handle<AudioSource> music;
    Sound menuTune;
};

Camera& AddMainCamera(Node& scene) {
    Node& node = scene.AddChild("Main Camera");
    auto& camera = node.Add<Camera>();
    camera.priority = 1;  // over the fly-by's end points, which are cameras too
    node.Add<CameraMove>();
    return camera;
}

/// Its position is its offset from the teacher.
Camera& AddTutorCamera(Node& scene) {
    auto& camera = scene.AddChild("CameraTutor", {0, 1.3f, -4}).Add<Camera>();
    camera.fieldOfView = 40;
    camera.farClip = 10;
    // Draws the racers' layer alone, so the course does not show behind the teacher.
    camera.layerMask = 1u << kRacerLayer;
    return camera;
}

AudioSource& AddTune(Node& node, sounds::Name name) {
    auto& source = node.Add<AudioSource>();
    source.clip = Sounds().Get(name);
    // Not placed in the world, so the distance to the listener does not change its volume.
    source.spatial = false;
    return source;
}

void AddSounds(Game& game) {
    Node& node = game.GetNode();
    node.Add<AudioListener>();
    node.Add<RaceTune>();
    game.audioSourceExcite = AddTune(node, sounds::kGateJingle);
    game.audioSourceDance = AddTune(node, sounds::kVictoryTune);
    game.audioSourceDance->loop = true;

    game.audioClipStart = Sounds().Get(sounds::kStartSignal);
    game.audioClipCrowdGoal = Sounds().Get(sounds::kCheer);
    game.audioClipCrowdAuuu = Sounds().Get(sounds::kGroan);
    game.audioClipScoreAdded = Sounds().Get(sounds::kPanelTick);
    game.audioClipStarCollected = Sounds().Get(sounds::kStar);
    game.audioClipGlitterGun = Sounds().Get(sounds::kConfettiGun);
    game.audioClipHorn = Sounds().Get(sounds::kHorn);
    game.audioClipLose = Sounds().Get(sounds::kLosingTune);
}

void AddPrizes(Node& scene, Game& game) {
    game.pokal = AddTrophy(scene);
    game.glitter = AddConfetti(scene);
    // The same values as the kit's gold and red, but written out, so a change of the theme does
    // not reach them.
    game.textWinner = AddResultText(scene, "WINNER!", Color::Hex(0xFFD23F));
    game.textYouLost = AddResultText(scene, "YOU LOST", Color::Hex(0xF0484E));
    game.textDraw = AddResultText(scene, "DRAW", kWhite);
}

}  // namespace

void AddRaceRig(Node& scene) {
    auto& global = scene.AddChild("Global").Add<Global>();
    auto& game = scene.AddChild("Game").Add<Game>();
    global.game = game;
    // Looked up while the scene is built, so the template has to exist by then.
    game.templatePlayer = Templates().Find<PlayerBiker>(kPairTemplate);
    game.itemCameraSwitch = &NamedItem(item_ids::kCameras);
    game.mainCamera = AddMainCamera(scene);
    AddSounds(game);
    AddPrizes(scene, game);

    // C++ leaves open which of these arguments is evaluated first, so nothing may rely on the
    // order of the tutor camera and the recorder among the scene's children.
    const RaceScreens screens =
        AddRaceScreens(scene, AddTutorCamera(scene), scene.AddChild("Recorder").Add<Recorder>());
    global.menuManager = screens.menuManager;
    global.hud = screens.hud;
    game.hud = screens.hud;
    game.joypad = screens.joypad;
    game.messages = screens.messages;
    scene.AddChild("FPSDisplay").Add<FPSDisplay>();
}

void RegisterLevels() {
    for (const std::string& name : CourseNames()) {
        // The name is captured by value because the builder can run long after this loop has
        // ended.
        GetScene().Register(name, [name](Node& scene) {
            AddCourse(scene, name);
            AddRaceRig(scene);
        });
    }
}

}  // namespace fw::content
