#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/menu_framework/menu.h"

namespace fw {

class Camera;
class Game;
class HUD;
class Recorder;

/// Plays the instant replay over the frozen race, and can record it as a video.
class MenuRecord : public Menu {
public:
    Required<ui::Button> buttonClose, buttonPlayPause, buttonPrev, buttonNext, buttonRewind, buttonRecord;
    SpritePtr imageRecordOn, imageRecordOff;
    SpritePtr imagePause, imagePlay;
    Required<ui::Image> pictureRecord, picturePlayPause;  // on their buttons; they show the four above
    Required<ui::Slider> sliderPosition;
    Required<ui::Label> labelTimeStart, labelTimeEnd;
    Required<Recorder> recorder;
    bool autoplayBack = false;  // the replay runs by itself

    /// True before the menu is shown, false when it is to close.
    void OnPlayback(bool playback);
    void UpdateButtonState();

    void Play();
    void PlayRewind();
    void PlaybackPrev();
    void PlaybackNext();
    void PlaybackStart();
    void PlaybackStop();
    void PlaybackSeek(float value);
    void Record();
    void OnCloseClicked();
    void OnCameraSelected(Camera*) {}

    void OnMenuOpen() override;
    void OnMenuClose() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void AdvancePlayback();
    void OnEndOfReplay();

    Handle<HUD> hud;
    Handle<Game> game;
    float playbackTime = 0;  // unscaled s since the present frame was reached
};

}  // namespace fw
