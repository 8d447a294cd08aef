/*
 * Checks how a property list is read from XML, asked for values, written back and kept in files,
 * together with the cipher and Base64 helpers beside it. Most cases wrap a few key and value pairs
 * in a bare plist, load them and compare both the list and the reported intake: Whole, Partly when
 * something was lost or followed the end, Broken when the document itself failed. The round trip
 * cases write a list, load the text again and judge the copy by ReadsBackAs, since number widths
 * and blank text change on the way. The file cases run in the game fixture's own folder, and one
 * of them restarts the game, because a failed read is remembered for the rest of a run. Log lines
 * are checked as closely as values, so rewording a message breaks tests here.
 */
#include <cstdio>
#include <functional>
#include <locale>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_storage.h"
#include "game/foundation/property_list_format.h"
#include "game/game_test.h"
#include "support/file_faults.h"
#include "support/sanitizers.h"

namespace fw {
namespace {

using PropertyListTest = GameTest;
using Intake = GameEnginePropertyList::Intake;
using testing::HasSubstr;

// The length matters: these 32 characters make an AES-256 key, and the cipher test cuts the same
// text to 31 characters, which are refused, and to 16, which are accepted.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// The pairs go in unescaped, so a case can pass broken markup as easily as good. There is no XML
// declaration or doctype, so loading must work without them.
std::string Document(const std::string& pairs) {
    return "<plist><dict>" + pairs + "</dict></plist>";
}

// An EXPECT is used because an ASSERT cannot stand in a function that returns a value. After a
// failure the test therefore goes on with whatever was loaded, and the printed pairs tell which
// document it was.
GameEnginePropertyList Loaded(const std::string& pairs) {
    GameEnginePropertyList list;
    EXPECT_EQ(list.LoadFromString(Document(pairs)), Intake::Whole) << pairs;
    return list;
}

GameEnginePropertyList ReadBack(const GameEnginePropertyList& list) {
    GameEnginePropertyList copy;
    EXPECT_EQ(copy.LoadFromString(list.ToXml()), Intake::Whole) << list.ToXml();
    return copy;
}

// The byte is held in an int so that 0xFF in binary output is not taken for EOF, and NUL bytes are
// kept as well. Reading to the end before pclose lets the command write all it has; pclose then
// gives its exit status, so a failing command fails the test.
std::string OutputOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = fgetc(pipe)) != EOF;) output += char(byte);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// A getter splits its key at the slashes and walks down nested lists, while setString and Find
// take the same key as one literal name. After the set below, the list holds both a list "a" with
// a "b" in it and an entry named "a/b": getString gives "nested" and Find gives "literal". Adding
// to "COUNT" changes the entry stored as "Count", which keeps its first spelling.
TEST(PropertyList, KeysIgnoreCaseAndGettersWalkPaths) {
    GameEnginePropertyList list = Loaded(
        "<key>Count</key><integer>1</integer><key>n</key><integer>7</integer>"
        "<key>a</key><dict><key>b</key><string>nested</string></dict>");
    EXPECT_EQ(list.addInt("COUNT", 2), 3);
    EXPECT_EQ(list.Entries().front().key, "Count");

    list.setString("a/b", "literal");
    // The nested value wins over the literal entry of the same spelling. In the next line "n" is
    // an integer and no list, yet the walk still reaches "a/b"; a path that leads nowhere gives
    // the default.
    EXPECT_EQ(list.getString("A/B", ""), "nested");
    EXPECT_EQ(list.getString("n/a/b", ""), "nested");
    EXPECT_EQ(list.getString("x/b", std::nullopt), std::nullopt);
    EXPECT_EQ(list.getPropertyList("n"), nullptr);

    list.RemoveKeys([](const auto&, const PropertyEntry& entry) { return entry.value.As<int>() != nullptr; });
    EXPECT_EQ(list.getInt("count", -1), -1);
    EXPECT_EQ(list.Find("a/b")->ToText(), "literal");
}

