/*
 * Keeps the last stretch of a race in ring buffers, one slot per frame, and plays it back. While
 * recording, Record fills the slot at writePos, RecordAudioClip may add a sound to it, and
 * RecordNextFrame moves on. Before playback, PlaybackNormalize turns a wrapped ring so that slot 0
 * is the oldest frame; after that readPos walks from 0 to writePos. SaveObjects and RestoreObjects
 * hold the live state aside, since playback moves the real scene nodes.
 */
#include "game/race/recorder.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/race/game.h"

namespace fw {
namespace {

template <class T>
void BeginAt(RecordTrack<T>& track, int oldest) {
    // With oldest = 3, the slots 5 6 7 3 4 become 3 4 5 6 7.
    std::rotate(track.begin(), track.begin() + oldest, track.end());
}

RigidBody* SavedBodyOf(const RecordObject& object) {
    return object.recordFlags & RecordObject::SavePhysics ? object.transform->Get<RigidBody>() : nullptr;
}

}  // namespace

RecordObject::RecordObject(Node& node, int recordFlags) : recordFlags(recordFlags), transform(node) {
    // Without the flag the pointer stays null, and Record and Apply leave the sprite's visibility
    // alone.
    if (recordFlags & RecordSpriteRendererActive) spriteRenderer = node.Get<SpriteRenderer>();
}

void RecordObject::Record(int frame) {
    if (!transform) return;
    // Position and rotation are taken in world space but scale in local space; Apply and Restore
    // have to use the matching setters.
    position[frame] = transform->Position();
    scale[frame] = transform->LocalScale();
    rotation[frame] = transform->Rotation();
    if (spriteRenderer) spriteRendererActive[frame] = spriteRenderer->IsEnabled();
}

void RecordObject::Apply(int frame) const {
    if (!transform) return;
    transform->SetPosition(position[frame]);
    transform->SetLocalScale(scale[frame]);
    transform->SetRotation(rotation[frame]);
    if (spriteRenderer) spriteRenderer->SetEnabled(spriteRendererActive[frame]);
}

void RecordObject::Save() {
    if (!transform) return;
    savedPosition = transform->Position();
    savedScale = transform->LocalScale();
    savedRotation = transform->Rotation();
    if (const RigidBody* body = SavedBodyOf(*this)) {
        // The velocities are kept as well, so that a body carries on with its old motion after
        // Restore instead of starting from whatever it has by then.
        savedPhysicsAngularVelocity = body->angularVelocity;
        savedPhysicsVelocity = body->velocity;
    }
}

void RecordObject::Restore() const {
    if (!transform) return;
    transform->SetPosition(savedPosition);
    transform->SetLocalScale(savedScale);
    transform->SetRotation(savedRotation);
    if (RigidBody* body = SavedBodyOf(*this)) {
        body->angularVelocity = savedPhysicsAngularVelocity;
        body->velocity = savedPhysicsVelocity;
    }
}

void Recorder::OnCreate() {
    game = GetScene().Find<Game>();
    Reset();
}

int Recorder::Order(Hook) const {
    constexpr int kAfterEverythingHasMoved = 1000;
    return kAfterEverythingHasMoved;
}

void Recorder::OnLateUpdate() {
    if (game) game->Recording();
}

void Recorder::Reset() {
    writePos = readPos = 0;
    size = Defs::recordFrames;
    wrapped = false;
    lastDeltaTime = 0;
    // Clearing slot 0 is enough: RecordNextFrame clears every other slot as it enters it. The
    // registered objects stay.
    audio[0] = nullptr;
}

void Recorder::AddObject(Node& transform, int recordFlags) {
    objects.emplace_back(transform, recordFlags);
}

void Recorder::Record(float gameTime, float deltaTime) {
    for (RecordObject& object : objects) object.Record(writePos);
    time[writePos] = gameTime;
    frameTime[writePos] = deltaTime;
}

void Recorder::RecordNextFrame() {
    if (++writePos == size) {
        writePos = 0;
        wrapped = true;
    }
    // After a wrap the slot still holds a sound from the previous round, which would otherwise
    // play again in a silent frame.
    audio[writePos] = nullptr;
}

void Recorder::RecordAudioClip(const Sound& audioClip, float volume) {
    if (volume == 0 || !audioClip) return;
    // A slot holds one sound, so a later clip in the same frame replaces an earlier one.
    audio[writePos] = SourceFor(audioClip);
    audioVolume[writePos] = volume;
}

AudioSource& Recorder::SourceFor(const Sound& clip) {
    // One source serves all uses of a clip, so the number of sources grows with the different
    // clips and not with the frames.
    for (const Handle<AudioSource>& source : audioSources)
        if (source->clip == clip) return *source;
    auto& source = GetNode().Add<AudioSource>();
    source.clip = clip;
    source.spatial = false;
    audioSources.emplace_back(source);
    return source;
}

void Recorder::PlaybackNormalize() {
    // Before the first wrap slot 0 is already the oldest. Call this once per recording: `wrapped`
    // stays set, so a second call would turn the tracks again.
    if (!wrapped) return;
    BeginAt(audio, writePos);
    BeginAt(audioVolume, writePos);
    BeginAt(time, writePos);
    BeginAt(frameTime, writePos);
    // Every track has to turn by the same amount, or poses, times and sounds would no longer
    // belong to the same frame.
    for (RecordObject& object : objects) {
        BeginAt(object.position, writePos);
        BeginAt(object.scale, writePos);
        BeginAt(object.rotation, writePos);
        BeginAt(object.spriteRendererActive, writePos);
    }
    writePos = size - 1;
}

void Recorder::PlaybackCurrentFrame() const {
    for (const RecordObject& object : objects) object.Apply(readPos);
}

void Recorder::PlaybackCurrentAudioFrame() const {
    if (AudioSource* source = audio[readPos]) {
        // Setting the volume for each play also lifts an earlier PlaybackMuteAllAudioClips from
        // this source.
        source->volume = audioVolume[readPos];
        source->Play();
    }
}

void Recorder::PlaybackRewind() {
    PlaybackSeek(0);
    PlaybackCurrentAudioFrame();
}

void Recorder::PlaybackPrev() {
    if (readPos > 0) --readPos;
    PlaybackCurrentFrame();
    PlaybackCurrentAudioFrame();
}

bool Recorder::PlaybackNext(bool autoPlayback) {
    // Taken before the step, so the call that arrives at the last frame still returns false and
    // the next one returns true.
    const bool atEnd = IsAtLastFrame();
    if (!atEnd) ++readPos;
    PlaybackCurrentFrame();
    if (autoPlayback) PlaybackCurrentAudioFrame();
    return atEnd;
}

bool Recorder::PlaybackGetDelayOfFrame(float& nextTime) const {
    nextTime = IsAtLastFrame() ? 0 : frameTime[readPos];
    return IsAtLastFrame();
}

void Recorder::PlaybackSeek(int position) {
    // Positions outside the recording stop at its ends, and no sound is played.
    readPos = Clamp(position, 0, writePos);
    PlaybackCurrentFrame();
}

void Recorder::PlaybackStopAllAudioClips() const {
    for (const Handle<AudioSource>& source : audioSources) source->Stop();
}

void Recorder::PlaybackMuteAllAudioClips() const {
    for (const Handle<AudioSource>& source : audioSources) source->volume = 0;
}

void Recorder::SaveObjects() {
    for (RecordObject& object : objects) object.Save();
}

void Recorder::RestoreObjects() {
    for (const RecordObject& object : objects) object.Restore();
}

}  // namespace fw
