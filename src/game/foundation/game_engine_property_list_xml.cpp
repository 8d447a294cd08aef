#include <cstddef>
#include <limits>
#include <sstream>

#include <iconv.h>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine_property_list.h"

namespace fw {
namespace {

/// Reading, merging and destroying a list all recurse, so a hostile document must not choose the depth.
constexpr int kMaxDepth = 64;
/// Comments and processing instructions count as nodes when a dict is paired up. White space between elements does
/// not, but the whole text of an element is kept, so that a key of white space only reads back as it was written.
/// Text outside the root is kept too, so that stray bytes after the end of a document show.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
/// Every text is handed to the parser as UTF-8: a document in another encoding is turned into UTF-8 first, so that the
/// parser's offsets and the NUL that ends a text mean the same in every encoding.
constexpr pugi::xml_encoding kParseEncoding = pugi::encoding_utf8;
/// Stands behind the last closed tag of a damaged document, to show which elements were still open there.
constexpr const char* kFaultMark = "freewheel-fault";
constexpr std::string_view kXmlWhiteSpace = " \t\n\r";
constexpr const char* kDocumentType =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

bool IsElement(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && node.name() == name;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kXmlWhiteSpace) == text.npos;
}

/// The white space inside an element that holds nothing else, where it is no value.
bool IsBlankText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && IsBlank(node.value());
}

std::string InnerText(pugi::xml_node node) {
    struct Collector : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& each) override {
            if (each.type() == pugi::node_pcdata || each.type() == pugi::node_cdata) text += each.value();
            return true;
        }

        std::string text;
    } collector;
    collector.text = node.value();
    node.traverse(collector);
    return collector.text;
}

template <class T>
T OrFormatError(std::optional<T> parsed) {
    if (!parsed) throw FormatError("malformed value");
    return *parsed;
}

DateTime ReadDate(const std::string& text) {
    const DateTime date = OrFormatError(DateTime::ParseIso8601(Trim(text)));
    return date.Kind() == DateKind::Unspecified ? date : date.ToLocal();
}

pugi::xml_node FirstNonBlankChild(pugi::xml_node node) {
    const pugi::xml_node first = node.first_child();
    return IsBlankText(first) ? pugi::xml_node() : first;
}

/// Null unless the document's last node is a plist that begins with a dict.
pugi::xml_node RootDict(pugi::xml_node document) {
    const pugi::xml_node root = document.last_child();
    const pugi::xml_node dict = IsElement(root, "plist") ? root.first_child() : pugi::xml_node();
    return IsElement(dict, "dict") ? dict : pugi::xml_node();
}

/// The parser keeps every node that it had begun when it met a fault, so an element that the fault went through looks
/// whole. Parsed again up to a point before the fault, with a mark there, the document shows which elements were
/// still open at that point. Null when the mark could not be placed, as inside a comment.
pugi::xml_node PlaceFaultMark(pugi::xml_document& probe, std::string_view before) {
    const std::string text = fmt::format("{}<{}/>", before, kFaultMark);
    probe.load_buffer(text.data(), text.size(), kParseOptions, kParseEncoding);

    pugi::xml_node mark = probe;
    while (mark.last_child()) mark = mark.last_child();
    return IsElement(mark, kFaultMark) ? mark : pugi::xml_node();
}

/// Behind the last tag that the parser read whole before the fault.
std::string_view UpToTheLastTag(std::string_view readBeforeFault) {
    const size_t tagEnd = readBeforeFault.rfind('>');
    return readBeforeFault.substr(0, tagEnd == readBeforeFault.npos ? 0 : tagEnd + 1);
}

/// Of the root dict's children, those before the one that was open at the fault lay whole.
std::optional<size_t> WholeChildrenOfRootDict(std::string_view readBeforeFault) {
    pugi::xml_document probe;
    const pugi::xml_node mark = PlaceFaultMark(probe, UpToTheLastTag(readBeforeFault));
    if (!mark) return std::nullopt;
    const pugi::xml_node dict = RootDict(probe);
    pugi::xml_node open = mark;
    while (open && open.parent() != dict) open = open.parent();
    if (!dict || !open) return std::numeric_limits<size_t>::max();  // the dict had closed

    size_t whole = 0;
    for (pugi::xml_node before = open.previous_sibling(); before; before = before.previous_sibling()) ++whole;
    return whole;
}

/// Whether a mark placed at the end of `before` lies on the top level, behind a plist element.
bool FollowsAPlist(std::string_view before) {
    pugi::xml_document probe;
    pugi::xml_node outermost = PlaceFaultMark(probe, before);
    while (outermost && outermost.parent() != probe) outermost = outermost.parent();
    for (pugi::xml_node node = outermost.previous_sibling(); node; node = node.previous_sibling())
        if (IsElement(node, "plist")) return true;
    return false;
}

