#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/foundation/defs.h"

namespace fw {

class AudioSource;
class Game;
class SpriteRenderer;

/// One value for each frame of the replay.
template <class T>
using RecordTrack = std::array<T, Defs::recordFrames>;

/// The recent poses of one node.
class RecordObject {
public:
    /// Every object has its whole pose recorded; only SavePhysics and RecordSpriteRendererActive add to that.
    enum RecordFlags {
        RecordNone = 0,
        RecordPosition = 1,
        RecordRotation = 2,
        SavePhysics = 4,
        RecordEnabled = 8,
        RecordSpriteRendererActive = 16,
        RecordDefaults = RecordPosition | RecordRotation,
    };

    RecordObject(Node& node, int recordFlags);

    int recordFlags;
    Handle<Node> transform;
    RecordTrack<Vec3> position, scale;
    RecordTrack<Quat> rotation;
    RecordTrack<bool> spriteRendererActive{};
    Vec3 savedPosition, savedScale;
    Quat savedRotation;
    Vec3 savedPhysicsVelocity, savedPhysicsAngularVelocity;
    Handle<SpriteRenderer> spriteRenderer;

    void Record(int frame);
    void Apply(int frame) const;
    void Save();
    void Restore() const;
};

/// Keeps the last frames of a race in a ring, for the instant replay. Its node is named "Recorder".
class Recorder : public Component {
public:
    std::vector<RecordObject> objects;
    std::vector<Handle<AudioSource>> audioSources;  // one for each clip heard
    RecordTrack<Handle<AudioSource>> audio;         // the last sound that began in the frame
    RecordTrack<float> audioVolume{};
    RecordTrack<float> time{};       // the local racer's
    RecordTrack<float> frameTime{};  // s
    int writePos = 0;
    int readPos = 0;
    int size = Defs::recordFrames;
    bool wrapped = false;  // the ring has been full
    float lastDeltaTime = 0;
    Handle<Game> game;

    void Reset();
    /// Takes RecordObject::RecordFlags. A node that is destroyed drops out.
    void AddObject(Node& transform, int recordFlags);
    void Record(float gameTime, float deltaTime);
    void RecordNextFrame();
    void RecordAudioClip(const Sound& audioClip, float volume);
    int RecordSize() const { return wrapped ? size : PlaybackSize(); }

    /// Straightens a full ring out, oldest frame first.
    void PlaybackNormalize();
    void PlaybackCurrentFrame() const;
    void PlaybackCurrentAudioFrame() const;
    void PlaybackRewind();
    void PlaybackPrev();
    /// Both answer true at the end.
    bool PlaybackNext(bool autoPlayback);
    bool PlaybackGetDelayOfFrame(float& nextTime) const;
    void PlaybackSeek(int position);
    float PlaybackGameTime() const { return PlaybackGameTime(readPos); }
    float PlaybackGameTime(int frame) const { return time.at(size_t(frame)); }
    int PlaybackPosition() const { return readPos; }
    int PlaybackSize() const { return std::max(0, writePos - 1); }
    void PlaybackStopAllAudioClips() const;
    void PlaybackMuteAllAudioClips() const;

    /// The live state, kept while the replay shows.
    void SaveObjects();
    void RestoreObjects();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    int Order(Hook) const override;

    bool IsAtLastFrame() const { return readPos >= (wrapped ? writePos : writePos - 1); }
    AudioSource& SourceFor(const Sound& clip);
};

}  // namespace fw
