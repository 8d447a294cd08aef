/*
 * Builds each registered template and scene and expects no required reference to be left unset; a
 * failure gives the name.
 */
#include <gmock/gmock.h>

#include "engine/scene/reference_audit.h"
#include "engine/scene/template.h"
#include "game/game_test.h"

namespace fw {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateSetsItsRequiredReferences) {
    // Makes sure that the game's templates are registered, as the loop would pass over an empty
    // list.
    ASSERT_THAT(Templates().Names(), testing::Contains("GameEngineAudio"));
    for (const std::string& name : Templates().Names())
        EXPECT_THAT(FindUnsetReferences([&] { return Templates().Find(name).Build(); }), testing::IsEmpty()) << name;
}

TEST_F(ContentTest, EverySceneSetsItsRequiredReferences) {
    for (const std::string& name : GetScene().RegisteredNames())
        EXPECT_THAT(FindUnsetReferences([&] { return GetScene().Build(name); }), testing::IsEmpty()) << name;
}

}  // namespace
}  // namespace fw