/// Whether the first plist had closed at one of its end tags before the fault: the text up to that tag puts a mark
/// behind it, where an end tag inside a comment or a declaration, or one of an element within, does not. A writer
/// escapes the "<" of every value, so its own end tag comes first; a hostile document could hold any number of others.
bool ClosesAtAnEndTag(std::string_view readBeforeFault) {
    constexpr std::string_view kEndTag = "</plist";
    constexpr int kMostEndTagsTried = 16;
    int tried = 0;
    for (size_t at = readBeforeFault.find(kEndTag); at != readBeforeFault.npos && tried < kMostEndTagsTried;
         at = readBeforeFault.find(kEndTag, at + 1)) {
        const size_t close = readBeforeFault.find_first_not_of(kXmlWhiteSpace, at + kEndTag.size());
        if (close == readBeforeFault.npos || readBeforeFault[close] != '>') continue;
        ++tried;
        if (FollowsAPlist(readBeforeFault.substr(0, close + 1))) return true;
    }
    return false;
}

/// The first plist element on the top level, when it had closed before any fault. What follows it, such as the tail
/// of a torn write, is not the document's. The markup that the parser failed on mostly begins at the last "<" before
/// the fault, or, where that "<" is text inside a comment, behind the last tag read whole; failing both, the plist's
/// end tags are tried.
pugi::xml_node FirstWholePlist(const pugi::xml_document& document, bool isWellFormed,
                               std::string_view readBeforeFault) {
    const pugi::xml_node plist = document.child("plist");
    if (!plist || isWellFormed || plist.next_sibling()) return plist;

    const size_t lastMarkup = readBeforeFault.rfind('<');
    const std::string_view beforeTheMarkup =
        readBeforeFault.substr(0, lastMarkup == readBeforeFault.npos ? 0 : lastMarkup);
    const bool hasClosed = FollowsAPlist(beforeTheMarkup) || FollowsAPlist(UpToTheLastTag(readBeforeFault)) ||
                           ClosesAtAnEndTag(readBeforeFault);
    return hasClosed ? plist : pugi::xml_node();
}

/// Leaves out the entry of the root dict that a fault went through, and whatever the parser read after it.
void DropWhatTheFaultCut(pugi::xml_document& document, std::string_view readBeforeFault) {
    pugi::xml_node dict = RootDict(document);
    if (!dict) return;
    const size_t children = size_t(std::distance(dict.begin(), dict.end()));
    const size_t whole = WholeChildrenOfRootDict(readBeforeFault).value_or(children - std::min<size_t>(children, 1));
    for (size_t i = whole; i < children; ++i) dict.remove_child(dict.last_child());
}

/// Text that is white space in the bytes that it was read from, which run from where it begins to the next markup.
/// The parser turns a character reference such as "&#32;" into white space, and "&#0;" ends the text that it keeps,
/// but neither is white space in the file.
bool IsBlankSource(pugi::xml_node node, std::string_view text) {
    const ptrdiff_t start = node.offset_debug();
    if (node.type() != pugi::node_pcdata || start < 0 || size_t(start) > text.size()) return false;
    const std::string_view source = text.substr(size_t(start));
    return IsBlank(source.substr(0, source.find('<')));
}

/// Whether anything but white space follows the plist on the top level. The parser drops a declaration and a document
/// type as it reads, so a stray one behind the plist shows only in a reading that keeps them.
bool IsFollowedByMore(pugi::xml_node plist, std::string_view text) {
    const auto isFollowed = [text](pugi::xml_node node) {
        for (node = node.next_sibling(); node; node = node.next_sibling())
            if (!IsBlankSource(node, text)) return true;
        return false;
    };
    if (isFollowed(plist)) return true;
    pugi::xml_document probe;
    probe.load_buffer(text.data(), text.size(), kParseOptions | pugi::parse_declaration | pugi::parse_doctype,
                      kParseEncoding);
    return isFollowed(probe.child("plist"));
}

/// The name by which iconv knows an encoding that the parser tells by a byte-order mark or the declaration; null for
/// UTF-8, which needs no turning.
const char* ConverterName(pugi::xml_encoding encoding) {
    switch (encoding) {
        case pugi::encoding_utf16_le: return "UTF-16LE";
        case pugi::encoding_utf16_be: return "UTF-16BE";
        case pugi::encoding_utf32_le: return "UTF-32LE";
        case pugi::encoding_utf32_be: return "UTF-32BE";
        case pugi::encoding_latin1: return "ISO-8859-1";
        default: return nullptr;
    }
}

