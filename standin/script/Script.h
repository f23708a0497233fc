#pragma once

#include "standin/script/Action.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace Standin {

struct ScriptOptions {
    /// What error messages call the script.
    std::string name = "script";
    bool keepGoing = false;
    /// Where to prompt for each line; null for no prompts.
    std::ostream* prompt = nullptr;
};

/// Carries out a script in the current run. Each failure goes to `errors`; false when there was one.
bool RunScript(std::istream& script, std::ostream& errors, const ScriptOptions& options = {});

/// What a waiting input or dialog makes of an action.
enum class Reply {
    Taken,     // it has dealt with the action
    Finished,  // it has dealt with the action, and the wait is over
    Run,       // the action runs as registered, even one meant for an idle host
    Pass,      // the action runs if it is registered to work while waiting, and is an error otherwise
    Leave,     // the wait is over, and the action is left for whoever reads next
};

struct Wait {
    /// For messages: "a point input", "the dialog \"Preferences\"".
    std::string what;
    /// For messages: "click, hover, back or cancel".
    std::string expected;
    /// Sees each action first; may be empty, which passes all. It may throw ScriptError.
    std::function<Reply(Action&)> offer;
    /// Asked before each line is read; may be empty.
    std::function<bool()> isOver;
};

/// Reads on in the script until the wait is over. Waits nest. No ScriptError leaves it: false means that the
/// script has failed or ended, or that none runs, and the caller must cancel.
bool WaitForUser(const Wait& wait);
bool IsWaiting();

/// Makes this the next action that is read.
void PushBack(Action action);

}  // namespace Standin