// A getter converts where the stored value allows it and otherwise gives the caller's default with
// a warning. It does not throw, unlike the conversions of the value itself, which are checked at
// the end.
TEST(PropertyList, GettersConvertOrGiveTheDefault) {
    GameEnginePropertyList list = Loaded(
        "<key>yes</key><string>YES</string><key>true</key><string>true</string><key>text</key><string> 12</string>"
        "<key>low</key><real>2.5</real><key>high</key><real>3.5</real><key>huge</key><real>1e20</real>"
        "<key>wide</key><integer>3000000000</integer><key>vast</key><string>1e300</string>"
        "<key>flag</key><true/><key>date</key><date>2026-03-01T12:00:00Z</date>"
        "<key>d</key><dict><key>n</key><string>lots</string></dict>");
    // Text converts to a switch by its own rule: "YES" is true, but "true" is false even though
    // the default passed is true, so the false comes from the conversion and not from the default.
    EXPECT_TRUE(list.getBool("yes", false));
    EXPECT_FALSE(list.getBool("true", true));
    EXPECT_TRUE(list.getBool("low", false));
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Plain truncation would
    // give 3 for the second, and rounding halves up would give 3 for the first.
    EXPECT_EQ(list.getInt("low", 0), 2);
    EXPECT_EQ(list.getInt("high", 0), 4);
    EXPECT_EQ(list.getInt("text", 0), 12);
    EXPECT_EQ(list.getFloat("huge", 0), 1e20f);
    EXPECT_EQ(list.getDouble("vast", 0), 1e300);
    EXPECT_EQ(list.getString("flag", ""), "True");

    // This day differs from the date in the document, so getting it back proves that the default
    // was used.
    const DateTime someDay = DateTime::FromUtc({2017, 5, 1});
    const struct {
        std::function<std::string()> read;
        std::string expected;
        std::string logged;
    } refusals[] = {
        {[&] { return fmt::to_string(list.getInt("yes", 7)); }, "7",
         "GameEnginePropertyList: 'yes' holds 'YES', which is no 32-bit integer; 7 is used instead"},
        {[&] { return fmt::to_string(list.getInt("huge", 7)); }, "7", "'huge' holds '1E+20', which is no 32-bit"},
        {[&] { return fmt::to_string(list.getInt("wide", -1)); }, "-1", "'wide' holds '3000000000'"},
        {[&] { return fmt::to_string(list.getInt("date", 0)); }, "0", "'date' holds '2026-03-01T12:00:00"},
        {[&] { return fmt::to_string(list.getInt("d", 0)); }, "0", "'d' holds 'GameEnginePropertyList'"},
        {[&] { return fmt::to_string(list.getInt("d/n", 3)); }, "3", "'d/n' holds 'lots'"},
        {[&] { return fmt::to_string(list.getFloat("vast", 0.5f)); }, "0.5", "'vast' holds '1e300', which is no 32"},
        {[&] { return fmt::to_string(list.getDouble("yes", 0.5)); }, "0.5", "'yes' holds 'YES', which is no number"},
        {[&] { return fmt::to_string(list.getBool("date", true)); }, "true", "'date' holds '2026-03-01T12:00:00"},
        {[&] { return list.getDate("text", someDay).ToIso8601(); }, someDay.ToIso8601(), "'text' holds ' 12'"},
        {[&] { return list.getDate("flag", someDay).ToIso8601(); }, someDay.ToIso8601(), "which is no date"},
    };
    // A fresh capture for each refusal makes the count of one line exact. The line must name the
    // whole path as it was asked for, such as 'd/n', and show the stored value as text; the size
    // is asserted first because front() needs a line to be there.
    for (const auto& [read, expected, logged] : refusals) {
        const LogCapture log;
        EXPECT_EQ(read(), expected) << logged;
        ASSERT_EQ(log.Lines().size(), 1u) << logged;
        EXPECT_EQ(log.Lines().front().level, LogLevel::Warning) << logged;
        EXPECT_THAT(log.Lines().front().message, HasSubstr(logged));
        EXPECT_THAT(log.Lines().front().message, HasSubstr("is used instead")) << logged;
    }

    // Whoever asks a value itself still hears why it does not convert.
    EXPECT_THROW(list.Find("yes")->ToInt(), FormatError);
    // The kind of exception tells the causes apart: text that does not parse is a FormatError,
    // while a real out of range or a kind with no such conversion is an InvalidCastError. addInt
    // throws too, even for " 12", which getInt reads as 12, and it leaves the stored text as it
    // was.
    EXPECT_THROW(list.Find("huge")->ToInt(), InvalidCastError);
    EXPECT_THROW(list.Find("date")->ToBool(), InvalidCastError);
    EXPECT_THROW(list.Find("text")->ToDate(), InvalidCastError);
    EXPECT_THROW(list.addInt("text", 1), InvalidCastError);
    EXPECT_EQ(list.getString("text", ""), " 12");
}

