#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/script_line.h"
#include "drive/session.h"
#include "engine/core/json.h"

namespace fw::drive {

/// How long a line that waits for something waits, unless it is told otherwise.
inline constexpr float kDefaultTimeoutSeconds = 30;

/// The lines that scripts may use and the keys of `state`. Each topic adds its own in a file of its own, and is
/// listed in the constructor.
class Vocabulary {
public:
    /// Throws a StepFailure when it fails.
    using Action = std::function<void(Session&, const ScriptLine&)>;
    /// The same, and gives an object whose members join the answer.
    using Question = std::function<Json(Session&, const ScriptLine&)>;
    /// Must not change the game: a service that has not booted yet is not to be asked for.
    using StateReader = std::function<Json()>;

    Vocabulary();
    Vocabulary(const Vocabulary&) = delete;
    Vocabulary& operator=(const Vocabulary&) = delete;

    /// `usage` is the verb and one word for each argument, optional ones in brackets: "key NAME [SECONDS]". A verb
    /// may be added again with another number of arguments.
    void AddAction(const std::string& usage, Action action);
    void AddQuestion(const std::string& usage, Question question);
    void AddStateKey(std::string key, StateReader read);

    /// Answers an object. Throws a StepFailure for an unknown line too.
    Json Run(Session& session, const ScriptLine& line) const;
    Json State() const;
    Json StateOf(const std::string& key) const;

private:
    struct Form {
        std::string usage;
        size_t fewestArguments;
        size_t mostArguments;
        Question run;
    };

    std::map<std::string, std::vector<Form>> forms;  // by verb
    std::vector<std::pair<std::string, StateReader>> stateKeys;
};

void AddLifeCycleLines(Vocabulary& vocabulary);
void AddInputLines(Vocabulary& vocabulary);
void AddScreenLines(Vocabulary& vocabulary);
void AddRaceLines(Vocabulary& vocabulary);
void AddMenuLines(Vocabulary& vocabulary);
void AddBackendLines(Vocabulary& vocabulary);
void AddStateLines(Vocabulary& vocabulary);
void AddAccountState(Vocabulary& vocabulary);
void AddItemState(Vocabulary& vocabulary);
void AddSettingsState(Vocabulary& vocabulary);

}  // namespace fw::drive