/// The document in UTF-8, or nothing when it is UTF-8 already. The parser tells the encoding as it would read the
/// bytes itself. Where a character does not decode, the text ends with a NUL, so that what follows counts as damage
/// from that point, as it does after a NUL.
std::optional<std::string> InUtf8(std::string_view bytes) {
    pugi::xml_document probe;
    const char* encoding =
        ConverterName(probe.load_buffer(bytes.data(), bytes.size(), pugi::parse_minimal, pugi::encoding_auto).encoding);
    if (!encoding) return std::nullopt;

    const iconv_t converter = iconv_open("UTF-8", encoding);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv's own answer for a converter that it does not have
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(1, '\0');  // then nothing decodes
    std::string text(2 * bytes.size(), '\0');  // each of these encodings at most doubles in UTF-8
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* out = text.data();
    size_t outLeft = text.size();
    const bool isWhole = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1);
    iconv_close(converter);
    text.resize(text.size() - outLeft);
    if (!isWhole) text += '\0';
    return text;
}

/// Under a repeated key lists merge, arrays join, and any other value replaces the older one.
void Merge(GameEnginePropertyList& list, const std::string& key, PropertyValue newer) {
    PropertyValue* older = list.Find(key);
    if (!older) return list.Set(key, std::move(newer));

    if (older->Raw().index() != newer.Raw().index()) {
        LogWarning(
            "GameEnginePropertyList: value type mismatch for overlapping key (will replace old value with new one): "
            "{}, {}, {}",
            newer.ToText(), older->ToText(), key);
        *older = std::move(newer);
    } else if (auto* nested = older->As<GameEnginePropertyList>()) {
        for (const PropertyEntry& entry : newer.As<GameEnginePropertyList>()->Entries())
            Merge(*nested, entry.key, entry.value);
    } else if (auto* array = older->As<PropertyArray>()) {
        std::ranges::move(*newer.As<PropertyArray>(), std::back_inserter(*array));
    } else {
        *older = std::move(newer);
    }
}

/// `leftOut` counts the values that could not be read, so that the caller can tell whether the document came in whole.
bool ReadDict(pugi::xml_node dict, GameEnginePropertyList& list, int depth, int& leftOut);

/// Whatever the writer puts out as an integer: 32 bits where the number fits, else 64.
PropertyValue ReadInteger(const std::string& text) {
    if (const std::optional<int> number = ParseInt(text)) return PropertyValue(*number);
    return PropertyValue(OrFormatError(ParseInt64(text)));
}

/// Throws FormatError for a value that cannot be read, also for one that holds such a value.
PropertyValue ReadValue(pugi::xml_node node, int depth, int& leftOut) {
    if (depth > kMaxDepth) throw FormatError("nested too deeply");

    if (IsElement(node, "string") || IsElement(node, "data")) {
        std::string text = InnerText(node);
        return PropertyValue(IsBlank(text) ? std::string() : std::move(text));
    }
    if (IsElement(node, "integer")) return ReadInteger(InnerText(node));
    if (IsElement(node, "real")) return PropertyValue(float(OrFormatError(ParseGroupedReal(InnerText(node)))));
    if (IsElement(node, "date")) return PropertyValue(ReadDate(InnerText(node)));
    if (IsElement(node, "true")) return PropertyValue(true);
    if (IsElement(node, "false")) return PropertyValue(false);
    if (IsElement(node, "dict")) {
        GameEnginePropertyList nested;
        if (!ReadDict(node, nested, depth + 1, leftOut)) throw FormatError("a corrupt dict");
        return PropertyValue(std::move(nested));
    }
    if (IsElement(node, "array")) {
        PropertyArray array;
        for (pugi::xml_node child : node.children())
            if (!IsBlankText(child)) array.push_back(ReadValue(child, depth + 1, leftOut));
        return PropertyValue(std::move(array));
    }
    LogError("GameEnginePropertyList: attempted to load a value from a non value type node: {}, {}", InnerText(node),
             node.name());
    throw FormatError("no value element");
}

/// A value that cannot be read costs only its own key, so that one bad entry never loses the ones after it.
bool ReadDict(pugi::xml_node dict, GameEnginePropertyList& list, int depth, int& leftOut) {
    for (pugi::xml_node first = dict.first_child(); first.next_sibling(); first = first.next_sibling().next_sibling()) {
        if (!IsElement(first, "key")) {
            LogError("GameEnginePropertyList: the plist being loaded may be corrupt.");
            return false;
        }
        const std::string key = InnerText(first);
        if (key.empty()) {
            LogError("GameEnginePropertyList: attempted to AddKeyValueToDict() with null objects.");
            LogError("GameEnginePropertyList: failed to add key value to dict when loading plist from dict");
            ++leftOut;
            continue;
        }
        try {
            Merge(list, key, ReadValue(first.next_sibling(), depth, leftOut));
        } catch (const FormatError& error) {
            LogError("GameEnginePropertyList: did not load plist value correctly for key in node: {}, skipped: {}", key,
                     error.what());
            ++leftOut;
        }
    }
    return true;
}

