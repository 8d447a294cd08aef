/*
 * Reads JSON files and wraps each value with its file name and its path inside the file, so that
 * an error can say where it arose. Load passes a file's text to Parse, which makes the root value.
 * Indexing, Elements and Members step down from there through Child, and As checks the type before
 * it converts. Failed checks on a value go through Fail, which puts the location in front of the
 * reason.
 */
#include "engine/core/data_file.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fw {
namespace {

template <class Vector>
Vector ReadVector(const DataValue& value) {
    // The length is checked first because the loop below indexes the vector without a bound.
    if (!value.Raw().is_array() || value.Raw().size() != size_t(Vector::length()))
        value.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    int axis = 0;
    for (const DataValue& element : value.Elements()) vector[axis++] = element.As<float>();
    return vector;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DataFolder() {
    const std::filesystem::path beside = ProgramFolder() / "data";
    // An installed program in /usr/bin finds its data in /usr/share/freewheel/data.
    return is_directory(beside) ? beside : ProgramFolder().parent_path() / "share/freewheel/data";
}

DataValue::DataValue(std::shared_ptr<const Json> value, std::string file, std::string path)
    : value(std::move(value)), file(std::move(file)), path(std::move(path)) {}

DataValue DataValue::Load(const std::filesystem::path& file) {
    // Used in messages only, which read the same wherever the data folder lies.
    const std::string shownName = (std::filesystem::path("data") / file).string();
    std::ifstream stream(DataFolder() / file);
    if (!stream) throw DataError(shownName + ": the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), shownName);
}

DataValue DataValue::Parse(std::string_view text, const std::string& fileName) {
    try {
        return {std::make_shared<const Json>(Json::parse(text)), fileName, ""};
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here.
        throw DataError(fmt::format("{}: {}", fileName, reason.substr(reason.find("] ") + 2)));
    }
}

DataValue DataValue::Child(const Json& child, std::string childPath) const {
    // The pointer refers to the child but shares ownership of the whole document, so a child stays
    // valid after its parent is gone.
    return {std::shared_ptr<const Json>(value, &child), file, std::move(childPath)};
}

bool DataValue::Has(std::string_view key) const {
    return FindMember(*value, key) != nullptr;
}

DataValue DataValue::operator[](std::string_view key) const {
    if (!value->is_object()) Fail("expected an object");
    const Json* member = FindMember(*value, key);
    DataValue child = Child(member ? *member : *value, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
    if (!member) child.Fail("is missing");
    return child;
}

std::vector<DataValue> DataValue::Elements() const {
    if (!value->is_array()) Fail("expected a list");
    std::vector<DataValue> elements;
    // The size before the insertion is the element's index, giving paths such as "wheels[0]".
    for (const Json& element : *value) elements.push_back(Child(element, fmt::format("{}[{}]", path, elements.size())));
    return elements;
}

std::vector<DataValue> DataValue::Elements(std::string_view key) const {
    return Has(key) ? (*this)[key].Elements() : std::vector<DataValue>{};
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, DataValue>> members;
    for (const auto& member : value->items())
        if (!member.value().is_null()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

template <>
bool DataValue::As() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

template <>
double DataValue::As() const {
    if (!value->is_number()) Fail("expected a number");
    return value->get<double>();
}

template <>
float DataValue::As() const {
    return float(As<double>());
}

template <>
int DataValue::As() const {
    // The second test refuses integers that an int cannot hold, such as 3000000000. A value
    // written as 2.0 fails the first, since the parser stores it as a floating-point number.
    if (!value->is_number_integer() || TruncateToInt(As<double>()) != As<double>()) Fail("expected a whole number");
    return value->get<int>();
}

template <>
std::string DataValue::As() const {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
}

template <>
Vec2 DataValue::As() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 DataValue::As() const {
    return ReadVector<Vec3>(*this);
}

template <>
Color DataValue::As() const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#FF8A1F\"");
    return *color;
}

size_t DataValue::IndexAmong(const std::vector<std::string_view>& names) const {
    const auto found = std::find(names.begin(), names.end(), As<std::string>());
    // Failing here keeps the returned index within the list, which OneOf relies on when it picks
    // the choice.
    if (found == names.end()) Fail(fmt::format("\"{}\" is none of {}", As<std::string>(), fmt::join(names, ", ")));
    return size_t(found - names.begin());
}

void DataValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.Fail("is not a known key");
}

void DataValue::Fail(std::string_view reason) const {
    // The root has an empty path, so its message is "file: reason" instead of "file: path:
    // reason".
    throw DataError(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", reason));
}

}  // namespace fw
