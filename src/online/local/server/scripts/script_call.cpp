/*
 * Gives a script typed reads of its arguments and ready-made parts for its answer. The required
 * getters go through Argument, which throws a ScriptFailure, so a script can use the values
 * without checks of its own. The Answer methods write what the player has at the time of the call,
 * over any earlier value under the same key.
 */
#include "online/local/server/scripts/script_call.h"

#include "online/backend_json.h"
#include "online/local/server/messages.h"

namespace fw::online {
namespace {

ScriptFailure BadArgument(std::string_view key) {
    return {"BadArgument", fmt::format("{} is missing or malformed", key)};
}

}  // namespace

const Json& ScriptCall::Argument(std::string_view key, bool (Json::*hasType)() const noexcept) const {
    const Json* value = FindMember(arguments, key);
    if (!value || !(value->*hasType)()) throw BadArgument(key);
    return *value;
}

int ScriptCall::Int(std::string_view key) const {
    // A double holds every 32-bit integer exactly, so the range is checked before narrowing:
    // 3000000000 fails instead of wrapping.
    const double value = Argument(key, &Json::is_number_integer);
    if (value < INT32_MIN || value > INT32_MAX) throw BadArgument(key);
    return int(value);
}

bool ScriptCall::Bool(std::string_view key) const {
    return Argument(key, &Json::is_boolean);
}

std::string ScriptCall::Text(std::string_view key) const {
    return Argument(key, &Json::is_string);
}

std::string ScriptCall::OptionalText(std::string_view key) const {
    // A value of another type, such as a number, still fails in Text.
    return FindMember(arguments, key) ? Text(key) : "";
}

void ScriptCall::AnswerInventory() {
    answer["UserInventory"] = EncodeInventory(player.Inventory());
}

void ScriptCall::AnswerStatistics() {
    answer["UserStatistics"] = EncodeStatistics(player.Statistics());
}

void ScriptCall::AnswerNotifications() {
    answer["Notifications"] = messages::Pending(player);
}

}  // namespace fw::online