void WriteText(pugi::xml_node parent, const char* element, const std::string& text) {
    parent.append_child(element).append_child(pugi::node_pcdata).set_value(text.c_str());
}

std::string WithSevenFractionDigits(DateTime date) {
    std::string text = date.WithoutFraction().ToIso8601();
    return text.insert(text.size() - 1, fmt::format(".{:07}", date.Ticks() % TimeSpan::kTicksPerSecond));
}

void WriteDict(pugi::xml_node parent, const GameEnginePropertyList& list);

void WriteValue(pugi::xml_node parent, const PropertyValue& value) {
    if (const auto* nested = value.As<GameEnginePropertyList>()) {
        WriteDict(parent, *nested);
    } else if (const auto* array = value.As<PropertyArray>()) {
        const pugi::xml_node node = parent.append_child("array");
        for (const PropertyValue& element : *array) WriteValue(node, element);
    } else if (const auto* flag = value.As<bool>()) {
        parent.append_child(*flag ? "true" : "false");
    } else if (const auto* date = value.As<DateTime>()) {
        WriteText(parent, "date", WithSevenFractionDigits(*date));
    } else if (value.As<std::string>()) {
        WriteText(parent, "string", value.ToText());
    } else {
        WriteText(parent, value.As<int>() || value.As<int64_t>() ? "integer" : "real", value.ToText());
    }
}

void WriteDict(pugi::xml_node parent, const GameEnginePropertyList& list) {
    const pugi::xml_node dict = parent.append_child("dict");
    for (const auto& [key, value] : list.Entries()) {
        WriteText(dict, "key", key);
        WriteValue(dict, value);
    }
}

}  // namespace

GameEnginePropertyList::Intake GameEnginePropertyList::LoadFromString(std::string_view text) {
    return LoadDocument(text, std::nullopt).intake;
}

GameEnginePropertyList::Reading GameEnginePropertyList::LoadDocument(std::string_view bytes,
                                                                     const std::optional<std::string>& file) {
    const std::optional<std::string> converted = InUtf8(bytes);
    const std::string_view whole = converted ? std::string_view(*converted) : bytes;
    // The parser takes a NUL for the end of the text, so what follows one is not the document's either.
    const std::string_view text = whole.substr(0, whole.find('\0'));
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kParseOptions, kParseEncoding);
    const bool isWellFormed = bool(parsed);
    // The parser's offset is that of the character where it stopped, which may be the one that closes a tag.
    const std::string_view readBeforeFault = text.substr(0, isWellFormed ? 0 : size_t(parsed.offset) + 1);

    // Malformed XML says nothing of its own; the frame around the entries is checked aloud only where it is whole.
    // The first plist is the document, and whatever follows it, also a second plist, is damage after its end.
    Reading reading;
    pugi::xml_node root = document.last_child();
    bool isFrameWhole = false;
    if (const pugi::xml_node plist = FirstWholePlist(document, isWellFormed, readBeforeFault)) {
        root = plist;
        isFrameWhole = true;
        // A plist that closed before a fault is followed by that fault.
        reading.isFollowedByMore = !isWellFormed || text.size() < whole.size() || IsFollowedByMore(plist, text);
    } else if (!isWellFormed) {
        DropWhatTheFaultCut(document, readBeforeFault);
    }
    // Of a file, the one warning names its copy too.
    if (reading.isFollowedByMore && !file)
        LogWarning("GameEnginePropertyList: something follows the end of the plist text, and is left out");
    if (!IsElement(root, "plist")) {
        if (isWellFormed && root)  // an empty document says nothing either
            LogError("GameEnginePropertyList: plist file missing <plist> nodes.{}", file.value_or(" (text)"));
        return reading;
    }
    const pugi::xml_node dict = FirstNonBlankChild(root);
    if (!dict) return reading;
    if (!IsElement(dict, "dict")) {
        if (isFrameWhole)
            LogError("GameEnginePropertyList: missing root dict from plist {}", file ? "file: " + *file : "from text");
        return reading;
    }
    const bool isPairingSound = ReadDict(dict, *this, 0, reading.valuesLeftOut);
    if (isFrameWhole && isPairingSound)
        reading.intake = reading.valuesLeftOut == 0 && !reading.isFollowedByMore ? Intake::Whole : Intake::Partly;
    return reading;
}

std::string GameEnginePropertyList::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDocumentType);
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    WriteDict(root, *this);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    // A reader turns a bare carriage return into a line feed, so it goes out as a character reference. The writer puts
    // out no line break of its own, so every one of them is text.
    return ReplaceAll(text.str(), "\r", "&#13;");
}

}  // namespace fw
