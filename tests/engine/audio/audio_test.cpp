/*
 * Checks sound playback in two ways. The AudioTest cases need no device and follow voices by ticks
 * and counts, while the LoopbackTest cases install an Audio whose output Record() hands back as
 * samples, and measure its loudness. The sounds are generated sine tones that share one name, by
 * which CountPlaying() finds them.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace fw {
namespace {

Pcm TonePcm(float seconds, float hertz = 440) {
    Pcm pcm;
    for (int i = 0; i < RoundToInt(seconds * float(pcm.sampleRate)); ++i)
        pcm.samples.push_back(int16_t(8000 * std::sin(2 * kPi * hertz * float(i) / float(pcm.sampleRate))));
    return pcm;
}

Sound Tone(float seconds, float hertz = 440) {
    return std::make_shared<AudioClip>("tone", TonePcm(seconds, hertz));
}

class AudioTest : public EngineTest {
protected:
    AudioSource& AddSource(Sound clip) {
        auto& source = GetScene().AddNode("Source").Add<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
};

TEST_F(AudioTest, SoundsAdvanceOnUnscaledTicksWithoutADevice) {
    Time::SetScale(0);
    AudioSource& plain = AddSource(Tone(1));
    AudioSource& fast = AddSource(Tone(1));
    AudioSource& looping = AddSource(Tone(1));
    fast.pitch = 2;
    looping.loop = true;
    for (AudioSource* source : {&plain, &fast, &looping}) source->Play();

    // 35 ticks are 0.58 s: the tone of 1 s still plays, but at pitch 2 it lasted only 0.5 s. After
    // 65 ticks, or 1.08 s, only the loop is left.
    Tick(35);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    Tick(30);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.GetNode().SetActive(false);
    looping.Play();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapWhilePlayStartsOver) {
    AudioSource& source = AddSource(Tone(1));
    source.Play();
    source.Play();
    source.PlayOneShot(source.clip);
    source.PlayOneShot(nullptr);
    GetAudio().PlayAt(source.clip, {});
    // The second Play() replaces the first, the one-shot and PlayAt() add a voice each, and the
    // null clip adds none. Destroying the source then ends its own two and leaves the one from
    // PlayAt().
    EXPECT_EQ(GetAudio().CountPlaying("tone"), 3);

    source.GetNode().DestroyNow();
    Tick();
    EXPECT_EQ(GetAudio().CountPlaying("tone"), 1);
}

TEST_F(AudioTest, ClipsAreReadFromWavFiles) {
    const TempFolder folder;
    const auto file = folder.Path() / "tone.wav";
    const std::string bytes = EncodeWav(TonePcm(0.25f));
    WriteFileAtomically(file, bytes);
    EXPECT_FLOAT_EQ(AudioClip("tone", file).Length(), 0.25f);
    EXPECT_EQ(AudioClip("tone", file).Samples().samples, TonePcm(0.25f).samples);

    WriteFileAtomically(file, bytes.substr(0, 100));
    EXPECT_THROW(AudioClip("tone", file), std::runtime_error);
    EXPECT_EQ(Sounds().Get("unheard_of"), nullptr);
    // A missing clip is null at each request but logged only once.
    EXPECT_EQ(Sounds().Get("unheard_of"), nullptr);
    EXPECT_EQ(log.Count("no clip"), 1);
}

class LoopbackTest : public AudioTest {
protected:
    // Looping keeps the tone of 1 s from running out during several recordings.
    LoopbackTest() { source.loop = true; }

    /// The level in the left and the right ear, once changes have settled.
    Vec2 Listen() {
        // Discarded, so that volume and position changes have settled before the measured stretch.
        audio.Record(0.1f);
        const std::vector<float> samples = audio.Record(0.1f);
        Vec2 energy;
        for (size_t i = 0; i < samples.size(); ++i) energy[int(i % 2)] += samples[i] * samples[i];
        // Samples alternate between left and right, so each ear has half of them, and its mean
        // square is the sum times 2 over the total count.
        return glm::sqrt(energy * 2.0f / float(samples.size()));
    }

    Audio& audio = runtime->Install(std::make_shared<Audio>(AudioOutput::Loopback));
    AudioSource& source = AddSource(Tone(1));
};

TEST_F(LoopbackTest, VolumesMultiplyAndMuteIsSilent) {
    source.Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.05f);

    source.volume = 0.5f;
    audio.masterVolume = 0.5f;
    EXPECT_NEAR(Listen().x, full / 4, full / 50);
    audio.masterVolume = 0;
    EXPECT_LT(Listen().x, 1e-4f);
}

TEST_F(LoopbackTest, SpatialSoundsArePlacedAroundTheListener) {
    Node& ears = GetScene().AddNode("Ears");
    ears.Add<AudioListener>();
    source.GetNode().SetPosition({20, 0, 0});
    source.Play();
    const Vec2 fromTheRight = Listen();
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);

    ears.SetEulerAngles({0, 180, 0});
    const Vec2 fromTheLeft = Listen();
    EXPECT_GT(fromTheLeft.x, 2 * fromTheLeft.y);

    ears.SetPosition({500, 0, 0});
    // The source is now 480 away and out of hearing. Without spatial placement the distance no
    // longer matters.
    EXPECT_LT(Length(Listen()), 1e-4f);
    source.spatial = false;
    EXPECT_GT(Length(Listen()), Length(fromTheRight));
}

TEST_F(LoopbackTest, TheTunnelBlendsInAndEchoes) {
    auto& mixer = Service<AudioMixer>();
    mixer.SetParameter(AudioMixer::kReverbLevel, 0);
    // The second Listen() skips 0.1 s after the stop and measures the next 0.1 s, so only an echo
    // can be heard there.
    const auto tail = [&] {
        source.Play();
        Listen();
        source.Stop();
        return Length(Listen());
    };
    EXPECT_LT(tail(), 1e-4f);

    mixer.TransitionTo(AudioMixer::kTunnelSnapshot, 0.5f);
    Tick(15);
    // The blend of 0.5 s takes 30 ticks, and 15 of them bring it halfway.
    EXPECT_NEAR(mixer.Current().reverb, 0.5f, 0.01f);
    Tick(15);
    EXPECT_GT(tail(), 0.005f);
}

}  // namespace
}  // namespace fw
