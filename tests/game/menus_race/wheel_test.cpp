/*
 * Spins the wheel of fortune and checks that it rests on the configured pie, that this pie's prize
 * is claimed exactly once, and that a failed claim or an unusable target shows no prize. The
 * fixture hooks the server's scripts to collect the arguments of RewardSpin in claims, then opens
 * the wheel menu. Tests build a configuration, pass it to Configure and push the button. The top
 * speed comes from the game's random generator, so one test plants seeds that force both ends of
 * its range.
 */
#include "engine/core/random.h"
#include "game/menus_race/wheel/menu_wheel_fortune.h"
#include "game/menus_race/wheel/wheel_of_fortune.h"
#include "game/services/at_main_menu_test.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {
namespace {

constexpr int kLeastTopSpeed = 450, kGreatestTopSpeed = 549;  // degrees/s

/// A seed whose first draw of the wheel's top speed is that speed.
uint64_t SeedForTopSpeed(int speed) {
    // The loop ends only at a match, so the speed must lie within the two limits. The + 1 makes
    // the greatest speed reachable, because Int leaves out its upper bound.
    for (uint64_t seed = 1;; ++seed)
        if (Random(seed).Int(kLeastTopSpeed, kGreatestTopSpeed + 1) == speed) return seed;
}

class WheelTest : public AtMainMenuTest {
protected:
    WheelTest() {
        // The hook only listens and leaves the server's result as it is. It captures the fixture,
        // so it must not be called after the fixture is gone.
        Tamper().onScript = [this](const online::ScriptRequest& request, online::ScriptResult&) {
            if (request.name == "RewardSpin") claims.push_back(request.arguments);
        };
        OpenMainMenu();
        Manager().ShowMenu(Manager().menuWheel);
        RunFor(1);
    }

    static WheelOfFortune& Wheel() {
        return *Manager().menuWheel->GetNode().Require<MenuWheelFortune>().wheelOfFurtune;
    }

    /// A free spin whose pie k holds 10 × (k + 1) coins, or cash on the odd ones.
    static SpinConfigurationPtr Spin(int target, size_t pies = WheelOfFortune::kPieCount, bool canSpin = true) {
        auto spin = std::make_shared<PlayerAccountSpinConfiguration>();
        spin->Target = target;
        spin->CanSpin = canSpin;
        // Pie 0 holds 10 coins, pie 1 holds 20 in cash and pie 4 holds 50 coins. The target is not
        // checked against the number of pies, so tests can ask for one that does not exist.
        for (size_t pie = 0; pie < pies; ++pie) spin->Pies.push_back({pie % 2 ? "CA" : "CN", 10 * int(pie + 1)});
        return spin;
    }

    /// The pie whose value is nearest to the stick, which hangs over the top of the wheel.
    static int PieUnderStick() {
        const WheelOfFortune& wheel = Wheel();
        // Stays -1 if there are no pies. On a tie the lower index wins, as only a smaller distance
        // replaces it.
        int nearest = -1;
        float least = FLT_MAX;
        for (size_t pie = 0; pie < wheel.wheelPies.size(); ++pie) {
            const float distance =
                Length(wheel.wheelPies[pie]->labelValue->GetNode().Position() - wheel.stick->Position());
            if (distance < least) std::tie(nearest, least) = std::pair(int(pie), distance);
        }
        return nearest;
    }

    /// Answers whether the wheel came to rest.
    bool SpinAndStop() {
        // A refused push also leaves the wheel Idle, so true does not prove that it turned.
        // Callers check the pie or the claim as well, and the test for refused spins waits a fixed
        // time instead.
        Wheel().PushClicked(false);
        return RunUntil([] { return Wheel().wheelState == WheelOfFortune::WheelState::Idle; }, 60);
    }

