/*
 * Drives the menu manager through showing, going back, pushing and popping, and checks the order
 * of the hooks that the menus receive. Three traced menus write each hook into one shared list,
 * and a test can attach an action to a hook to call the manager, or destroy a menu, from inside
 * it. Settle lets the animations finish and hands over the list, so each expectation covers only
 * what happened since the previous one. Every test starts with A open and the list empty. The
 * later tests add ads, spinners, notifications and the loading of a game scene.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/kit/kit.h"
#include "engine/input/input.h"
#include "game/account/account_test.h"
#include "game/foundation/game_engine_input.h"
#include "game/services/ads/game_engine_ads.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A menu that records its hooks. The opening and closing hooks run Menu's own work first, so an
// attached action finds the base class already up to date.
class TracedMenu : public Menu {
public:
    std::vector<std::string>* trace = nullptr;
    std::map<std::string, std::function<void()>> on;
    Handle<ui::Button> back;

    void OnMenuOpening() override { Menu::OnMenuOpening(), Note("opening"); }
    void OnMenuOpen() override { Menu::OnMenuOpen(), Note("open"); }
    void OnMenuOpened() override { Menu::OnMenuOpened(), Note("opened"); }
    void OnMenuClosing() override { Menu::OnMenuClosing(), Note("closing"); }
    void OnMenuClose() override { Menu::OnMenuClose(), Note("close"); }
    void OnMenuClosed() override { Menu::OnMenuClosed(), Note("closed"); }
    void OnMenuPush() override { Note("push"); }
    void OnMenuPushed() override { Note("pushed"); }
    void OnMenuPop(GameEngineMenu*) override { Note("pop"); }
    void OnMenuPoped(GameEngineMenu*) override { Note("poped"); }
    void OnOfferReceived() override { Note("offer"); }

    // The name is recorded before the action runs, so the list shows a hook ahead of whatever it
    // sets off, and nothing of the menu is needed once the action has destroyed it.
    void Note(const std::string& hook) {
        trace->push_back(GetNode().name + ' ' + hook);
        // Taking the entry out of the map first makes the action run once, even if it leads back
        // to the same hook. It also keeps the function alive in a local while it runs, should the
        // menu and its map be destroyed.
        if (auto once = on.extract(hook)) once.mapped()();
    }
};

class MenuTest : public AccountTest {
protected:
    MenuTest() {
        GetScene().Register("Menus", [this](Node& root) {
            const kit::MenuScene scene = kit::AddMenuScene(root);
            manager = scene.manager;
            screens = scene.screens;
            a = Add(scene.screens, "A");
            b = Add(scene.screens, "B");
            c = Add(scene.screens, "C");
            manager->intialMenu = a;
        });
        LoadScene("Menus");
        // Throws away the hooks of A's first opening.
        Settle();
    }

    TracedMenu& Add(Node& layer, const std::string& name) {
        auto& menu = kit::Named(kit::Screen<TracedMenu>(layer, name, name), name);
        menu.trace = &trace;
        // The button only records "back". Nothing closes unless a test attaches an action to that
        // note.
        menu.back = kit::BackButton(menu, [&menu] { menu.Note("back"); });
        menu.AddInitialSelectable(menu.back);
        return menu;
    }

    /// Lets the animations end, and answers what has happened since the last time.
    std::vector<std::string> Settle() {
        RunFor(0.5f);
        return std::exchange(trace, {});
    }

    void PressEscape() {
        for (bool down : {true, false}) GetInput().Push(KeyEvent{Key::Escape, down});
    }

    std::vector<std::string> trace;
    Handle<MenuManager> manager;
    Handle<Node> screens;
    Handle<TracedMenu> a, b, c;
};

TEST_F(MenuTest, ShowsAndGoesBackInOrderAtTimeScaleZero) {
    Time::SetScale(0);
    // The old menu's hook comes before the new one's at each of the three stages, and the caller's
    // callback comes after the last hook. B counts as open at once but takes no input until its
    // animation has ended.
    manager->ShowMenu(b, {.onMenuOpened = [&] { trace.emplace_back("callback"); }});
    EXPECT_TRUE(b->IsOpen());
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_THAT(Settle(),
                ElementsAre("A closing", "B opening", "A close", "B open", "A closed", "B opened", "callback"));
    EXPECT_FALSE(a->GetNode().IsActive());
    EXPECT_TRUE(b->IsInteractable());
    EXPECT_EQ(b->CanvasGroup().alpha, 1);

    manager->BackMenu();
    EXPECT_THAT(Settle(), testing::IsSupersetOf({"B closed", "A opened"}));
    EXPECT_EQ(manager->CurrentMenu, a.Get());
}

TEST_F(MenuTest, TheBackChainNeverLoops) {
    // No tick passes between the calls, so A is shown again while it is still closing. Showing A
    // also clears its previousMenu; if it pointed to C, going back would circle through C, B and A
    // for ever.
    for (TracedMenu* menu : {b, c, a}) manager->ShowMenu(menu);
    EXPECT_EQ(c->previousMenu, b.Get());
    EXPECT_EQ(b->previousMenu, a.Get());
    EXPECT_FALSE(a->previousMenu);
    Settle();
    EXPECT_TRUE(a->IsInteractable());
    EXPECT_FALSE(a->IsClosing);
}

TEST_F(MenuTest, APopupTakesTheBackKeyAndGivesTheFocusBack) {
    manager->PushMenu(b);
    EXPECT_THAT(Settle(), ElementsAre("A push", "B opening", "A pushed", "B open", "B opened"));
    Json where;
    MenuManager::AddMenuLocationData(where);
    EXPECT_EQ(DumpJson(where), R"({"CurrentMenu":"B","OwnerMenu":"A","Location":"B"})");

    // Escape presses the popup's back button, and this action does the popping. That is why "B
    // back" precedes the pop hooks, and why the next Escape reaches A's button instead.
    b->on["back"] = [&] { manager->PopMenu(); };
    PressEscape();
    EXPECT_THAT(Settle(), ElementsAre("B back", "A pop", "B closing", "A poped", "B close", "B closed"));
    EXPECT_EQ(GameEngineInput::selectedObject(), &a->back->GetNode());
    EXPECT_EQ(a->back->navigation.mode, ui::NavigationMode::Automatic);

    PressEscape();
    EXPECT_THAT(Settle(), ElementsAre("A back"));
}

TEST_F(MenuTest, KeysPressTheFocusAndMarkItUntilAClick) {
    const Node& back = a->back->GetNode();
    const auto& focus = back.Require<GameEngineFocusable>();
    const auto isMarked = [&] {
        return focus.isSelected && std::ranges::all_of(focus.FocusObjects(), &Node::IsActive);
    };
    ASSERT_EQ(GameEngineInput::selectedObject(), &back);
    // all_of is true for an empty list, so without this check isMarked could succeed with no focus
    // object to show.
    ASSERT_FALSE(focus.FocusObjects().empty());
    EXPECT_FALSE(isMarked());

    for (const Key key : {Key::Return, Key::Space, Key::KeypadEnter}) {
        for (const bool down : {true, false}) GetInput().Push(KeyEvent{key, down});
        EXPECT_THAT(Settle(), ElementsAre("A back")) << int(key);
        EXPECT_TRUE(isMarked()) << int(key);
    }
    EXPECT_FALSE(GameEngineInput::Instance()->IsControllerConnected() || GameEngineInput::IsKeyboardConnected());

    // The focus stays where it was, unmarked, until the next key.
    for (const bool down : {true, false}) GetInput().Push(MouseButtonEvent{{600, 300}, down});
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_EQ(GameEngineInput::selectedObject(), &back);
    EXPECT_FALSE(isMarked());
    GetInput().Push(KeyEvent{Key::Down, true});
    Settle();
    EXPECT_TRUE(isMarked());
}

TEST_F(MenuTest, ReshowingAClosingMenuFinishesItsCloseOnce) {
    manager->ShowMenu(nullptr);
    // Three ticks leave the close unfinished. Showing A again must first complete it, so that
    // "closed" arrives once and before "opening".
    Tick(3);
    manager->ShowMenu(a);
    EXPECT_THAT(Settle(), ElementsAre("A closing", "A close", "A closed", "A opening", "A open", "A opened"));
    EXPECT_TRUE(a->IsInteractable());
}

TEST_F(MenuTest, AnyOpenHookMayShowAnotherMenu) {
    for (const char* hook : {"opening", "open", "opened"}) {
        SCOPED_TRACE(hook);
        b->on[hook] = [&] { manager->ShowMenu(c); };
        manager->ShowMenu(b);
        // The hook may fire late in the first wait, so C needs a second one to finish its own
        // opening.
        Settle();
        Settle();
        EXPECT_TRUE(c->IsInteractable());
        EXPECT_FALSE(b->GetNode().IsActive());
        EXPECT_FALSE(b->IsClosing);
        EXPECT_EQ(b->CanvasGroup().alpha, 0);
    }
}

TEST_F(MenuTest, AMenuClosedBeforeItsOpenBeganClosesAtOnce) {
    const std::pair<const char*, float> delays[] = {{"in the same frame", 0}, {"during its delay", 0.5f}};
    for (const auto& [name, delay] : delays) {
        SCOPED_TRACE(name);
        // The third argument delays the opening. C is shown without a tick in between, so B has
        // nothing to fade out and is inactive straight away, yet its close hooks are still
        // delivered.
        manager->ShowMenu(b, true, delay);
        manager->ShowMenu(c);
        EXPECT_FALSE(b->GetNode().IsActive());
        EXPECT_FALSE(b->IsClosing);
        EXPECT_THAT(Settle(), testing::IsSupersetOf({"B close", "B closed", "C opened"}));
        EXPECT_TRUE(c->IsInteractable());
        manager->ShowMenu(a);
        Settle();
    }
}

TEST_F(MenuTest, PushesAndPopsInOrderAtTimeScaleZero) {
    Time::SetScale(0);
    manager->PushMenu(b);
    EXPECT_THAT(Settle(), ElementsAre("A push", "B opening", "A pushed", "B open", "B opened"));
    manager->PushMenu(c);
    EXPECT_THAT(Settle(), ElementsAre("B push", "C opening", "B pushed", "C open", "C opened"));
    EXPECT_FALSE(a->IsInteractable());
    EXPECT_FALSE(b->IsInteractable());

    manager->PopMenu();
    EXPECT_THAT(Settle(), ElementsAre("B pop", "C closing", "B poped", "C close", "C closed"));
    EXPECT_TRUE(b->IsInteractable());
    // Popping with true leaves out the hooks of the menu underneath: no "A pop" or "A poped"
    // appears, though A still gets its input back.
    manager->PopMenu(true);
    EXPECT_THAT(Settle(), ElementsAre("B closing", "B close", "B closed"));
    EXPECT_TRUE(a->IsInteractable());
    EXPECT_EQ(manager->CurrentMenu, a.Get());
}

// Whichever call comes last leaves its menu on screen, and every other menu closed.
TEST_F(MenuTest, AnyCloseHookMayShowAnotherMenu) {
    for (const char* hook : {"closing", "close", "closed"}) {
        SCOPED_TRACE(hook);
        manager->ShowMenu(b);
        Settle();
        b->on[hook] = [&] { manager->ShowMenu(c); };
        manager->ShowMenu(a);
        Settle();
        Settle();
        // "closing" runs inside ShowMenu(a), so C is asked for first and A, whose call is still
        // going on, wins. "close" and "closed" run in later ticks, after that call has returned,
        // so C wins. The string_view makes this a comparison of text and not of pointers.
        const std::string hookCameLast = hook == std::string_view("closing") ? "A" : "C";
        ASSERT_TRUE(manager->CurrentMenu);
        EXPECT_EQ(manager->CurrentMenu->GetNode().name, hookCameLast);
        for (const TracedMenu* menu : {a.Get(), b.Get(), c.Get()}) {
            const bool isCurrent = menu == manager->CurrentMenu;
            EXPECT_EQ(menu->GetNode().IsActive(), isCurrent) << menu->GetNode().name;
            EXPECT_EQ(menu->IsInteractable(), isCurrent) << menu->GetNode().name;
        }
        manager->ShowMenu(a);
        Settle();
    }
}

TEST_F(MenuTest, AMenuMayDestroyItselfFromAnyHook) {
    for (const char* hook : {"opening", "open", "opened", "closing", "close", "closed"}) {
        SCOPED_TRACE(hook);
        // A new menu is needed for each hook, as the one before is gone. Showing it and then B
        // takes it through all six hooks, so the chosen one is sure to fire.
        Handle<TracedMenu> doomed = Add(*screens, "Doomed");
        doomed->on[hook] = [&] { doomed->GetNode().Destroy(); };
        manager->ShowMenu(doomed);
        Settle();
        manager->ShowMenu(b);
        Settle();
        EXPECT_FALSE(doomed);
        EXPECT_EQ(manager->CurrentMenu, b.Get());
        EXPECT_TRUE(b->IsInteractable());
        manager->BackMenu();
        Settle();
        // The menu to go back to may be the destroyed one, so having no current menu is accepted
        // here; a current menu that takes no input is not.
        EXPECT_TRUE(manager->CurrentMenu ? manager->CurrentMenu->IsInteractable() : true);
        manager->ShowMenu(a);
        Settle();
        EXPECT_TRUE(a->IsInteractable());
    }
}

TEST_F(MenuTest, ADestroyedMenuHearsNothingMore) {
    bool calledBack = false;
    b->on["closed"] = [&] { b->GetNode().Destroy(); };
    // The callback belongs to the push and not to the menu, so it must still come although the
    // "closed" hook destroys B.
    manager->PushMenu(b, {.onMenuClosed = [&] { calledBack = true; }});
    Settle();
    manager->PopMenu();
    Settle();
    EXPECT_FALSE(b);
    EXPECT_TRUE(calledBack);

    PlayerAccount::onOfferReceived.Raise();
    // C was never opened and does not hear the offer either.
    EXPECT_THAT(Settle(), ElementsAre("A offer"));
    a->GetNode().DestroyNow();
    PlayerAccount::onOfferReceived.Raise();
    EXPECT_THAT(Settle(), IsEmpty());
}

TEST_F(MenuTest, AnInterstitialAnswerReachesOnlyAMenuThatIsStillOpen) {
    struct CountingAdapter : GameEngineAdsAdapter {
        int shown = 0;
        bool ShowInterstitial() override { return ++shown, true; }
    };
    // Only B is offered one.
    Tamper().onScript = [](const online::ScriptRequest& request, online::ScriptResult& answer) {
        if (request.name == "ShouldShowInterstitial" && request.arguments["Tag"] == "B")
            answer.value = {{"Show", true}};
    };
    LogIn();
    // The ads object takes ownership through reset; the reference only serves to read and clear
    // the count.
    auto& adapter = *new CountingAdapter;
    GameEngineAds::Instance()->adapter.reset(&adapter);

    const struct {
        const char* name;
        std::function<void()> meanwhile;
        int shown;
    } cases[] = {{"still open", {}, 1},
                 {"closing", [&] { manager->ShowMenu(c); }, 0},
                 {"destroyed", [&] { b->GetNode().DestroyNow(); }, 0}};
    for (const auto& [name, meanwhile, shown] : cases) {
        SCOPED_TRACE(name);
        manager->ShowMenu(a);
        Settle();
        adapter.shown = 0;
        manager->ShowMenu(b);
        // The open hook asks in this tick; the answer comes in a later one.
        Tick();
        ASSERT_TRUE(b->IsOpen());
        CallIfSet(meanwhile);
        Settle();
        EXPECT_EQ(adapter.shown, shown);
    }
}

TEST_F(MenuTest, WithoutAMenuTheDelayedOpenPassesAndTheFallbackComes) {
    manager->menuGameMode = c;
    manager->ShowMenu(b, true, 0.2f);
    manager->PopMenu();
    // The 0.2 second delay is long over by now and B has not appeared. The fallback to
    // menuGameMode is still to come at 1.9 seconds, and C is fully open by 2.4.
    RunFor(1.9f);
    EXPECT_FALSE(manager->CurrentMenu);
    RunFor(0.5f);
    EXPECT_TRUE(c->IsInteractable());
}

TEST_F(MenuTest, TheSpinnerTakesInputUntilItsTimeIsUp) {
    a->ShowSpinner("WAIT", 2);
    EXPECT_TRUE(Menu::IsAnySpinnerActive());
    PressEscape();
    Time::SetScale(0);
    // The spinner counts scaled time, unlike the menu animations: three seconds at scale zero use
    // up none of its two.
    RunFor(3);
    EXPECT_TRUE(a->IsSpinnerActive());
    Time::SetScale(1);
    RunFor(2.1f);
    EXPECT_TRUE(a->IsInteractable());
    EXPECT_FALSE(Menu::IsAnySpinnerActive());
    // The trace is read directly, without Settle, so it covers the whole test and shows that the
    // Escape pressed under the spinner was swallowed.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(MenuTest, TheQueueBearsASceneWithoutPopups) {
    Tamper().onNews = [](std::vector<online::NewsItem>& news) { news = {{"news", {}, "{}"}}; };
    LogIn();
    Administer([](online::Player& player) {
        player.AddReward({.id = "Test", .title = "A GIFT", .amounts = {{"CA", 3}}});
    });
    ASSERT_TRUE(Account().GetPopupableReward());
    ASSERT_TRUE(Account().GetNotificationForTypes(~0));

    b->SetNotificationsEnabled(true);
    EXPECT_FALSE(b->notificationsEnabled());
    EXPECT_TRUE(log.Contains("Menu: Not enabling notifications"));

    a->notificationsAllowed = ~0;
    PlayerAccount::Instance()->spinConfigurations.Free->CanSpin = true;
    a->SetNotificationsEnabled(true);
    // Rewards, news and a free spin are all waiting, but this scene has no popup or wheel menu to
    // show them, so the call must answer false and leave A current. Once menuWheel is set, the
    // free spin can be shown.
    EXPECT_FALSE(a->NotificationShow());
    EXPECT_FALSE(a->NotificationIsShown());
    EXPECT_TRUE(a->NotificationIsTypeAllowed(GameEnginePlayerAccountNotification::Reward));
    EXPECT_EQ(manager->CurrentMenu, a.Get());
    manager->menuWheel = c;
    EXPECT_TRUE(a->NotificationShow());
    EXPECT_EQ(manager->CurrentMenu, c.Get());
}

TEST_F(MenuTest, StartingAGameLoadsBehindTheLoadingScreen) {
    GetScene().Register("Level", [](Node&) {});
    manager->StartGame(*a, "Level");
    // This has to be checked before Settle, which lets the new scene replace the one that holds
    // the manager.
    EXPECT_TRUE(manager->canvasLoading->IsActive());
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_EQ(GetScene().Name(), "Level");
    PlayerAccount::onOfferReceived.Raise();
    EXPECT_THAT(Settle(), IsEmpty()) << "the menu that was open went with its scene";
}

}  // namespace
}  // namespace fw