TEST(PropertyList, WritesCompactXmlAndReadsItBack) {
    // The 120 units are ticks of 100 nanoseconds, which fill the seven decimals of the written
    // second as .0000120. Fewer decimals would lose them.
    const DateTime date = DateTime::FromUtc({2017, 5, 1, 10}) + TimeSpan{120};
    GameEnginePropertyList list;
    EXPECT_THAT(list.ToXml(), testing::EndsWith(R"(.dtd"><plist version="1.0"><dict/></plist>)"));

    list.setString("<&>", " é & ");
    list.setString("empty", "");
    list.setString("absent", std::nullopt);
    list.setDate("date", date);
    list.setDate("never", DateTime::Min());
    list.setDouble("broken", NAN);
    // The date follows the empty string directly, although "absent" was set between them: a string
    // set to nullopt leaves no entry in the text, while an empty one is written as an element.
    EXPECT_THAT(list.ToXml(), HasSubstr("<string></string><key>date</key><date>2017-05-01T10:00:00.0000120Z</date>"));

    GameEnginePropertyList copy;
    ASSERT_EQ(copy.LoadFromString(list.ToXml()), Intake::Whole);
    // The texts are compared and not the values, because "broken" holds a NaN, which is not equal
    // to itself.
    EXPECT_EQ(copy.ToXml(), list.ToXml());
    EXPECT_EQ(copy.getString("<&>", ""), " é & ");
    EXPECT_EQ(copy.getDate("date", {}).Kind(), DateKind::Local);
}

TEST(PropertyList, NumbersUseThePointInEveryLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it with its last copy. The global locale belongs
    // to the whole process, so it must be put back at the end of the test; only EXPECT checks
    // stand in between, since an ASSERT that returned early would leave the comma to the tests
    // that follow.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const GameEnginePropertyList list = Loaded("<key>r</key><real>1.5</real><key>t</key><string>2.25</string>");
    EXPECT_EQ(list.getFloat("r", 0), 1.5f);
    EXPECT_EQ(list.getDouble("t", 0), 2.25);
    EXPECT_THAT(list.ToXml(), HasSubstr("<real>1.5</real>"));
    std::locale::global(before);
}

// What happens to a repeated key depends on the kind of its values: a later plain value replaces
// the earlier one, lists are merged entry by entry, and arrays are joined with the earlier
// elements first. Only "kind" changes from text to integer, hence one mismatch in the log; string
// and data both read as text. The last key has no value and is dropped without making the intake
// any less than Whole.
TEST(PropertyList, RepeatedKeysMerge) {
    const LogCapture log;
    const GameEnginePropertyList list = Loaded(
        "<key>same</key><string>old</string><key>SAME</key><data>new</data>"
        "<key>kind</key><string>x</string><key>kind</key><integer>5</integer>"
        "<key>d</key><dict><key>a</key><true/></dict><key>d</key><dict><key>b</key><true/></dict>"
        "<key>l</key><array><true/></array><key>l</key><array><false/></array><key>odd one out</key>");
    EXPECT_EQ(list.getString("same", ""), "new");
    EXPECT_EQ(list.getInt("kind", 0), 5);
    EXPECT_TRUE(list.getBool("d/a", false) && list.getBool("d/b", false));
    ASSERT_EQ(list.getArray("l")->size(), 2u);
    EXPECT_TRUE(list.getArray("l")->front().ToBool());
    EXPECT_EQ(log.Count("value type mismatch"), 1);
}

TEST(PropertyList, BadDocumentsFailWithTheirMessage) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", nullptr},
        {"<plist><dict>", nullptr},
        {"<plist/>", nullptr},
        {"<html><body>Please sign in to this network</body></html>", "missing <plist> nodes. (text)"},
        {"<plist><array/></plist>", "missing root dict from plist from text"},
        {Document("<!-- c --><key>k</key><true/>"), "may be corrupt"},
    };
    // A null message means that the document must fail without a single log line. In the last case
    // a comment stands where the root dict needs a key, which breaks the whole document; the same
    // complaint about a nested dict costs only that dict's key, as the next test shows.
    for (const auto& [text, message] : cases) {
        const LogCapture log;
        EXPECT_EQ(GameEnginePropertyList().LoadFromString(text), Intake::Broken) << text.substr(0, 80);
        EXPECT_TRUE(message ? log.Contains(message) : log.Lines().empty()) << text.substr(0, 80);
    }
}

