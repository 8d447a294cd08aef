/*
 * Tests how leaderboard rows are put together from answers that come separately and in any order.
 * A load asks for each kind of score, a score answer leads to a request for its players' names,
 * and a name answer fills in the rows. The held service stores the callbacks, so the test decides
 * when each one is answered, and reads the rows and the number of change events afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/handle.h"
#include "engine/scene/runtime.h"
#include "game/game_test.h"
#include "game/services/engagement/game_engine_game_center.h"
#include "online/game_services.h"
#include "online/local/local_game_services.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A games service that answers when the test says, in whatever order it says.
class HeldGameServices : public online::GameServices {
public:
    using OnScores = std::function<void(const std::vector<online::Score>&)>;
    using OnUsers = std::function<void(const std::vector<online::GamerProfile>&)>;

    // Callbacks stand in the order of the requests and stay here after being called, so an index
    // keeps its meaning for the whole test.
    std::vector<OnScores> scoreAnswers;
    std::vector<OnUsers> userAnswers;
    std::vector<std::vector<std::string>> askedUsers;

    void Activate(const std::vector<std::string>&) override {}
    void SignIn(std::function<void(bool)> onFinished) override { onFinished(true); }
    bool IsSignedIn() const override { return true; }
    std::string PlayerName() const override { return "Me"; }
    std::string AvatarUrl() const override { return ""; }
    void GetServerAuthCode(std::function<void(online::AuthCodeStatus, const std::string&)>) override {}
    void ReportScore(int64_t, const std::string&, std::function<void(bool)>) override {}
    void ReportProgress(const std::string&, double) override {}
    void LoadScores(const online::ScoreQuery&, OnScores onLoaded) override { scoreAnswers.push_back(onLoaded); }
    void LoadUsers(const std::vector<std::string>& userIds, OnUsers onLoaded) override {
        askedUsers.push_back(userIds);
        userAnswers.push_back(onLoaded);
    }
    void ShowLeaderboard(const std::string&) override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
};

class GameCenterTest : public GameTest {
protected:
    // The service is installed before any test first asks for the game center, so that the center
    // finds this one and not the default.
    GameCenterTest()
        : service(static_cast<HeldGameServices&>(
              Runtime::Current().Install<online::GameServices>(std::make_shared<HeldGameServices>()))) {
        GameEngineGameCenter::OnLeaderboardScoresChanged.Add(&changes, [this] { ++changes.count; });
    }

    static GameEngineGameCenter& Center() { return *GameEngineGameCenter::Instance(); }
    static std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : Center().GetLeaderboardScores()) rows.emplace_back(row.userID, row.userName);
        return rows;
    }

    struct Counter : Tracked {
        int count = 0;
    } changes;
    HeldGameServices& service;
};

TEST_F(GameCenterTest, AnswersOfASupersededLoadAreDropped) {
    // The three numbers are how many rows of each kind to load. A zero asks for nothing, so this
    // makes two requests.
    Center().LoadLeaderboardScores("old", 2, 2, 0);
    ASSERT_EQ(service.scoreAnswers.size(), 2);
    // Copied out, because the second load appends to the same vector.
    const auto oldTop = service.scoreAnswers[0], oldFriends = service.scoreAnswers[1];
    // Answering the top scores triggers the name request, so one score answer and one name answer
    // are still open when the new load starts.
    oldTop({{1, "a", 50}});
    const auto oldNames = service.userAnswers.back();

    Center().LoadLeaderboardScores("new", 2, 0, 0);
    // Read after the new load has begun, so that an event raised by starting it does not count
    // against the late answers.
    const int changesBefore = changes.count;
    oldFriends({{1, "b", 70}});
    oldNames({{"a", "Anna"}});
    EXPECT_THAT(Rows(), ElementsAre());
    EXPECT_EQ(changes.count, changesBefore);

    service.scoreAnswers.back()({{2, "d", 20}, {1, "c", 30}});
    EXPECT_THAT(service.askedUsers.back(), ElementsAre("d", "c"));
    EXPECT_THAT(Rows(), ElementsAre(Pair("c", "???"), Pair("d", "???")));
    EXPECT_EQ(changes.count, changesBefore + 1);
}

TEST_F(GameCenterTest, ThreeKindsOfRowMergeByPlayerAndNamesWithoutARowAreSkipped) {
    Center().LoadLeaderboardScores("board", 5, 5, 5);
    ASSERT_EQ(service.scoreAnswers.size(), 3);
    // The second request is answered first, so "me" is fixed at rank 4 with 300 points. The answer
    // after it brings "me" with 1 point, which is ignored, and only "next" still needs a name. The
    // empty third answer asks for no names.
    service.scoreAnswers[1]({{1, "top", 900}, {4, "me", 300}});
    service.scoreAnswers[0]({{3, "me", 1}, {5, "next", 200}});
    service.scoreAnswers[2]({});
    EXPECT_THAT(service.askedUsers, ElementsAre(ElementsAre("top", "me"), ElementsAre("next")));

    // Names arrive in reverse order too. "gone" has no row and must not create one.
    service.userAnswers[1]({{"next", "Nia"}, {"gone", "Ghost"}});
    service.userAnswers[0]({{"top", "Tom"}, {"me", "Me"}});
    EXPECT_THAT(Rows(), ElementsAre(Pair("top", "Tom"), Pair("me", "Me"), Pair("next", "Nia")));
    EXPECT_EQ(Center().GetLeaderboardScores()[1].score, 300) << "the first answer to bring a player fixes the row";
    EXPECT_EQ(changes.count, 5);

    // A load of nothing sends no request but still clears the old rows.
    Center().LoadLeaderboardScores("board", 0, 0, 0);
    EXPECT_EQ(service.scoreAnswers.size(), 3);
    EXPECT_THAT(Rows(), ElementsAre());
}

using LocalGameCenterTest = GameTest;

TEST_F(LocalGameCenterTest, AsksTheServiceForTheProfileOnceItStarts) {
    GameEngineGameCenter::Instance();
    EXPECT_THAT(Service<online::LocalGameServices>().Scopes(), ElementsAre()) << "before its start";
    // Creating the object is not enough: the service is asked during the first frame.
    Tick();
    EXPECT_THAT(Service<online::LocalGameServices>().Scopes(), ElementsAre("profile"));
}

}  // namespace
}  // namespace fw
