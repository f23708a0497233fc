#pragma once

#include "standin/core/Registry.h"
#include "standin/core/ScriptError.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Standin {

/// One line of a script. Its arguments are taken from left to right; a missing or bad one throws ScriptError.
class Action {
public:
    /// Nothing for a line that holds only blanks and a comment.
    static std::optional<Action> Parse(std::string_view text, int line);

    const std::string& GetName() const { return words.front(); }
    int GetLine() const { return line; }

    std::size_t Remaining() const { return words.size() - next; }
    bool HasMore() const { return Remaining() > 0; }
    /// Whether the next argument has the form #12.
    bool NextIsElementId() const;

    std::string Word();
    /// The remaining words, at least one, joined by blanks.
    std::string Rest();
    /// Takes the next argument if it is this word.
    bool Accept(std::string_view word);
    /// The position of the next argument among the words.
    std::size_t Choice(std::initializer_list<std::string_view> choices);
    double Number();
    /// Nothing at the end of the line or before an element id.
    std::optional<double> OptionalNumber();
    int Integer();
    /// Reads degrees and gives radians.
    double Angle();
    int ElementId();

    /// Throws ScriptError with the problem and the action's usage.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Starts again at the first argument.
    void Rewind() { next = 1; }

private:
    std::vector<std::string> words;
    std::size_t next = 1;
    int line = 0;
};

enum class When { Idle, AlsoWhileWaiting };

struct ActionType {
    std::string_view name;
    /// As the reference gives them: "X Y [Z]". A line with more arguments than the usage has words is refused
    /// before it runs, unless the usage has "..." in it.
    std::string_view usage;
    void (*run)(Action&);
    When when = When::Idle;
};
using Actions = Registered<ActionType>;

/// Null for an unknown word.
const ActionType* FindActionType(std::string_view name);

}  // namespace Standin
