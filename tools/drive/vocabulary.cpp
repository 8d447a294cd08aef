/*
 * Maps the first word of a script line to the code that runs it, and state keys to functions that
 * read them. The constructor has each topic fill both tables; Run, State and StateOf then look
 * things up. Actions are stored as questions that answer an empty object, so Run treats both
 * alike.
 */
#include "drive/vocabulary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace fw::drive {

Vocabulary::Vocabulary() {
    AddLifeCycleLines(*this);
    AddInputLines(*this);
    AddMenuLines(*this);
    AddAccountState(*this);
    AddItemState(*this);
    AddSettingsState(*this);
    AddScreenLines(*this);
    AddRaceLines(*this);
    AddBackendLines(*this);
    AddStateLines(*this);
}

void Vocabulary::AddAction(const std::string& usage, Action action) {
    AddQuestion(usage, [action = std::move(action)](Session& session, const ScriptLine& line) {
        action(session, line);
        return Json::object();
    });
}

void Vocabulary::AddQuestion(const std::string& usage, Question question) {
    const auto words = Split(usage, ' ');
    // The verb is not an argument, and each '[' marks an optional one: "key NAME [SECONDS]" has
    // three words and takes one or two arguments.
    const size_t most = words.size() - 1;
    const auto optional = size_t(std::ranges::count(usage, '['));
    forms[words.front()].push_back({usage, most - optional, most, std::move(question)});
}

void Vocabulary::AddStateKey(std::string key, StateReader read) {
    stateKeys.emplace_back(std::move(key), std::move(read));
}

Json Vocabulary::Run(Session& session, const ScriptLine& line) const {
    const auto found = forms.find(line.Verb());
    if (found == forms.end()) throw StepFailure(fmt::format("there is no line '{}'", line.Verb()));

    std::vector<std::string> usages;
    // The first form whose range fits wins, so where ranges overlap the one added earlier runs.
    for (const Form& form : found->second) {
        if (line.ArgumentCount() >= form.fewestArguments && line.ArgumentCount() <= form.mostArguments)
            return form.run(session, line);
        usages.push_back(form.usage);
    }
    throw StepFailure("usage: " + Join(usages, ", or "));
}

Json Vocabulary::State() const {
    Json state = Json::object();
    for (const auto& [key, read] : stateKeys) state[key] = read();
    return state;
}

// Calls just the reader of that key, where State calls them all.
Json Vocabulary::StateOf(const std::string& key) const {
    for (const auto& [known, read] : stateKeys)
        if (known == key) return read();
    throw StepFailure(fmt::format("the state has no key '{}'", key));
}

}  // namespace fw::drive
