#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/game_engine_store.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineShopPanel;

/// One of the faces that a card's button can show: a price, an action, or a word on ownership.
class GameEngineShopItemPurchasableButton : public Component {
public:
    Handle<ui::Label> labelHint;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> price;

    /// These two are on its own node.
    ui::Group& canvasGroup() const { return GetNode().Require<ui::Group>(); }
    ui::Image& image() const { return GetNode().Require<ui::Image>(); }

    bool IsShown() const { return GetNode().IsActive(); }
    void Show(bool shown = true) { GetNode().SetActive(shown); }
    /// Shows the button with this text.
    void ShowHint(const std::string& text);
};

/// The card of one store entry in a shop panel. Its node carries a group.
class GameEngineShopItem : public GameEngineFocusableSelect {
public:
    Handle<ui::Image> imagePreview, imageBackround;
    Handle<ui::Label> labelName, labelDescription;
    Handle<ui::Label> labelImageText;  // over the picture
    Required<Node> panelSalesText;
    Required<ui::Label> labelSalesText;
    Handle<Node> panelSalesText2;
    Handle<ui::Label> labelSalesText2;
    Handle<Node> panelInfo;
    Required<ui::Button> buttonAction;

    StoreItemPtr storeItem;
    Handle<GameEngineShopPanel> panelItems;
    Event<> onUpdate;  // every card of the panel should be redrawn

    GameEngineItemDefinition& Item() const { return *storeItem->itemDefinition; }

    /// Draws the card, which may hide itself.
    virtual void SetStoreItem(StoreItemPtr entry);
    virtual void UpdateRepresentation();
    void UpdateSalesText();
    virtual void UpdateActiveState() {}
    void UpdateAllItems() { onUpdate.Raise(); }

    /// The active-only form answers none, so that a redraw never moves the focus.
    ui::Selectable* GetFocusable(bool ifActiveOnly) override { return ifActiveOnly ? nullptr : buttonAction.Get(); }
    void UpdateFocusable();

    void OnInfoClicked();
    /// Fills the info panel.
    virtual void ShowInfoPanel() {}
    /// Buys another entry of the card's item.
    virtual void PurchaseOverride(const StoreItemPtr& /*overrideStoreItem*/) {}
    /// Tells the shop menu, which may destroy the card.
    void ShowPurchase();

protected:
    /// "25:00:00".
    static std::string ClockText(int seconds);

    void OnCreate() override;
    Menu& OwnerMenu() const;

    /// Wraps the callback of a request that the menu's spinner waits for. The spinner goes even if the card has gone.
    template <class Callback>
    auto AfterSpinner(Callback callback) const {
        Menu& menu = OwnerMenu();
        return menu.Bind([&menu, callback = Bind(std::move(callback))](const auto&... answer) mutable {
            menu.HideSpinner();
            callback(answer...);
        });
    }
    /// The same for a request that changes the card: it is redrawn before the spinner goes, so that the menu takes
    /// input again only once the card shows what changed.
    template <class Redraw, class Callback>
    auto RedrawThenAfterSpinner(Redraw redraw, Callback callback) const {
        Menu& menu = OwnerMenu();
        return menu.Bind([&menu, redraw = Bind(std::move(redraw)), callback = Bind(std::move(callback))]() mutable {
            redraw();
            menu.HideSpinner();
            callback();
        });
    }

private:
    void ShowSalesText(const char* key, Node& badge, ui::Label& label) const;
};

}  // namespace fw
