#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "game/menu_framework/menu.h"

namespace fw {

struct GameEngineMoreGamesDefinition;

/// The tile of one promoted game.
class GameEngineMoreGamesEntry : public Component {
public:
    Required<ui::Label> labelDescription;  // shows the name
    Required<ui::Image> imagePreview;
    Required<ui::Image> imageGet;        // the store button's picture
    Required<ui::Image> imagePlayVideo;  // the trailer button

    std::string gameName;
    std::string link;
    std::string trailerLink;

    void SetDefinition(const GameEngineMoreGamesDefinition& definition);
    void OnClick();
    void OnPlayVideoClicked();

private:
    void OnStart() override;
};

/// A popup with the maker's other games, six tiles to a page.
class GameEngineMoreGamesMenu : public Menu {
public:
    Required<ui::ScrollArea> scrollRect;  // with a GameEngineSnapScrollView on its node
    Required<Node> entriesList;
    Required<ui::GridLayout> gridLayoutGroup;
    Template<GameEngineMoreGamesEntry> sourceEntry;

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    void OnCloseClicked();
    void Close();
    void OnGetItClicked(const std::string& url);
    void OnTrailersClicked();
    void OnFacebookClicked();
    void EnsureVisible(GameEngineMoreGamesEntry& entry);
    void OnScreenPropertiesChanged();

private:
    void OnCreate() override;
    void OnStart() override;
    void FixupScroll();

    Handle<AudioSource> audioSource;
};

}  // namespace fw
