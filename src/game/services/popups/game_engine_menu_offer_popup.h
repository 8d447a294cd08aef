#pragma once

#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineOfferItem;

/// One timed offer as a picture, with a button and a countdown where the offer puts them.
class GameEngineMenuOfferPopup : public Menu {
public:
    Required<ui::Image> imageOffer;
    Required<ui::Image> panelTime, panelButton;
    Required<ui::Label> labelTime, labelButton;
    Required<ui::Button> buttonPrev, buttonNext;

    GameEngineOfferItem* offerItem = nullptr;
    bool purchaseInProgress = false;  // the countdown no longer closes the popup

    /// Fills the popup, which has been pushed.
    void ShowOffer(GameEngineOfferItem& offer, bool requestedFromOfferButton);
    void UpdateTime();

    void OnActionClicked();
    void OnBackClicked();
    void OnNextOfferClicked();
    void OnPrevOfferClicked();

    void OnMenuClose() override;

protected:
    void UpdateAutoplay() override;

private:
    void ReportShown(bool requestedFromOfferButton) const;
    void PageTo(GameEngineOfferItem* offer);
    void OnCompletionAnswered(const Json& answer);
    void OnPerformAnswered(const Json& answer);
    /// Hides the spinner, and closes without letting the next popup follow.
    void LeaveQuietly();
};

}  // namespace fw
