#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/services/engagement/game_engine_newsfeed.h"

namespace fw {

/// The full-screen view of one promotion. It is no menu of the manager's: it is made for one showing, above everything.
class GameEngineNewsfeedMenu : public Component {
public:
    /// Each has a group on its node.
    struct CloseButtons {
        Required<ui::Button> left, right;
    };

    Required<AudioSource> audioSource;
    Required<ui::Image> newsFeedImage;
    CloseButtons closeLandscape, closePortrait;
    float timeCloseButtonDelay = 2;   // s
    float timeCloseButtonFadeIn = 1;  // s

    NewsfeedFeedPtr feed;                  // to be given before its first frame
    Handle<ui::Button> buttonCloseButton;  // the one of the four that is in use
    Handle<ui::Group> canvasGroupCloseButton;

    void OnImageClicked();
    void OnCloseClicked();
    void Close();
    void OnScreenPropertiesChanged();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { CleanUp(); }

    /// Takes over the configuration's timing, and answers whether the close button goes on the right.
    bool ReadConfiguration();
    void ChooseCloseButton(bool onTheRight);
    Routine callOnCloseDelayed();
    /// The answer is of no interest: the request only counts the click.
    static void OpenAnalyticsURL(const std::string& url);
    void CleanUp();

    float time = 0;  // unscaled s since its creation
    bool isCleanedUp = false;
};

}  // namespace fw
