#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fw::drive {

/// One line of a script: a verb and its arguments. Every read is checked, and throws a StepFailure when it fails.
class ScriptLine {
public:
    /// Blanks divide words, double quotes keep them together (with \" and \\ inside), and # begins a comment.
    explicit ScriptLine(std::string_view text);

    bool IsBlank() const { return words.empty(); }
    const std::string& Verb() const { return words.at(0); }

    /// Arguments count from 0.
    size_t ArgumentCount() const { return words.size() - 1; }
    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    /// This argument and the next.
    Vec2 Pair(size_t index) const { return {Number(index), Number(index + 1)}; }
    /// A number that is not negative.
    float Seconds(size_t index) const;
    float SecondsOr(size_t index, float fallback) const { return index < ArgumentCount() ? Seconds(index) : fallback; }

private:
    std::vector<std::string> words;
};

}  // namespace fw::drive
