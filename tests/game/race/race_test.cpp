/*
 * Implements the steps shared by the race tests on top of the driver's session. Boot creates the
 * session, Load selects a level and fetches its game and riders, and Start also rides until the
 * start signal. The handles are refreshed only in LoadSelected, so they go stale when a scene is
 * loaded by other means.
 */
#include "game/race/race_test.h"

#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/ui/inspection.h"
#include "game/race/global.h"
#include "game/ride/checkpoint_controller.h"

namespace fw {

// The session is closed first so that exceptions from its shutdown are counted too, and the
// exchange leaves the list empty for the next test.
RaceTest::~RaceTest() {
    session.reset();
    EXPECT_THAT(std::exchange(CaughtExceptions(), {}), testing::IsEmpty());
}

void RaceTest::Boot(drive::DriveOptions options) {
    options.firstScene.clear();
    session.reset();
    session.emplace(options);
}

void RaceTest::Load(const std::string& key, GameMode mode) {
    drive::SelectLevel(*session, key, mode);
    LoadSelected();
}

void RaceTest::LoadSelected() {
    drive::LoadSelectedLevel(*session);
    game = Global::global()->game;
    local = game->localPlayerBiker;
    opponent = game->opponentPlayerBiker;
}

// A failed assertion returns only from this method; the calling test carries on.
void RaceTest::Start(const std::string& key, GameMode mode) {
    Load(key, mode);
    ASSERT_TRUE(RideUntil([this] { return game->start != 0; }));
}

bool RaceTest::RideUntil(const std::function<bool()>& condition) {
    return drive::Pilot(*session).RideUntil(condition);
}

bool RaceTest::Shows(std::string_view text) {
    return std::ranges::any_of(ui::VisibleTexts(), [text](const std::string& shown) { return Contains(shown, text); });
}

bool RaceTest::WaitForText(std::string_view text) {
    return session->WaitUntil([text] { return Shows(text); }, 10);
}

void RaceTest::Play(std::initializer_list<const char*> lines) {
    const drive::Vocabulary vocabulary;
    for (const char* line : lines) vocabulary.Run(*session, drive::ScriptLine(line));
}

// The time is set first because passing the last gate turns it into the finish time. Each turn of
// the outer loop is one round, so a level of two rounds takes two; it needs mandatory gates to
// end.
void RaceTest::FinishAt(PlayerBiker& racer, float time) {
    racer.time = time;
    while (racer.timeFinish == 0)
        for (Checkpoint* point : game->checkpointController->checkpoints)
            if (point->IsMandatory()) game->CheckpointReached(racer, *point);
}

}  // namespace fw
