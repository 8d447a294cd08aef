/*
 * Pins down the results of the engine's basic helpers: angles and rotations, random numbers, text
 * and number formats, dates, JSON data and events. The tests do not build on each other, and many
 * run a table of inputs against expected values. The time zone test changes the process's
 * environment and clears the variable again at its end.
 */
#include <bit>
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace fw {
namespace {

using testing::ElementsAre;

TEST(Angles, ShortestDifferenceWraps) {
    // Results lie above -180 and up to 180: from 170 to -170 is -340, which wraps to 20, and a
    // half turn reads as 180 both ways.
    const struct {
        float from, to, expected;
    } cases[] = {{170, -170, 20}, {-170, 170, -20}, {0, 180, 180}, {180, 0, 180}};
    for (auto [from, to, expected] : cases) EXPECT_FLOAT_EQ(DeltaAngle(from, to), expected) << from << " to " << to;
}

TEST(Angles, TurnsFollowTheWorldsConventions) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kRight, -kForward), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 0, 90) * kRight, kUp), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3f);
    // Opposite vectors have a zero cross product and so give no axis of their own, yet the result
    // must still be a half turn.
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(Angles, EulerAnglesReadBack) {
    // Angles read back as 0 to 360 with the pitch within 90 degrees of level, so a pitch of 120
    // becomes 60 with yaw and roll at 180. At a pitch of 90 yaw and roll share an axis: roll reads
    // 0 and yaw takes the difference, 50 - 20 = 30, or at -90 the sum, 70.
    const struct {
        Vec3 written, read;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}}, {{0, 75, 200}, {0, 75, 200}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}},
    };
    for (auto [written, read] : cases)
        EXPECT_LT(Distance(EulerAngles(Euler(written)), read), 1e-2f)
            << written.x << ' ' << written.y << ' ' << written.z;
}

// Runs repeat only if the shortcut gives Euler's own bits, whichever axes turn.
TEST(Angles, EulerTurnsAreEulersOwn) {
    const Vec3 start{12.5f, 287, -33};
    const glm::bvec3 cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, false, true},
                                {false, true, true},  {true, true, true},   {false, false, false}};
    for (const glm::bvec3& turning : cases) {
        const EulerTurns turns(start, turning);
        for (const float step : {0.0f, 0.3f, -41.7f, 170.0f}) {
            // The flags become 1 or 0, so an axis not declared as turning keeps its starting
            // angle.
            const Vec3 angles = start + Vec3(turning) * Vec3{step, step * 2, -step};
            const Quat expected = Euler(angles), actual = turns(angles);
            // Compares bits, because 0 and -0 are equal as floats.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(std::bit_cast<uint32_t>(actual[i]), std::bit_cast<uint32_t>(expected[i]))
                    << turning.x << turning.y << turning.z << " by " << step;
        }
    }
}

TEST(Random, RangesKeepTheirEnds) {
    Random random(7);
    std::set<int> seen;
    // The upper end is excluded, but the empty range from 4 to 4 below still gives 4.
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Int(4, 4), 4);
    EXPECT_THAT(random.Guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Text, NumbersAreWrittenOneWay) {
    EXPECT_EQ(FormatGrouped(-1234567.5), "-1,234,568");
    EXPECT_EQ(FormatGrouped(-999), "-999");
    EXPECT_EQ(FormatGrouped(-0.2), "0");
    // 1234.125 is exact in binary, so this is a true tie and goes away from zero. RoundToInt()
    // takes a tie to the even number instead, 2.5 to 2.
    EXPECT_EQ(FormatFixed(1234.125, 2), "1234.13");
    EXPECT_EQ(FormatReal(0.1f), "0.1");
    EXPECT_EQ(FormatReal(3.0), "3");
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseReal("-1.5e2"), -150);
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseReal(text)) << text;
}

TEST(Text, CasesAndDamagedBytes) {
    EXPECT_EQ(ToUpper("Zoë жук 🚲"), "ZOË ЖУК 🚲");
    EXPECT_TRUE(LessIgnoreCase("apple", "Banana"));
    // A lead byte without its continuation becomes one replacement character, and the z after it
    // survives. The overlong pair C0 80 becomes a single one too.
    EXPECT_EQ(DecodeUtf8("a\xC3z\xC0\x80"), U"a\uFFFDz\uFFFD");
}

