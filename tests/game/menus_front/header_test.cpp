#include <functional>

#include "content/items/item_ids.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_front/modes/menu_game_mode.h"
#include "game/services/at_main_menu_test.h"
#include "online/local/faults.h"
#include "online/local/server/player.h"

namespace fw {
namespace {

/// A player past the tutorial, with a running offer, at the game-mode menu, whose header shows its button.
class HeaderTest : public AtMainMenuTest {
protected:
    HeaderTest() {
        OpenMainMenu();
        SetRank(4);
        Administer([](online::Player& player) {
            for (const auto id : {content::item_ids::kPlayedTutorial, content::item_ids::kOpenedTraining})
                player.Grant(*player.tables.FindGoods(id));
        });
        Manager().menuMain->NotificationsUpdate();
        Settle();
        // The offer waits behind the header's button and does not pop up.
        Manager().menuGameMode->notificationsAllowed = 0;
        OpenGameMode();
    }

    static MenuHeader& Header() { return *GetScene().Find<MenuHeader>(); }

    static bool CanTapOffer() {
        return std::ranges::any_of(ui::TapTargets(), [](const ui::TapTarget& target) {
            return target.selectable == Header().buttonOffer.Get();
        });
    }

    void OpenGameMode() {
        Manager().ShowMenu(Manager().menuGameMode);
        ASSERT_TRUE(RunUntil([] { return Manager().menuGameMode->IsInteractable(); }));
        RunFor(1);
    }

    /// The login runs out, and a new one fails for want of a connection.
    void LoseLogin() {
        Account().InvalidateSession();
        Faults().isReachable = false;
        EXPECT_TRUE(TryLogin().Failed());
        ASSERT_FALSE(Account().IsUserLoggedIn());
    }
};

TEST_F(HeaderTest, OfflineTheOfferButtonIsGreyAndTakesNoTapThroughOpeningsAndFadesUntilTheLoginIsBack) {
    ASSERT_NE(Account().activeOffer, nullptr);
    ASSERT_TRUE(Header().buttonOffer->GetNode().IsActive());
    ASSERT_TRUE(CanTapOffer());

    LoseLogin();
    const Color grey = Header().buttonLeaderboards->colors.normal;
    EXPECT_NE(grey, kWhite);
    // Each way the header is brought back to full strength.
    const std::pair<const char*, std::function<void()>> showings[] = {
        {"the login's refresh", [] {}},
        {"opening the menu again",
         [this] {
             Manager().ShowMenu(Manager().menuOptions);
             RunFor(1);
             OpenGameMode();
         }},
        {"a fade in",
         [] {
             Header().FadeOutPanel(MenuHeader::kDimmed);
             Header().FadeInPanel(1);
         }},
        {"showing the panel", [] { Header().ShowPanel(); }},
    };
    for (const auto& [showing, show] : showings) {
        show();
        RunFor(0.5f);
        EXPECT_FALSE(CanTapOffer()) << showing;
        EXPECT_EQ(Header().buttonOffer->colors.normal, grey) << showing;
    }

    Faults().isReachable = true;
    LogIn();
    RunFor(0.5f);
    EXPECT_TRUE(CanTapOffer());
    EXPECT_EQ(Header().buttonOffer->colors.normal, kWhite);
}

}  // namespace
}  // namespace fw
