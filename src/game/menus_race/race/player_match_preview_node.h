#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw {

class RankStatus;

/// A player's card in the lobby and in the match result.
class PlayerMatchPreviewNode : public Component {
public:
    Required<ui::Label> labelName;
    Required<ui::Image> imagePreview;
    Required<ui::Label> labelWinner;
    Required<RankStatus> rankStatus;
    Required<ui::Label> labelCoins;  // written by the card's menu; its parent can be hidden
    Required<ui::Label> labelScore;
    Required<Node> panelScore;
    Required<ui::Image> imageCountry;
    Required<ui::Button> buttonAddFriend;
    Required<ui::Label> labelAddFriend;
    Required<Node> particleStripes;

    /// Without a score text the score line stays as it was.
    void Set(const std::string& name, int rank, const SpritePtr& profileImage, const std::string& countryCode,
             const std::optional<std::string>& scoreText = {});
    void Set(const std::string& name, int rank, const SpritePtr& profileImage, const std::string& countryCode,
             int score);
    /// One side of the game profile's race result, which must be there.
    void Set(bool opponent, bool showGiveUps);
    void Winner(bool isWinner);

private:
    void OnCreate() override;
};

}  // namespace fw