TEST(DateTime, ReadsAndWritesIso8601) {
    // Offsets are subtracted, which may lead into the day before. The last case would fall five
    // hours before the earliest date and is held there.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {"2026-03-01T00:30:00+01:00", "2026-02-28T23:30:00Z"},
        {"2026-03-01T12:00:01.25Z", "2026-03-01T12:00:01.2500000Z"},
        {"0001-01-01T00:00:00+05:00", "0001-01-01T00:00:00Z"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(DateTime::ParseIso8601(text).value().ToIso8601(), expected);
    for (const char* text : {"", "2026-02-30", "2026-1-1", "2026-01-01T24:00:00Z", "2026-01-01x"})
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

TEST(DateTime, ZonesKeepTheInstantInTheRepeatedHour) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Clocks go back on this day, so 00:30 UTC at +2 and 01:30 UTC at +1 both read 02:30. The
    // local value must keep which of the two it is, or ToUtc() could not return the original.
    for (int hour : {0, 1}) {
        const DateTime utc = DateTime::FromUtc({2026, 10, 25, hour, 30});
        EXPECT_EQ(utc.ToLocal().Calendar().hour, 2);
        EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
    }
    EXPECT_EQ(DateTime::Min().ToLocal().Calendar().year, 1);
    EXPECT_GT((DateTime::Now() - DateTime::Min()).TotalDays(), 700'000);
    unsetenv("TZ");
    tzset();
}

TEST(Json, KeepsOrderAndRefusesNonsense) {
    EXPECT_EQ(DumpJson(ParseJson(R"({"CN": 1, "CA": 2})").value()), R"({"CN":1,"CA":2})");
    EXPECT_FALSE(ParseJson("{"));
    // Well formed, but refused for its depth.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(DataValue, MistakesNameFileKeyAndReason) {
    const DataValue bike =
        DataValue::Parse(R"({"bikes": [{"price": 1.5, "paint": "#F80"}]})", "b.json").Elements("bikes")[0];
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { bike.Get<int>("price"); }, "b.json: bikes[0].price: expected a whole number"},
        {[&] { bike.Get<int>("rank"); }, "b.json: bikes[0].rank: is missing"},
        {[&] { bike.AllowOnly({"price"}); }, "b.json: bikes[0].paint: is not a known key"},
        {[&] { DataValue::Parse("{,", "b.json"); }, "b.json: parse error at line 1"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    EXPECT_EQ(bike.Get<Color>("paint"), Color::Hex(0xFF8800));
}

struct Listener : Tracked {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void HearDouble(int value) { heard.push_back(2 * value); }
};

TEST(Event, RemovesOneOccurrenceAndIgnoresStrangers) {
    Event<int> event;
    Listener listener, stranger;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::HearDouble);
    event.Add(&listener, &Listener::Hear);
    // Takes away the later of the two Hear entries. Had the first one gone, the values heard would
    // be 2, 1.
    event.Remove(&listener, &Listener::Hear);
    event.Remove(&stranger, &Listener::Hear);
    event.Raise(1);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2));
}

TEST(Event, SurvivesListenersThatMeddleOrThrow) {
    const LogCapture log;
    Event<int> event;
    Listener survivor;
    auto victim = std::make_unique<Listener>();
    event.Add([&](int) {
        victim.reset();
        event.Clear();
        throw std::runtime_error("puncture");
    });
    event.Add(victim.get(), [](int) { ADD_FAILURE() << "called after its owner's end"; });
    event.Add(&survivor, &Listener::Hear);
    // The first listener deletes the next one's owner, empties the event and throws. The round
    // still reaches the survivor, skips the entry without an owner and logs the exception.
    event.Raise(5);
    EXPECT_THAT(survivor.heard, ElementsAre(5));
    EXPECT_TRUE(log.Contains("puncture"));
}

}  // namespace
}  // namespace fw
