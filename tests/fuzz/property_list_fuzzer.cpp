// Run from the build folder: ./property-list-fuzzer -dict=../../tests/fuzz/property_list.dict -max_total_time=600

#include <cstdlib>

#include "engine/core/log.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/property_list_format.h"

namespace {

void ConvertEveryWay(const fw::PropertyValue& value) {
    try {
        value.ToBool();
        value.ToDouble();
        value.ToInt();
    } catch (const fw::FormatError&) {
        // Both are a conversion's way of refusing a value; the getters turn them into the default.
    } catch (const fw::InvalidCastError&) {
    }
}

/// `tail` follows the written document, as the rest of a torn write or a second document does.
void Exercise(std::string_view document, std::string_view tail) {
    using Intake = fw::GameEnginePropertyList::Intake;
    fw::GameEnginePropertyList list;
    list.LoadFromString(document);
    for (const auto& [key, value] : list.Entries()) {
        ConvertEveryWay(value);
        list.getString(key, "");
    }
    // Whatever the writer puts out, the reader must take back whole and as the format's rules say: a key or a value
    // that changes on the way is changed for good at the next save.
    const std::string written = list.ToXml();
    fw::GameEnginePropertyList copy;
    if (copy.LoadFromString(written) != Intake::Whole || !fw::ReadsBackAs(list, copy)) std::abort();

    // Whatever follows the end of the document costs none of its entries, and adds none. White space in its bytes is
    // no damage, and anything else is, also what the parser reads as white space, such as "&#32;".
    fw::GameEnginePropertyList followed;
    const Intake intake = followed.LoadFromString(written + std::string(tail));
    const bool isBlank = tail.find_first_not_of(" \t\n\r") == tail.npos;
    if (intake == Intake::Broken || (intake == Intake::Whole) != isBlank || !fw::ReadsBackAs(list, followed))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fw::LogCapture silence;
    const std::string input(data, data + size);
    Exercise(input, input);
    Exercise("<plist><dict>" + input + "</dict></plist>", input);  // gets past the frame without a corpus
    return 0;
}
