#pragma once

#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "game/account/title_data.h"

namespace fw {

/// A promotion on a game-mode button: a text from the title data, with a countdown in place of "#TIME#".
class GameModeBadge : public Component {
public:
    std::string id;  // the key in the title data's game-mode table
    Required<ui::Label> labelText;

    /// Looks the promotion up, and shows the badge for as long as it runs.
    void Configure();
    void ConfigureBadge();
    void UpdateBadge();

private:
    std::optional<DateTime> promotionEnd;
    std::optional<PlayerAccountTitleDataGameMode> mode;
};

}  // namespace fw
