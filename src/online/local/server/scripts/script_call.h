#pragma once

#include <stdexcept>
#include <string>

#include "online/local/server/player.h"

namespace fw::online {

/// Ends a script with an execution error, and undoes all that it changed.
class ScriptFailure : public std::runtime_error {
public:
    ScriptFailure(std::string name, const std::string& message) : runtime_error(message), name(std::move(name)) {}

    std::string name;
};

/// One run of a script: who called, with what, and the answer so far.
class ScriptCall {
public:
    ScriptCall(Player& player, const Json& arguments) : player(player), arguments(arguments) {}

    Player& player;
    const Json& arguments;
    Json answer = Json::object();

    /// Each fails the script when the argument is missing or of another type.
    int Int(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    /// Empty when it is missing or null.
    std::string OptionalText(std::string_view key) const;

    /// The game learns of balances, items and statistics only from these, so they come after the last change.
    void AnswerInventory();
    void AnswerStatistics();
    void AnswerNotifications();

private:
    const Json& Argument(std::string_view key, bool (Json::*hasType)() const noexcept) const;
};

}  // namespace fw::online