    std::vector<Json> claims;
};

TEST_F(WheelTest, EverySpinStopsOnTheServersPieAndClaimsItsPrize) {
    // The slowest and the fastest spin bound how far the wheel can run, and each has to end on
    // every target.
    for (const int topSpeed : {kLeastTopSpeed, kGreatestTopSpeed}) {
        for (int target = 0; target < WheelOfFortune::kPieCount; ++target) {
            SCOPED_TRACE(testing::Message() << "target " << target << ", top speed " << topSpeed);
            const SpinConfigurationPtr spin = Spin(target);
            Wheel().Configure(spin);
            // Planted after Configure and right before the push, so that the top speed is the
            // generator's first draw.
            GameRandom() = Random(SeedForTopSpeed(topSpeed));
            // A claim left from the previous spin would satisfy the wait below before this spin
            // had sent its own.
            claims.clear();
            ASSERT_TRUE(SpinAndStop());
            EXPECT_EQ(PieUnderStick(), target);

            ASSERT_TRUE(RunUntil([] { return Manager().CurrentMenu.Get() == Manager().menuRewardPopup.Get(); }));
            const PlayerAccountSpinConfigurationPie& prize = spin->Pies[size_t(target)];
            const bool isCash = prize.Type == "CA";
            ASSERT_TRUE(RunUntil([&] { return !claims.empty(); }));
            ASSERT_EQ(claims.size(), 1);
            // Both currencies are sent and the unused one is 0: target 3 claims 0 coins and 40
            // cash.
            EXPECT_EQ(claims[0]["Coins"], isCash ? 0 : prize.Value);
            EXPECT_EQ(claims[0]["Cash"], isCash ? prize.Value : 0);
            // The popup is closed and the wheel menu awaited, so the next round starts from the
            // same state.
            Manager().PopMenu();
            ASSERT_TRUE(RunUntil([] { return Manager().CurrentMenu.Get() == Manager().menuWheel.Get(); }));
        }
    }
}

TEST_F(WheelTest, AFailedClaimShowsNoPrizeButSaysSo) {
    MenuWheelFortune& menu = Manager().menuWheel->GetNode().Require<MenuWheelFortune>();
    const int coins = ServerBalance(), cash = ServerBalance(currency::kCash);
    Wheel().Configure(Spin(4));
    Faults().FailNext("RewardSpin");
    ASSERT_TRUE(SpinAndStop());

    bool showedPrize = false;
    // Wraps a wait's condition so that each poll also looks for the reward popup, which catches
    // one that opens and closes between two checks. The condition is copied into the wrapper,
    // while showedPrize is shared by reference.
    const auto watch = [&](const std::function<bool()>& until) {
        return [&, until] {
            showedPrize |= Manager().CurrentMenu.Get() == Manager().menuRewardPopup.Get();
            return until();
        };
    };
    ASSERT_TRUE(RunUntil(watch([] { return Shows("Your prize could not be claimed, please try again later..."); }), 1));
    ASSERT_TRUE(RunUntil(watch([&] { return !menu.IsSpinnerActive(); }), 3));
    EXPECT_FALSE(showedPrize);
    // No planned fault is left, so the claim was really sent and failed, not skipped.
    EXPECT_EQ(Faults().PlannedCount(), 0);
    EXPECT_TRUE(Analytics("Spin:Won").empty());
    EXPECT_EQ(ServerBalance(), coins);
    EXPECT_EQ(ServerBalance(currency::kCash), cash);
    // The player can leave, but the spent spin is not offered again.
    EXPECT_TRUE(menu.buttonBack->interactable);
    EXPECT_FALSE(Wheel().buttonSpin->interactable);
}

TEST_F(WheelTest, ATargetThatNamesNoShownPieOffersNoSpinAndNoPrize) {
    struct Case {
        const char* what;
        SpinConfigurationPtr spin;
        bool logs;
    };
    // The last target lies beyond the pies too, but a wheel that may not spin is not checked for
    // it and logs nothing.
    const Case cases[] = {
        {"beyond the pies", Spin(12), true},
        {"below the pies", Spin(-1), true},
        {"on a pie the wheel cannot show", Spin(12, 13), true},
        {"without pies", Spin(0, 0), true},
        {"on a wheel that may not spin", Spin(40, 12, false), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A valid configuration goes first, so the refusal below comes from the case itself and
        // not from the one before.
        Wheel().Configure(Spin(3));
        ASSERT_TRUE(Wheel().CanSpin());
        // The log keeps its entries from case to case, so only the increase is compared.
        const int errors = log.Count("Invalid spin configuration, target");
        Wheel().Configure(test.spin);
        EXPECT_FALSE(Wheel().CanSpin());
        EXPECT_FALSE(Wheel().buttonSpin->interactable);
        EXPECT_EQ(log.Count("Invalid spin configuration, target"), errors + (test.logs ? 1 : 0));

        claims.clear();
        // Pushes past the disabled button, so the wheel itself has to refuse.
        Wheel().PushClicked(false);
        RunFor(10);
        EXPECT_EQ(Wheel().wheelState, WheelOfFortune::WheelState::Idle);
        EXPECT_TRUE(claims.empty());
        EXPECT_EQ(Manager().CurrentMenu.Get(), Manager().menuWheel.Get());
    }
}

TEST_F(WheelTest, ThirteenPiesAreReportedOnceAndTheTwelfthIsLeftOff) {
    // Index 12 is the thirteenth pie, counting from 0. The count is taken beforehand so that
    // exactly one new report can be shown.
    const int errors =
        log.Count("Invalid spin configuration, index: 12 wheelPies: 12 configurationPies: 13 premium: False");
    Wheel().Configure(Spin(5, 13));
    EXPECT_EQ(log.Count("Invalid spin configuration, index: 12 wheelPies: 12 configurationPies: 13 premium: False"),
              errors + 1);
    // The last shown pie still reads 10 × 12 = 120, so the surplus one with 130 was dropped and
    // did not overwrite it. The wheel still spins to its target.
    EXPECT_EQ(Wheel().wheelPies.back()->labelValue->Text(), "120");
    ASSERT_TRUE(SpinAndStop());
    EXPECT_EQ(PieUnderStick(), 5);
}

}  // namespace
}  // namespace fw