TEST(PropertyList, AValueThatCannotBeReadCostsOnlyItsKey) {
    // All the opening tags come first and then all the closing ones, so the markup is well formed
    // and only its depth is at fault. A reader that recursed 50,000 levels could run out of stack,
    // so it has to stop by itself and skip the value.
    std::string deep;
    for (const char* tag : {"<array>", "</array>"})
        for (int i = 0; i < 50'000; ++i) deep += tag;

    const struct {
        std::string value;
        const char* message;
    } cases[] = {
        {"<integer>9223372036854775808</integer>", "for key in node: bad, skipped"},
        {"<integer>12 coins</integer>", "for key in node: bad, skipped"},
        {"<real>much</real>", "for key in node: bad, skipped"},
        {"<date>soon</date>", "for key in node: bad, skipped"},
        {"<True/>", "non value type node: , True"},
        {"<array><true/><integer>x</integer></array>", "for key in node: bad, skipped"},
        {"<dict><string>no key</string><true/></dict>", "may be corrupt"},
        {deep, "for key in node: bad, skipped: nested too deeply"},
    };
    // The bad value stands between two good entries, so both sides of it must survive. The list in
    // "after" has an unreadable "x" of its own, which shows that the rule holds one level down
    // too. An array with one bad element is lost whole and not shortened. Messages are cut to 80
    // characters because the deep case is 750,000 long.
    for (const auto& [value, message] : cases) {
        const LogCapture log;
        GameEnginePropertyList list;
        const std::string pairs = "<key>before</key><integer>1</integer><key>bad</key>" + value +
                                  "<key>after</key><dict><key>x</key><integer>y</integer>"
                                  "<key>coins</key><integer>42</integer></dict>";
        EXPECT_EQ(list.LoadFromString(Document(pairs)), Intake::Partly) << value.substr(0, 80);
        EXPECT_TRUE(log.Contains(message)) << value.substr(0, 80);
        EXPECT_FALSE(list.ContainsKey("bad")) << value.substr(0, 80);
        EXPECT_EQ(list.getInt("before", -1), 1) << value.substr(0, 80);
        EXPECT_EQ(list.getInt("after/coins", -1), 42) << value.substr(0, 80);
        EXPECT_FALSE(list.getPropertyList("after")->ContainsKey("x")) << value.substr(0, 80);
    }

    const LogCapture log;
    GameEnginePropertyList list;
    // An empty key has nothing to store its value under, so the pair is passed over and the intake
    // drops to Partly. A key of one space is a real key, as a later test shows.
    EXPECT_EQ(list.LoadFromString(Document("<key/><true/><key>after</key><true/>")), Intake::Partly);
    EXPECT_TRUE(log.Contains("AddKeyValueToDict() with null objects"));
    EXPECT_TRUE(list.getBool("after", false));
}

// The values are chosen at the edges of the format: integers on both sides of 32 bits, reals too
// large or too fine for what is written, the first and last dates, and keys and text made of white
// space or control characters. Nothing may be logged on the way back, even where a value changes
// by the format's rules.
TEST(PropertyList, ReadsBackWhateverItWrites) {
    GameEnginePropertyList nested;
    nested.Set("wide", PropertyValue(int64_t{-3'000'000'000}));
    nested.setString(" \r\n", "\r\n");
    GameEnginePropertyList list;
    list.Set("Big", PropertyValue(int64_t{3'000'000'000}));
    list.Set("Largest", PropertyValue(std::numeric_limits<int64_t>::min()));
    list.Set("Short", PropertyValue(int64_t{7}));
    list.Set("nested", PropertyValue(std::move(nested)));
    list.Set("array", PropertyValue(PropertyArray{PropertyValue(int64_t{1} << 40), PropertyValue(PropertyArray{}),
                                                  PropertyValue(std::string(" "))}));
    list.setDouble("huge", 1e300);
    list.setDouble("infinite", -INFINITY);
    list.setDouble("tenth", 0.1);
    list.Set("fine", PropertyValue(1.0000001f));
    list.setDate("first", DateTime::Min());
    list.setDate("last", DateTime::Max());
    // These characters need care in XML: a plain carriage return would be read as a line feed, and
    // a control character is not allowed in XML 1.0 at all. The text must still come back
    // unchanged.
    list.setString("control", "a\tb\x01c]]>\r");
    list.setString("blank", " \t ");
    list.setString(" ", "a key of white space");
    list.setString("\r", "a key of a carriage return");
    list.setInt("Coins", 42);

    const LogCapture log;
    const GameEnginePropertyList copy = ReadBack(list);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(ReadsBackAs(list, copy)) << copy.ToXml();
    // The rules themselves, spelled out for a few values.
    EXPECT_EQ(*copy.Find("Big")->As<int64_t>(), 3'000'000'000);
    EXPECT_EQ(*copy.Find("Short")->As<int>(), 7);
    // Reals are read in 32 bits, so 1e300 becomes infinity and the double 0.1 becomes 0.1f. The
    // value 1.0000001f differs from one only in its eighth digit, so with seven digits it is
    // written as 1.
    EXPECT_EQ(*copy.Find("huge")->As<float>(), INFINITY);
    EXPECT_EQ(*copy.Find("tenth")->As<float>(), 0.1f);
    EXPECT_EQ(*copy.Find("fine")->As<float>(), 1.0f) << "seven digits";
    EXPECT_EQ(copy.getString("blank", "-"), "");
    EXPECT_EQ(copy.getString("control", ""), "a\tb\x01c]]>\r");
    EXPECT_EQ(copy.getPropertyList("nested")->getString(" \r\n", "-"), "");
    EXPECT_EQ(copy.getArray("array")->back().ToText(), "");
}

// Keys keep white space exactly, but a string of nothing else reads as empty, even when it is
// spelled with character references. White space beside other characters stays, as in " b ". A
// line end of "\r\n" typed into a key becomes "\n" by the rules of XML, whereas a carriage return
// given as a reference stays one.
TEST(PropertyList, KeysKeepTheirWholeTextAndBlankStringsReadEmpty) {
    const struct {
        std::string pairs;
        std::string key, text;
    } cases[] = {
        {"<key>&#32;</key><string>x</string>", " ", "x"},  {"<key> </key><string>x</string>", " ", "x"},
        {"<key>&#13;</key><string>x</string>", "\r", "x"}, {"<key>&#10;</key><string>x</string>", "\n", "x"},
        {"<key>\r\n</key><string>x</string>", "\n", "x"},  {"<key> a </key><string> b </string>", " a ", " b "},
        {"<key>k</key><string>  \n </string>", "k", ""},   {"<key>k</key><string>&#32;&#9;</string>", "k", ""},
        {"<key>k</key><data> </data>", "k", ""},           {"<key>k</key><string>&#13;x</string>", "k", "\rx"},
    };
    for (const auto& [pairs, key, text] : cases) {
        const GameEnginePropertyList list = Loaded(pairs);
        ASSERT_EQ(list.Entries().size(), 1u) << pairs;
        EXPECT_EQ(list.Entries().front().key, key) << pairs;
        EXPECT_EQ(list.Entries().front().value.ToText(), text) << pairs;
        EXPECT_TRUE(ReadsBackAs(list, ReadBack(list))) << pairs;
    }
    // White space between elements is layout: it adds neither an entry to a dict nor an element to
    // an array.
    const GameEnginePropertyList pretty =
        Loaded("\n  <key>l</key>\n  <array>\n  </array>\n  <key>d</key> <dict> </dict>\n");
    EXPECT_EQ(pretty.getArray("l")->size(), 0u);
    EXPECT_EQ(pretty.getPropertyList("d")->Entries().size(), 0u);
}

TEST(PropertyList, ADocumentCutAnywhereKeepsTheEntriesThatLayWholeBeforeTheCut) {
    GameEnginePropertyList settings;
    settings.setBool("MuteAllAudio", true);
    settings.setInt("GraphicsQuality", 2);
    GameEnginePropertyList list;
    list.setString("name", "a > b & c");
    list.setInt("coins", 2450);
    list.Set("settings", PropertyValue(std::move(settings)));
    list.Set("list", PropertyValue(PropertyArray{PropertyValue(true), PropertyValue(std::string("x"))}));
    list.setBool("flag", false);
    list.setDate("date", DateTime::FromUtc({2026, 12, 29, 21}));
    list.setString("empty", "");
    const std::string text = list.ToXml();

    // An entry lies whole in the text up to the end of the document that holds it and those before it, less the
    // closing tags.
    std::vector<size_t> ends;
    // This list grows by one entry at a time, and its text minus the 15 characters of the closing
    // tags is where that entry ends in the full text. The entry is set before measuring, because
    // an empty list is written as a single dict tag and the subtraction would not fit it.
    GameEnginePropertyList upToIt;
    for (const auto& [key, value] : list.Entries()) {
        upToIt.Set(key, value);
        ends.push_back(upToIt.ToXml().size() - std::string_view("</dict></plist>").size());
    }
    // The cut stops one short of the full size, so at least the last character is missing and the
    // intake has to be Broken each time.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        const LogCapture log;
        GameEnginePropertyList read;
        EXPECT_EQ(read.LoadFromString(text.substr(0, cut)), Intake::Broken);
        // An end equal to the cut counts as whole, since the text then holds the entry's last
        // character. The size is asserted below because the loop after it indexes the list that
        // was read by this count.
        const size_t whole = size_t(std::ranges::count_if(ends, [&](size_t end) { return end <= cut; }));
        ASSERT_EQ(read.Entries().size(), whole) << text.substr(0, cut);
        for (size_t i = 0; i < whole; ++i) {
            EXPECT_EQ(read.Entries()[i].key, list.Entries()[i].key);
            EXPECT_TRUE(ReadsBackAs(list.Entries()[i].value, read.Entries()[i].value)) << text.substr(0, cut);
        }
    }
}

TEST(PropertyList, AGarbledDocumentKeepsTheEntriesBeforeTheFault) {
    const std::string pairs =
        "<key>a</key><integer>1</integer><key>b</key><string>two</string>"
        "<key>c</key><dict><key>d</key><true/></dict><key>e</key><false/>";
    const struct {
        std::string text;
        std::vector<std::string> kept;
    } cases[] = {
        {Document(pairs).replace(Document(pairs).find("two"), 1, "<"), {"a"}},
        {Document(pairs).replace(Document(pairs).find("</dict><key>e"), 2, "<>"), {"a", "b"}},
        {Document(pairs).replace(Document(pairs).find("<key>e"), 1, "\xff"), {"a", "b", "c"}},
        {Document(pairs).replace(Document(pairs).find("</plist>"), 3, "<!-"), {"a", "b", "c", "e"}},
        {Document("<key>a</key><integer>1</integer><!-- a > b"), {"a"}},
        {"\x93\x01\xfe garbage <plist>", {}},
    };
    // An entry counts only once its value has closed: when the end tag of "c" is damaged, the
    // whole of "c" goes, including the "d" that was already complete. When only the plist's own
    // end tag is damaged, all four entries are kept, yet the intake is still Broken.
    for (const auto& [text, kept] : cases) {
        GameEnginePropertyList read;
        EXPECT_EQ(read.LoadFromString(text), Intake::Broken) << text;
        std::vector<std::string> keys;
        for (const PropertyEntry& entry : read.Entries()) keys.push_back(entry.key);
        EXPECT_EQ(keys, kept) << text;
    }
}

TEST(PropertyList, WhateverFollowsAWholeDocumentEveryEntryIsKept) {
    // Several tails below are plists with another value for "a", such as 2 or 3. The checks for a
    // value of 1 and for two entries show that a second document is neither merged in nor put in
    // the place of the first.
    const std::string text = Document("<key>a</key><integer>1</integer><key>b</key><dict><key>c</key><true/></dict>");
    std::vector<std::string> tails = {"<x/>",
                                      "<x",
                                      "junk<y>z</y>",
                                      "<!-- end -->",
                                      "</plist>",
                                      "<<<",
                                      "<plist><dict><key>d</key>",
                                      "<a b='>",
                                      "<!-- a > b",
                                      "]]>",
                                      "<?pi",
                                      "<plist><dict><key>a</key><integer>2</integer><key>z</key><true/></dict></plist>",
                                      "\n<plist><dict/></plist>\n",
                                      Loaded("<key>a</key><integer>3</integer>").ToXml(),
                                      R"(<?xml version="1.0" encoding="UTF-8"?>)",
                                      R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "x.dtd">)",
                                      R"(<?xml v<dict/>ersion="1.0" enc>)",
                                      "<!DOCTYPE<!D plist>\xfe\xff<\xff",
                                      std::string("\0<x", 3),
                                      std::string("\0", 1),
                                      std::string(2, '\0') + "<plist><dict><key>z</key><true/></dict></plist>"};
    // The parser reads these as white space, or as nothing, but they are neither.
    tails.insert(tails.end(), {"&#32;", "\n&#xA;\n", "&#0;hello world", " &#9;&#13; "});
    // Such as the noise of a torn write, in which the characters of markup come often.
    std::minstd_rand random(11);
    // About half the characters of a random tail come from this set and the others from the bytes
    // 1 to 255, so fragments of tags, comments and quotes turn up often. The generator's seed is
    // fixed and its sequence is set by the standard, so a failing tail comes back on the next run.
    constexpr std::string_view kMarkup = "<>/!-?[]='\" ax";
    for (int i = 0; i < 3000; ++i) {
        std::string tail(1 + random() % 32, '\0');
        for (char& each : tail) each = random() % 2 ? kMarkup[random() % kMarkup.size()] : char(1 + random() % 255);
        // A tail of white space alone would make the document Whole and not Partly, so it gets an
        // 'x'; a tail of one space becomes " x".
        if (tail.find_first_not_of(" \t\r\n") == tail.npos) tail += 'x';
        tails.push_back(tail);
    }
    for (const std::string& tail : tails) {
        const LogCapture log;
        GameEnginePropertyList read;
        const std::string shown = testing::PrintToString(tail);
        EXPECT_EQ(read.LoadFromString(text + tail), Intake::Partly) << shown;
        EXPECT_EQ(read.Entries().size(), 2u) << shown;
        EXPECT_EQ(read.getInt("a", 0), 1) << shown;
        EXPECT_TRUE(read.getBool("b/c", false)) << shown;
        EXPECT_EQ(log.Count("something follows the end of the plist text"), 1) << shown;
    }
    // Plain white space after the end is the one kind of tail that passes as Whole and without a
    // log line.
    for (const char* blank : {" ", "\n", "\r\n\t \n"}) {
        const LogCapture log;
        EXPECT_EQ(GameEnginePropertyList().LoadFromString(text + blank), Intake::Whole)
            << testing::PrintToString(blank);
        EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(blank);
    }
}

/// The text in UTF-16 or UTF-32, in either byte order.
std::string Encoded(std::string_view utf8, int unitBytes, bool isBigEndian) {
    std::vector<uint32_t> units;
    for (const char32_t code : DecodeUtf8(utf8)) {
        // A code point beyond 16 bits takes two units in UTF-16. For the bicycle, U+1F6B2, taking
        // away 0x10000 leaves 0xF6B2; its upper bits, 0x3D, give 0xD83D and its lower ten, 0x2B2,
        // give 0xDEB2.
        if (unitBytes == 2 && code >= 0x10000) {
            units.push_back(0xD800 + ((code - 0x10000) >> 10));
            units.push_back(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units.push_back(code);
        }
    }
    std::string bytes;
    // Each unit goes out byte by byte, with the shift counted down for big end first and up for
    // little end first: 0xD83D becomes D8 3D or 3D D8. The cast to char keeps only the lowest byte
    // of the shifted unit.
    for (const uint32_t unit : units)
        for (int i = 0; i < unitBytes; ++i) bytes += char(unit >> 8 * (isBigEndian ? unitBytes - 1 - i : i));
    return bytes;
}

TEST(PropertyList, ReadsEveryEncodingThatItsMarkOrDeclarationNames) {
    const std::string pairs = "<key>name</key><string>Zoë on a 🚲</string><key>coins</key><integer>7</integer>";
    const std::string declared = R"(<?xml version="1.0" encoding="UTF-16"?>)" + Document(pairs);
    // The mark is an ordinary character here, so Encoded turns it into the right bytes for each
    // width and order.
    const std::string withMark = "\uFEFF" + Document(pairs);
    const std::string lowSurrogate = "\xDC\x00x\x00";
    const struct {
        const char* name;
        std::string bytes;
        Intake intake;
        std::vector<std::string> kept;
    } cases[] = {
        {"UTF-16, little end first", Encoded(withMark, 2, false), Intake::Whole, {"name", "coins"}},
        {"UTF-16, big end first", Encoded(withMark, 2, true), Intake::Whole, {"name", "coins"}},
        {"UTF-16 with a declaration and no mark", Encoded(declared, 2, false), Intake::Whole, {"name", "coins"}},
        {"UTF-32, big end first", Encoded(withMark, 4, true), Intake::Whole, {"name", "coins"}},
        {"UTF-8 with a mark", withMark, Intake::Whole, {"name", "coins"}},
        {"Latin-1",
         R"(<?xml version="1.0" encoding="ISO-8859-1"?><plist><dict><key>name</key><string>Zo)"
         "\xEB</string><key>coins</key><integer>7</integer></dict></plist>",
         Intake::Whole,
         {"name", "coins"}},
        {"UTF-16 followed by NULs",
         Encoded(withMark, 2, false) + std::string(6, '\0'),
         Intake::Partly,
         {"name", "coins"}},
        {"UTF-16 followed by a byte", Encoded(withMark, 2, false) + "x", Intake::Partly, {"name", "coins"}},
        {"UTF-16 followed by what does not decode",
         Encoded(withMark, 2, false) + lowSurrogate,
         Intake::Partly,
         {"name", "coins"}},
        {"UTF-16 that does not decode inside",
         ReplaceAll(Encoded(withMark, 2, false), Encoded("7", 2, false), lowSurrogate),
         Intake::Broken,
         {"name"}},
        {"UTF-16 cut short",
         Encoded(withMark, 2, true).substr(0, Encoded(withMark, 2, true).size() - 40),
         Intake::Broken,
         {"name"}},
    };
    for (const auto& [name, bytes, intake, kept] : cases) {
        const LogCapture log;
        GameEnginePropertyList read;
        EXPECT_EQ(read.LoadFromString(bytes), intake) << name;
        std::vector<std::string> keys;
        for (const PropertyEntry& entry : read.Entries()) keys.push_back(entry.key);
        EXPECT_EQ(keys, kept) << name;
        // Only the start of the name is compared, because the Latin-1 text ends there. Its single
        // byte EB must come out as the two bytes of ë in UTF-8, so the getters give UTF-8 whatever
        // the file was encoded in.
        EXPECT_THAT(read.getString("name", ""), testing::StartsWith("Zoë")) << name;
        EXPECT_EQ(log.Contains("something follows the end"), intake == Intake::Partly) << name;
    }
}

TEST_F(PropertyListTest, PythonReadsOursAndWeReadPythons) {
    GameEnginePropertyList list = Loaded(
        "<key>text</key><string>a &lt; é</string><key>n</key><integer>-3</integer>"
        "<key>d</key><dict><key>l</key><array><real>1.5</real><false/><string/></array></dict>");
    const std::string file = FilesFolder() / "exchange.plist";
    // No key is passed, so the file is plain XML that Python's plistlib can open.
    ASSERT_TRUE(list.SaveToFile(file, std::nullopt));

    WriteFileAtomically(FilesFolder() / "exchange.py", R"(import datetime, plistlib, sys
values = plistlib.load(open(sys.argv[1], "rb"))
assert values == {"text": "a < é", "n": -3, "d": {"l": [1.5, False, ""]}}, values
values["when"] = datetime.datetime(2026, 3, 1, 12)
with open(sys.argv[1], "wb") as file: plistlib.dump(values, file, sort_keys=False)
)");
    // A failed assert in the script ends Python with a non-zero status, which OutputOf reports.
    // The script writes with sort_keys off, because the comparison of the two texts below depends
    // on the order of the entries.
    OutputOf(fmt::format("python3 '{}/exchange.py' '{}'", FilesFolder().string(), file));

    GameEnginePropertyList theirs;
    ASSERT_EQ(theirs.LoadFromFile(file, std::nullopt), Intake::Whole);
    list.setDate("when", DateTime::FromUtc({2026, 3, 1, 12}));
    EXPECT_EQ(theirs.ToXml(), list.ToXml());
}

TEST_F(PropertyListTest, AFileThatCannotBeReadIsMovedAsideUnlessAFullFolderIsInTheWay) {
    for (const bool isInTheWay : {false, true}) {
        const std::filesystem::path file = FilesFolder() / (isInTheWay ? "blocked" : "free") / "save.plist";
        const std::filesystem::path aside = DamagedPathOf(file);
        // Writing a file below the path turns save.plist itself into a folder. In the second round
        // the place to move it to is a folder with something in it, which a rename cannot replace,
        // so both must stay where they are.
        WriteFileAtomically(file / "unreadable", "");  // a folder, which cannot be read as a file
        if (isInTheWay) WriteFileAtomically(aside / "kept", "");

        const LogCapture log;
        EXPECT_EQ(GameEnginePropertyList().LoadFromFile(file, std::nullopt), Intake::Broken);
        EXPECT_EQ(std::filesystem::exists(file / "unreadable"), isInTheWay);
        EXPECT_EQ(std::filesystem::exists(aside / "unreadable"), !isInTheWay);
        EXPECT_EQ(log.Count(fmt::format("'{}' cannot be read, so it is moved to '{}'", file.string(), aside.string())),
                  isInTheWay ? 0 : 1);
        EXPECT_EQ(log.Count(aside.string() + " is in the way"), isInTheWay ? 1 : 0);
    }
    // Opened, a pipe would wait for a writer for ever.
    const std::filesystem::path pipe = FilesFolder() / "pipe.plist";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Had the load opened the pipe, this line would never return. It must see from the file's type
    // that this is no regular file, and move the pipe aside unopened.
    EXPECT_EQ(GameEnginePropertyList().LoadFromFile(pipe, std::nullopt), Intake::Broken);
    EXPECT_TRUE(std::filesystem::is_fifo(DamagedPathOf(pipe)));
}

TEST_F(PropertyListTest, AFileThatCannotBeLookedAtOrReadIsLeftAsItIsAndNoSaveOfTheRunWritesOverIt) {
    const GameEnginePropertyList stored = Loaded("<key>Coins</key><integer>42</integer>");
    // The file is a link to "stored", which leads to the failure until a save takes its place.
    const auto through = [](const std::filesystem::path& target) {
        // The target is captured by value because the returned function runs long after the
        // parameter is gone.
        return [target](const std::filesystem::path& file) { LinkThroughStored(file, target); };
    };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool isShortOfDescriptors;  // then the file itself is whole
        const char* reason;
    } cases[] = {
        {"a loop of links", through("stored"), false, "cannot be looked at: Too many levels of symbolic links"},
        {"an input/output error", through("/proc/self/mem"), false, "cannot be read: Input/output error"},
        {"too many open files", [&](const auto& file) { ASSERT_TRUE(stored.SaveToFile(file, kKey)); }, true,
         "cannot be read: Too many open files"},
    };
    for (const auto& [name, make, isShortOfDescriptors, reason] : cases) {
        // The sanitizers' own checks open pipes and files as they go, so under them the run must keep descriptors.
        if (isShortOfDescriptors && kAddressSanitized) continue;
        const std::filesystem::path folder = FilesFolder() / name;
        const std::filesystem::path file = folder / "save.plist";
        std::filesystem::create_directories(folder);
        make(file);
        // This picture of the folder is compared again after the failed load and both refused
        // saves.
        const std::string before = Describe(folder);

        const LogCapture caseLog;
        GameEnginePropertyList list;
        std::optional<Intake> intake;
        if (isShortOfDescriptors) {
            // The shortage lasts only for the load. The saves below have descriptors again, so
            // they are refused because of the remembered failure and not for want of a descriptor.
            const NoFreeDescriptor shortage;
            intake = list.LoadFromFile(file, kKey);
        } else {
            intake = list.LoadFromFile(file, kKey);
        }
        EXPECT_EQ(intake, Intake::Broken) << name;
        EXPECT_TRUE(list.Entries().empty()) << name;
        list.setInt("Coins", 0);
        EXPECT_FALSE(list.SaveToFile(file, kKey)) << name;
        // A list that never tried to load is refused as well, so the hold belongs to the file and
        // the run, not to the list that met the failure.
        EXPECT_FALSE(GameEnginePropertyList().SaveToFile(file, kKey)) << name << ": no list of this run writes it";
        EXPECT_EQ(Describe(folder), before) << name << ": nothing is moved, removed or written";
        std::vector<std::string> warnings;
        for (const auto& [level, message] : caseLog.Lines())
            if (level >= LogLevel::Warning) warnings.push_back(message);
        // Exactly one warning is allowed, the one from the load. The two refused saves are logged
        // too, as counted below, but at a level under Warning.
        EXPECT_THAT(warnings,
                    testing::ElementsAre(HasSubstr(fmt::format(
                        "'{}' {}; it is left as it is, and this run writes nothing over it", file.string(), reason))))
            << name;
        EXPECT_EQ(caseLog.Count(fmt::format("nothing is written to '{}'", file.string())), 2) << name;
        EXPECT_FALSE(caseLog.Contains("toast")) << name << ": a save held back is no failed save";

        // The link leads through "stored", so a good file written there makes the same path
        // readable. It has a path of its own and is therefore not held back. In the case of too
        // few descriptors the file was whole from the start.
        if (!isShortOfDescriptors) ASSERT_TRUE(stored.SaveToFile(folder / "stored", kKey)) << name;
        Restart();
        GameEnginePropertyList next;
        EXPECT_EQ(next.LoadFromFile(file, kKey), Intake::Whole) << name << ": the next run reads it again";
        EXPECT_EQ(next.getInt("Coins", 0), 42) << name;
    }
}

TEST_F(PropertyListTest, OpensslDeciphersTheStorageFile) {
    const std::string xml = GameEngineStorage::Instance()->plist.ToXml();
    // With -nopad openssl leaves the padding in its output, so the test can check it as well. The
    // key is passed as two hex digits per byte, as -K expects.
    const std::string plain =
        OutputOf(fmt::format("openssl enc -d -aes-256-ecb -nopad -K {:02x} -in '{}/gameData.plist'",
                             fmt::join(GameEngine::buildConfiguration().storageKey, ""), FilesFolder().string()));
    ASSERT_THAT(plain, testing::StartsWith(xml));
    // The last byte states how many bytes of padding were added, itself included: 100 bytes of XML
    // would get 12 more, each with the value 12, to reach 112.
    EXPECT_EQ(plain.size() - xml.size(), size_t(plain.back()));
}

TEST(Cipher, PadsToWholeBlocksAndRefusesBadInput) {
    // There is always some padding, so a text that already fills its block gets a whole one more:
    // 15 bytes give 16, but 16 give 32. Cutting off one byte leaves a length that is no multiple
    // of 16, which decrypt refuses.
    for (const auto& [length, expected] : {std::pair{0u, 16u}, {15, 16}, {16, 32}, {17, 32}}) {
        const std::string text(length, 'x');
        const std::string bytes = GameEngineCrypt::encrypt(text, kKey).value();
        EXPECT_EQ(bytes.size(), expected);
        EXPECT_EQ(GameEngineCrypt::decrypt(bytes, kKey), text);
        EXPECT_EQ(GameEngineCrypt::decrypt(bytes.substr(1), kKey), std::nullopt);
    }
    // Sixteen zero bytes encrypt to one block of data and one of padding. Dropping the second
    // leaves a block that deciphers to zeros, whose last byte then claims a padding of 0, and a
    // valid one is 1 to 16.
    const std::string zeros = GameEngineCrypt::encrypt(std::string(16, '\0'), kKey).value();
    EXPECT_EQ(GameEngineCrypt::decrypt(zeros.substr(0, 16), kKey), std::nullopt) << "a padding length of 0";
    EXPECT_EQ(GameEngineCrypt::encrypt("x", kKey.substr(1)), std::nullopt);
    EXPECT_TRUE(GameEngineCrypt::encrypt("x", kKey.substr(16)));
}

TEST(Cipher, Base64) {
    // Lengths 0 to 3 cover the possible endings: no padding, two signs for one byte over, and one
    // sign for two.
    for (const auto& [text, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(GameEngineCrypt::ToBase64(text), encoded);
        EXPECT_EQ(GameEngineCrypt::FromBase64(encoded), text);
    }
    // These fail in different ways: a length that is no multiple of four, too much padding,
    // padding in the middle, a character outside the alphabet, and padding alone.
    for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zm9!", "===="}) EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace fw
