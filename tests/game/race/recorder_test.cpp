/*
 * Drives the recorder by hand on a bare node and then through the HUD in real training races. By
 * hand, each frame is a Record followed by RecordNextFrame, and the recording is normalized and
 * rewound before it is read back. In the races the frames come from the game itself, and the tests
 * check that leaving the replay, by resuming or by restarting, gives back a race that goes on.
 */
#include "game/race/recorder.h"

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/race_test.h"
#include "game/ride/bike.h"

namespace fw {
namespace {

using RecorderTest = RaceTest;

TEST_F(RecorderTest, PlaysTheLastFramesOldestFirstWithOneSoundEach) {
    auto& recorder = GetScene().AddNode("Recorder").Add<Recorder>();
    Node& node = GetScene().AddNode("Blinker");
    auto& sprite = node.Add<SpriteRenderer>();
    recorder.AddObject(node, RecordObject::RecordSpriteRendererActive);
    float delay = 1;
    // An empty recording already stands at its end, so both calls answer true. The delay starts at
    // 1 so that the 0 must come from the call.
    EXPECT_TRUE(recorder.PlaybackGetDelayOfFrame(delay));
    EXPECT_EQ(delay, 0);
    EXPECT_TRUE(recorder.PlaybackNext(true));

    // The recorder keeps 60 of these 75 frames, so 0 to 14 drop out and the oldest left is 15.
    // That gives x = 15 after the rewind and a disabled sprite, as 15 is odd.
    for (int frame = 0; frame < 75; ++frame) {
        node.SetPosition(kRight * float(frame));
        sprite.SetEnabled(frame % 2 == 0);
        if (frame == 16) recorder.RecordAudioClip(Sounds().Get("star"), 1);
        if (frame == 16 || frame == 70) recorder.RecordAudioClip(Sounds().Get("horn"), 0.5f);
        // A clip at volume 0 gets no source, which leaves two: star and horn. Both are recorded in
        // frame 16, yet one step on from frame 15 just the horn is heard.
        recorder.RecordAudioClip(Sounds().Get("cheer"), 0);
        recorder.Record(float(frame), kTickSeconds);
        recorder.RecordNextFrame();
    }
    EXPECT_EQ(recorder.audioSources.size(), 2u);
    EXPECT_EQ(recorder.RecordSize(), 60);

    recorder.PlaybackNormalize();
    recorder.PlaybackRewind();
    EXPECT_EQ(node.Position().x, 15);
    EXPECT_FALSE(sprite.IsEnabled());
    EXPECT_FALSE(recorder.PlaybackNext(true));
    EXPECT_EQ(GetAudio().CountPlaying("horn"), 1);
    EXPECT_EQ(GetAudio().CountPlaying("star"), 0);

    // A seek past the end stops at the last frame, with time 74, and one step back then shows x =
    // 73.
    recorder.PlaybackSeek(1000);
    EXPECT_EQ(recorder.PlaybackGameTime(), 74);
    EXPECT_EQ(recorder.PlaybackSize(), 58);
    EXPECT_TRUE(recorder.PlaybackNext(false));
    recorder.PlaybackPrev();
    EXPECT_EQ(node.Position().x, 73);
}

TEST_F(RecorderTest, SwitchedOnItReplaysARaceAndHandsItBackAsItWas) {
    Start(kFirstLevel, GameMode::Training);
    Recorder& recorder = **Game::recorder;
    Node& bike = local->bike->GetNode();
    recorder.AddObject(bike, RecordObject::RecordDefaults | RecordObject::SavePhysics);
    RideUntil([this] { return game->life > 1; });
    EXPECT_EQ(recorder.RecordSize(), 0);

    game->isRecordingSupported = true;
    RideUntil([this] { return game->life > 3; });
    const Vec3 position = bike.Position(), velocity = local->bike->rigid->velocity;
    game->hud->ShowRecordMenu();
    session->Wait(1);
    recorder.PlaybackRewind();
    EXPECT_NEAR(Distance(bike.Position(), position), Length(velocity), 3);

    // Compared exactly, not nearly: the replay has moved the bike, so its live position and
    // velocity must be put back from a saved copy.
    game->hud->OnRecordClicked();
    EXPECT_EQ(bike.Position(), position);
    EXPECT_EQ(local->bike->rigid->velocity, velocity);
}

TEST_F(RecorderTest, ReloadingDuringTheReplayLeavesTheNextRaceRunning) {
    Start(kFirstLevel, GameMode::Training);
    game->hud->ShowRecordMenu();
    ASSERT_TRUE(*Game::playbackModeActive);
    game->hud->OnRestartClicked();
    session->Tick(2);
    EXPECT_TRUE(RideUntil([] { return Global::global()->game->localPlayerBiker->checkpointCount > 0; }));
}

}  // namespace
}  // namespace fw
